#include "game/ads/CallAdsManager.h"

#include "game/common/GameLog.h"

namespace game {

void CallAdsManager::ShowInter(const std::string& pos, const std::function<void()>& actionDone) {
    GameLog::CheckPoint("CallAdsManager", "FA requested at " + pos + ", no ad service");
    if (actionDone) actionDone();
}

bool CallAdsManager::RewardedIsReady() { return false; }

bool CallAdsManager::IsBannerEnabled() { return false; }

bool CallAdsManager::ShowRewardVideo(const std::string& pos, const std::function<void()>& /*actionDone*/) {
    GameLog::CheckPoint("CallAdsManager", "RW requested at " + pos + ", none ready");
    if (rewardNotReadyAction) rewardNotReadyAction();
    return false;
}

}  // namespace game
