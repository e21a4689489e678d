/*
 * Tests the floating text that rises and fades during a ride. A small pool provides the mover with
 * its start and end marks; StartAnim places it, switches it on and reports through a callback when
 * it has finished and hidden itself. The second test shows that this runs on game time and stands
 * still in a pause.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/modes/TxtMover.h"

using namespace engine;
using game::TxtMover;
using game::UILocation;

namespace {

// The engine must be created before this, since the constructor makes game objects. Their pointers
// are plain, and the pool does not destroy them.
struct Pool {
    Pool() {
        GameObject* root = GameObject::Create("hud");
        start = GameObject::Create("startPos", root->transform());
        start->transform()->SetLocalPosition({0, -40, 0});
        end = GameObject::Create("endPos", root->transform());
        end->transform()->SetLocalPosition({0, 120, 0});
        GameObject* g = GameObject::Create("mover", root->transform());
        auto* group = g->AddComponent<CanvasGroup>();
        auto* label = g->AddComponent<Text>();
        mover = g->AddComponentWith<TxtMover>([&](TxtMover& m) {
            m.txt = label;
            m.cvg = group;
            m.startPos = start->transform();
            m.endPos = end->transform();
            // The left position. Right mirrors it to 260 and Center ignores it for 0, as the cases
            // below expect.
            m.authoredX = -260;
        });
        g->SetActive(false);
    }
    GameObject* start;
    GameObject* end;
    TxtMover* mover;
};

}  // namespace

TEST(TxtMover, StandsOnItsSideAndRisesThenFadesOverGameTime) {
    struct Case {
        UILocation location;
        float x;
    } cases[] = {{UILocation::Left, -260}, {UILocation::Right, 260}, {UILocation::Center, 0}};
    for (const Case& c : cases) {
        Engine eng;
        Pool pool;
        int done = 0;
        pool.mover->StartAnim(c.location, {0, 1, 0, 1}, "+900", [&] { ++done; });
        Vector3 p = pool.mover->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x, c.x);
        // The start may lie up to 2 below or 3 above the mark at -40; the end has the same margin
        // around 120.
        EXPECT_GE(p.y, -42);
        EXPECT_LE(p.y, -37);
        EXPECT_EQ(pool.mover->txt->text, "+900");
        EXPECT_FALSE(pool.mover->cvg->interactable);
        EXPECT_TRUE(pool.mover->gameObject()->activeSelf());

        eng.RunFor(0.7f);
        // The whole run takes between 0.7 and 0.9 s. At 0.7 s the text is already above 60, past
        // the midpoint of 40, but the callback has not fired.
        EXPECT_EQ(done, 0);
        EXPECT_GT(pool.mover->transform()->localPosition().y, 60);
        eng.RunFor(0.2f);
        EXPECT_EQ(done, 1);
        p = pool.mover->transform()->localPosition();
        EXPECT_GE(p.y, 118);
        EXPECT_LE(p.y, 123);
        EXPECT_FLOAT_EQ(pool.mover->cvg->alpha, 0);
        EXPECT_FALSE(pool.mover->gameObject()->activeSelf());
    }
}

TEST(TxtMover, HoldsStillWhileTheGameIsPaused) {
    Engine eng;
    Pool pool;
    int done = 0;
    pool.mover->StartAnim(UILocation::Center, {1, 1, 1, 1}, "+0.1s", [&] { ++done; });
    Time::SetTimeScale(1e-7f);
    // Two seconds at this scale are 0.0000002 s of game time, far too little to finish. The 0.9 s
    // after the pause must still be enough for the whole run.
    eng.RunFor(2);
    Time::SetTimeScale(1);
    EXPECT_EQ(done, 0);
    eng.RunFor(0.9f);
    EXPECT_EQ(done, 1);
}
