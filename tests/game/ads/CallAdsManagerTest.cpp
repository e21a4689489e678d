#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "game/ads/CallAdsManager.h"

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

}  // namespace
}  // namespace game
