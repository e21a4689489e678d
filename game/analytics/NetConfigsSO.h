#pragma once
#include <string>

#include "engine/data/JsonUtility.h"

namespace game {

enum class AdjustVersion { Adjust_v4 = 0, Adjust_v5 = 1 };
// When the ads are configured: at creation from the built-in texts, once the remote configuration
// is reflected, or once the attribution network has chosen the texts.
enum class InitNetType { AtCreation = 0, RemoteConfigs = 1, MMP = 2 };

// A configuration text in the asset. The asset may hold it as a string or, more readably, as the
// JSON it stands for; either way the field is that text.
struct ConfigText {
    std::string text;
};

template <class Json, std::enable_if_t<::nlohmann::detail::is_basic_json<Json>::value, int> = 0>
void to_json(Json& json, const ConfigText& value) {
    json = value.text;
}
template <class Json, std::enable_if_t<::nlohmann::detail::is_basic_json<Json>::value, int> = 0>
void from_json(const Json& json, ConfigText& value) {
    if (json.is_string()) value.text = json.template get<std::string>();
    else if (json.is_structured()) value.text = json.dump();
    else throw nlohmann::json::type_error::create(302, "a configuration text is a string or JSON", &json);
}

// The start-up switches and built-in configuration texts, the data asset "Configs SO".
struct NetConfigsSO {
    static inline const std::string kResource = "resources/Configs SO";

    bool firebaseDebuggable = false;  // echo every analytics event to the log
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
    bool adsEnabled = true;  // off: every ad format is off and no ad is ever requested
    ConfigText dataNetworkAndroid, adsConfigsAndroid, customConfigsAndroid;
    ConfigText dataNetworkIOS, adsConfigsIOS, customConfigsIOS;  // another platform's; not read here

    // The asset, loaded on first use; a missing or unreadable asset leaves the defaults above.
    static NetConfigsSO& Ins();

    const std::string& DataNetworkDefault() const { return dataNetworkAndroid.text; }
    const std::string& AdsConfigsDefault() const { return adsConfigsAndroid.text; }
    const std::string& CustomConfigsDefault() const { return customConfigsAndroid.text; }
};

ENGINE_JSON_RECORD(NetConfigsSO, firebaseDebuggable, adjustVersion, SetupAdType, IsMediationManually, IsInitAOManually,
                   IsInitFAManually, IsInitRWManually, IsInitBNManually, IsInitMRECManually, breakAdsIgnoreTimeScale,
                   isUseCollapByDefault, adsEnabled, dataNetworkAndroid, adsConfigsAndroid, customConfigsAndroid, dataNetworkIOS,
                   adsConfigsIOS, customConfigsIOS)

}  // namespace game
