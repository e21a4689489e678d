#pragma once
#include <string>

#include "engine/data/JsonUtility.h"

namespace game {

enum class InitNetType { AtCreation = 0, RemoteConfigs = 1, MMP = 2 };
enum class AdjustVersion { Adjust_v4 = 0, Adjust_v5 = 1 };

// The start-up switches of the ads, analytics and configuration, and the built-in configuration
// texts (data/resources/NetConfigsSO.json). An empty text field means the text shipped in
// data/config/ (data_network.json, ads_config.json, custom_config.json).
struct NetConfigsSO {
    bool firebaseDebuggable = false;
    AdjustVersion adjustVersion = AdjustVersion::Adjust_v5;
    InitNetType SetupAdType = InitNetType::AtCreation;
    bool IsMediationManually = false;
    bool IsInitAOManually = false;
    bool IsInitFAManually = false;
    bool IsInitRWManually = false;
    bool IsInitBNManually = false;
    bool IsInitMRECManually = false;
    bool breakAdsIgnoreTimeScale = true;
    bool isUseCollapByDefault = true;
    // Off: every ad format is off and no ad is ever requested.
    bool adsEnabled = true;
    std::string dataNetworkAndroid, adsConfigsAndroid, customConfigsAndroid;
    std::string dataNetworkIOS, adsConfigsIOS, customConfigsIOS;

    static NetConfigsSO& Ins();

    std::string DataNetworkDefault() const;
    std::string AdsConfigsDefault() const;
    std::string CustomConfigsDefault() const;
};

ENGINE_JSON_RECORD(NetConfigsSO, firebaseDebuggable, adjustVersion, SetupAdType, IsMediationManually, IsInitAOManually,
                   IsInitFAManually, IsInitRWManually, IsInitBNManually, IsInitMRECManually, breakAdsIgnoreTimeScale,
                   isUseCollapByDefault, adsEnabled, dataNetworkAndroid, adsConfigsAndroid, customConfigsAndroid,
                   dataNetworkIOS, adsConfigsIOS, customConfigsIOS)

}  // namespace game
