/*
 * Tests three effects on a bare engine, without a ride: the combo label, a mover that shows and
 * hides a canvas group, and the finish line's effects. Each test builds its own objects, advances
 * the engine by frames or seconds, and reads the outcome from active flags, text and transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/core/Collider.h"
#include "game/modes/FinishLine.h"
#include "game/modes/TxtEffectCombo.h"
#include "game/modes/UIMover.h"

using namespace engine;
using game::TxtEffectCombo;
using game::UIMover;

namespace {

// Returned inactive, so a test that later finds the object active knows that a show call did it.
TxtEffectCombo* MakeEffect() {
    GameObject* g = GameObject::Create("combo");
    Text* label = g->AddComponent<Text>();
    auto* fx = g->AddComponent<TxtEffectCombo>();
    fx->txt = label;
    g->SetActive(false);
    return fx;
}

}  // namespace

TEST(TxtEffectCombo, ComboShowsFromTheFirstTierAndHidesWhenItsHoldRunsOut) {
    Engine eng;
    TxtEffectCombo* fx = MakeEffect();
    fx->ShowCombo(fx->min - 1);
    EXPECT_FALSE(fx->IsShowing());
    EXPECT_FALSE(fx->gameObject()->activeSelf());

    fx->ShowCombo(7);
    EXPECT_TRUE(fx->IsShowing());
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    EXPECT_NE(fx->txt->text.find('7'), std::string::npos);

    // Each wait stops 0.2 s short of the hold. After the second, 2 * maxTime - 0.4 s have passed
    // since the 7 was shown, so the label is still up only if the 8 restarted the hold.
    eng.RunFor(fx->maxTime - 0.2f);
    fx->ShowCombo(8);  // a new close call restarts the hold
    eng.RunFor(fx->maxTime - 0.2f);
    EXPECT_TRUE(fx->IsShowing());
    // The first 0.2 s use up the hold; the other 0.4 s leave room for the hide to finish and
    // deactivate the object.
    eng.RunFor(0.6f);
    EXPECT_FALSE(fx->IsShowing());
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST(TxtEffectCombo, OncomingTimerFollowsEveryStepAndHideTakesItDown) {
    Engine eng;
    TxtEffectCombo* fx = MakeEffect();
    for (int i = 1; i <= 50; ++i) {
        // Called once per frame with a growing time. The last value is 0.02 * 50 = 1.0, the figure
        // looked for below.
        fx->ShowOpposingLane(0.02f * static_cast<float>(i));
        eng.Frame(0.02f);
    }
    EXPECT_TRUE(fx->IsShowing());
    EXPECT_NE(fx->txt->text.find("1.0"), std::string::npos) << fx->txt->text;
    fx->Hide();
    // The state flips at once, while the object may stay active until its hide has played out.
    EXPECT_FALSE(fx->IsShowing());
    eng.RunFor(0.3f);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    // Hidden, it stays idle however often it is told to hide.
    for (int i = 0; i < 50; ++i) {
        fx->Hide();
        eng.Frame(0.02f);
    }
    // A hide that started a tween on each call would leave some playing here.
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST(UIMover, HideBlocksTouchesAtOnceAndDeactivatesEvenWhilePaused) {
    Engine eng;
    GameObject* g = GameObject::Create("speed");
    auto* group = g->AddComponent<CanvasGroup>();
    auto* mover = g->AddComponentWith<UIMover>([&](UIMover& m) { m.cvg = group; });
    // Scaled time all but stands still, so the hide can only finish within its duration if it runs
    // on unscaled time.
    Time::SetTimeScale(1e-7f);
    mover->Hide();
    EXPECT_FALSE(mover->IsShown());
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(g->activeSelf());
    eng.RunFor(mover->duration + 0.1f);
    EXPECT_FALSE(g->activeSelf());

    mover->Show();
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(group->interactable);
    eng.RunFor(mover->duration + 0.1f);
    // The time scale is static and would slow whatever test runs next in this process.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(g->transform()->localPosition().y, 0);
}

TEST(FinishLine, EffectsComeUpWhenTheBikeReachesTheApproachOnly) {
    Engine eng;
    GameObject* root = GameObject::Create("FinishLine");
    root->transform()->SetLocalPosition({0, 0.2f, 500});
    game::FinishLine::Build(*root);
    auto* line = root->GetComponent<game::FinishLine>();
    ASSERT_EQ(line->par.size(), 2u);
    // Both bodies get the same box, so at the same distance the tag has to tell the bike from the
    // traffic.
    auto body = [](const char* name, const char* tag) {
        GameObject* g = GameObject::Create(name);
        g->SetTag(tag);
        g->AddComponent<Collider>()->size = {2, 1.4f, 4};
        g->AddComponent<Rigidbody>();
        return g;
    };
    GameObject* car = body("car", "TrafficVehicle");
    GameObject* bike = body("bike", "Motor");
    bike->transform()->SetLocalPosition({1.5f, 0, 300});
    car->transform()->SetLocalPosition({-1.5f, 0, 300});
    eng.RunFrames(2, 0.02f);
    for (GameObject* effect : line->par) EXPECT_FALSE(effect->activeSelf());
    // The line stands at z 500: 300 is 200 m short of it and too far, 450 is 50 m short and inside
    // the approach.
    car->transform()->SetLocalPosition({-1.5f, 0, 450});
    eng.RunFrames(2, 0.02f);
    for (GameObject* effect : line->par) EXPECT_FALSE(effect->activeSelf());
    bike->transform()->SetLocalPosition({1.5f, 0, 450});
    eng.RunFrames(2, 0.02f);
    for (GameObject* effect : line->par) EXPECT_TRUE(effect->activeSelf());
}
