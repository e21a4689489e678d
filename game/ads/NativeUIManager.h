#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace services {
class MobileAdsNativeAd;
}

namespace game {

class NativeUIBase;

// One native-ad view of a screen. It loads a native ad from the Google SDK down a price
// waterfall (high, medium, then all-price id; only the all-price id when `useAllPrice`), fills its
// elements with the ad's assets or the defaults, refreshes itself every `reloadTime` seconds
// while shown, and reports loads and revenue. After the whole waterfall fails it waits
// kFailedWaterfallPause seconds (game time), hidden or not, and starts again from the top. At
// creation the view hides itself; Show puts it up.
class NativeUIManager : public engine::Component {
public:
    static constexpr float kFailedWaterfallPause = 30;

    std::vector<NativeUIBase*> elements;
    std::string defaultPrice = "FREE";
    std::string defaultStore = "STORE";
    float defaultStar = 4.5f;
    std::string defaultAdBody = "We apologize for any inconvenience the advertisement may cause!";
    std::string defaultAdHeadLine = "ADVERTISEMENT";
    std::string defaultButtonText = "GET IT!";
    std::string defaultAdvertiserText = "Google";
    std::string defaultIcon, defaultImage;  // sprite names; empty for none

    std::string pos;
    bool useAllPrice = false;
    std::string hiId, meId, allId;
    float reloadTime = 0;
    bool isAutoReload = false;
    float refreshTimer = 0;
    bool refreshFlag = false;
    int _currentRequestOrder = 0;
    int _maxRequestOrder = 2;
    std::string _currentId;
    bool _isWaitingWhenRequestFail = false;
    float _watingWhenRequestFailTimer = 0;
    bool _isInitStats = false, _isAble = false, _isRequesting = false, _isLoaded = false, _isShowingAd = false,
         _isShowingUI = false, _callFinish = false;
    float native_StartLoadTime = 0;
    int native_LoadTime = 0;

    bool Requesting() const { return _isRequesting; }
    bool Loaded() const { return _isLoaded; }
    bool IsReady() const { return _isLoaded; }
    bool ShowingAd() const { return _isShowingAd; }
    bool ShowingUI() const { return _isShowingUI; }
    services::MobileAdsNativeAd* nativeAd() const { return ad_.get(); }

    // On the first call, configures the view for placement `pos`; starts a request unless one is
    // running. True when a request was started.
    bool Request(const std::string& placement);
    // Shows the loaded ad; with nothing loaded starts a request and returns false.
    bool Show();
    // Stops refreshing and drops the ad (hiding the view when asked); `onComplete` runs once no
    // request is outstanding.
    void FinishNative(bool deactiveUI, std::function<void()> onComplete);
    // Drops the ad and shows the next one as soon as it loads.
    void RefreshAd();
    // The wait after a failed waterfall is over: request from the top.
    void EndWait();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Configure(const std::string& placement);
    bool RequestAd();
    void OnLoaded(std::shared_ptr<services::MobileAdsNativeAd> ad);
    void OnFailed(int code, const std::string& message);
    void ShowAdToUI();
    void DestroyAd();
    void SetShowingUI(bool on);

    std::shared_ptr<services::MobileAdsNativeAd> ad_;
};

}  // namespace game
