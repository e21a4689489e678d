#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

// The ad placement policy: the "ads_config" text of the remote configuration. Keys are the field
// names, enumerations are numbers, absent keys keep the defaults below (every format off).
struct PosInfo {
    std::string pos;
    bool isShow = false;
    float timeShow = 0;  // base interval, seconds
};
ENGINE_JSON_RECORD(PosInfo, pos, isShow, timeShow)

struct BreakAdConfig {
    bool isUse = false;
    int notiTimeBeforeBreakAd = 0;
    int breakTime = 0;
};
ENGINE_JSON_RECORD(BreakAdConfig, isUse, notiTimeBeforeBreakAd, breakTime)

struct InterstitialConfig {
    bool isEnable = false;
    float minTimeInterstitialShow = 0;
    float decreaseInterTPI = 0;  // interval decrease per interstitial counted so far
    std::vector<PosInfo> posInfos;
    BreakAdConfig breakAd;
};
ENGINE_JSON_RECORD(InterstitialConfig, isEnable, minTimeInterstitialShow, decreaseInterTPI, posInfos, breakAd)

struct RewardedConfig {
    bool isEnable = false;
};
ENGINE_JSON_RECORD(RewardedConfig, isEnable)

// Accepted; both back-ends place the banner at the bottom centre.
enum class BannerPosition { TopCenter = 0, BottomCenter = 1 };

struct BannerConfig {
    bool isEnable = false;
    bool isAutoShow = false;
    BannerPosition pos = BannerPosition::BottomCenter;
};
ENGINE_JSON_RECORD(BannerConfig, isEnable, isAutoShow, pos)

struct OpenAppConfig {
    bool isEnable = false;
    bool isShowWhenLaunch = false;
    bool isShowWhenResume = false;
    bool ignoreFirstTimeLaunch = false;
    float waitTimeOut = 0;
};
ENGINE_JSON_RECORD(OpenAppConfig, isEnable, isShowWhenLaunch, isShowWhenResume, ignoreFirstTimeLaunch, waitTimeOut)

struct MrecPosInfo {
    bool isEnable = false;
    std::string pos;
};
ENGINE_JSON_RECORD(MrecPosInfo, isEnable, pos)

struct MrecConfig {
    bool isEnable = false;
    std::vector<MrecPosInfo> posInfos;
};
ENGINE_JSON_RECORD(MrecConfig, isEnable, posInfos)

struct NativePosInfo {
    bool isEnable = false;
    std::string pos;
    int reloadTime = 0;  // seconds between refreshes while shown; 0 none
};
ENGINE_JSON_RECORD(NativePosInfo, isEnable, pos, reloadTime)

struct NativeConfig {
    bool isEnable = false;
    std::vector<NativePosInfo> posInfos;
};
ENGINE_JSON_RECORD(NativeConfig, isEnable, posInfos)

struct AdsConfig {
    InterstitialConfig interstitial;
    RewardedConfig rewarded;
    BannerConfig banner;
    OpenAppConfig openApp;
    MrecConfig mrec;
    NativeConfig native;

    // Null for a text that is not a JSON object of this shape (a member of the wrong type).
    static std::optional<AdsConfig> Parse(const std::string& text);
};
ENGINE_JSON_RECORD(AdsConfig, interstitial, rewarded, banner, openApp, mrec, native)

}  // namespace game
