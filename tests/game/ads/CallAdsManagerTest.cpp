#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/data/LogCapture.h"
#include "game/ads/CallAdsManager.h"
#include "game/scenes/UiFactory.h"

namespace game {
namespace {

TEST(CallAdsManager, WithoutAdFrontEndInterstitialsCompleteAtOnceAndNoRewardedVideoIsReady) {
    engine::Debug::enabled = true;
    LogCapture log;
    int done = 0;
    CallAdsManager::ShowInter("game_over", [&] { ++done; });
    CallAdsManager::ShowInter("crash");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "game_over"));

    int notReady = 0, rewarded = 0;
    const int listener = CallAdsManager::rewardNotReadyAction.AddListener([&] { ++notReady; });
    EXPECT_FALSE(CallAdsManager::RewardedIsReady());
    EXPECT_FALSE(CallAdsManager::ShowRewardVideo("free_cash", [&] { ++rewarded; }));
    EXPECT_EQ(notReady, 1);
    EXPECT_EQ(rewarded, 0);
    CallAdsManager::rewardNotReadyAction.RemoveListener(listener);
    engine::Debug::enabled = false;
}

// The game's canvases and the ad networks scale alike: a medium rectangle fills a 300 x 250 slot
// of the game's layout on any window (at the desktop's own density it came out at three fifths
// of its slot, its copy too small to read).
TEST(CallAdsManager, AMediumRectangleFillsItsSlotOfTheLayoutOnAnyWindow) {
    engine::Engine world;
    engine::GameObject* canvas = UiFactory::Canvas("Canvas", *engine::SceneManager::GetActiveScene(), 0);
    engine::Image* slot = UiFactory::Panel("Slot", canvas, {0, 0}, {300, 250}, engine::Color::White());
    for (const auto& [w, h] : {std::pair{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {640, 360}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        engine::Screen::SetSize(w, h);
        const engine::Vector2 size = CallAdsManager::GetSizeMrec(slot);
        EXPECT_NEAR(size.x, 300, 0.5f);
        EXPECT_NEAR(size.y, 250, 0.5f);
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace game
