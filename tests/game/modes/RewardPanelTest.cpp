/*
 * Tests the reward panel's feature popup and the rule that one panel exists at a time. A small
 * hierarchy is built by hand instead of loading a scene, and the popup is then shown and hidden
 * through the panel. The wording is also checked alone, through a static function that needs no
 * engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/RewardPanel.h"

using namespace engine;
using namespace game;

namespace {

// Builds the popup first because the panel needs it in its field. It starts inactive, so the later
// check for an active popup shows that ShowFeature switched it on.
RewardPanel* MakePanel() {
    GameObject* root = GameObject::Create("RewardPanel");
    GameObject* popup = GameObject::Create("UnlockFeaturePopup", root->transform());
    auto* feature = popup->AddComponentWith<UnlockFeaturePopup>([&](UnlockFeaturePopup& f) {
        f.icon = GameObject::Create("icon", popup->transform())->AddComponent<Image>();
        f.txtContent = GameObject::Create("content", popup->transform())->AddComponent<Text>();
    });
    popup->SetActive(false);
    return root->AddComponentWith<RewardPanel>([&](RewardPanel& r) { r.unlockFeaturePopup = feature; });
}

}  // namespace

TEST(RewardPanel, FeaturePopupShowsTheBikeAndItsTextAndHidesAgainEvenWhilePaused) {
    Engine eng;
    RewardPanel* panel = MakePanel();
    // Game time practically stands still, so the popup's animations can finish only if they run on
    // unscaled time.
    Time::SetTimeScale(1e-7f);
    panel->ShowFeature(FeatureType::Unlocked, "Art/MotoIcon/Icon_Moto_3", "Sport 600", 5);
    UnlockFeaturePopup* popup = panel->unlockFeaturePopup;
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->icon->sprite, "Art/MotoIcon/Icon_Moto_3");
    EXPECT_EQ(popup->txtContent->text,
              "Congratulations! You have leveled up to Level 5 and unlocked a new moto: Sport 600. Purchase it to "
              "enjoy your new ride!");
    eng.RunFor(0.5f);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1);
    panel->HideFeature();
    eng.RunFor(0.5f);
    // The scale is global, so it is put back before the last check for the tests that follow.
    Time::SetTimeScale(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST(RewardPanel, OtherFeatureTexts) {
    EXPECT_EQ(UnlockFeaturePopup::GetTextContent(FeatureType::Purchased, "Cafe 650", 0),
              "Purchase Successful! You have bought a new moto: Cafe 650. Take it for a spin!");
    EXPECT_EQ(UnlockFeaturePopup::GetTextContent(FeatureType::Claim, "Apex R", 0),
              "Congratulations! You have received a new reward: Apex R. Take it for a spin!");
}

TEST(RewardPanel, ASecondPanelRemovesItself) {
    Engine eng;
    RewardPanel* first = MakePanel();
    // The first panel keeps the static pointer and the newcomer is destroyed. Destroying the owner
    // must clear the pointer, or it would dangle.
    RewardPanel* second = MakePanel();
    EXPECT_EQ(RewardPanel::Ins, first);
    EXPECT_TRUE(second->gameObject()->IsDestroyed());
    GameObject::Destroy(first->gameObject());
    EXPECT_EQ(RewardPanel::Ins, nullptr);
}
