#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/common/SingletonComponent.h"
#include "services/analytics/AnalyticsService.h"
#include "services/config/RemoteConfigService.h"

namespace game {

// The remote-configuration client: registers the defaults (the texts stored by the last launch,
// else the built-in ones), fetches once per launch, and reflects the active texts into its fields,
// into the preference store and on to the ads and the configuration holders. Every fetch outcome
// reflects, so the consumers always get texts. Kept for the whole app.
class RemoteConfig : public SingletonComponent<RemoteConfig> {
public:
    struct Key {
        const char* name;  // remote key, and the key of its stored copy
        std::string RemoteConfig::*field;
    };
    static const std::array<Key, 11> kKeys;
    // The network variants, by attribution order (0 google … 3 the fourth network).
    static constexpr std::array<const char*, 4> kNetworkSuffixes{"google", "applovin", "mtg", "unity"};

    RemoteConfig() { dontDestroyOnLoad = true; }

    // The live instance, or null before one is created.
    static RemoteConfig* Ins() { return ins_; }
    static inline engine::UIEvent<> OnFetchComplete;
    static inline engine::UIEvent<> OnAllJsonsComplete;
    // The ad front end's set-up with the chosen "dataNetwork" and "ads_config" texts
    // (InitDataNetwork, InitAdsConfig, then InitMediation); the ad front end sets it at its creation.
    static inline std::function<void(const std::string& dataNetwork, const std::string& adsConfig)> OnConfigureAds;

    bool isDataFetched = false;        // the keys have been reflected at least once
    bool isFirebaseInitialized = false;  // the analytics service is available
    services::DependencyStatus dependencyStatus = services::DependencyStatus::UnavailableOther;
    std::string data_network, ads_config, ads_config_google, ads_config_applovin, ads_config_mtg, ads_config_unity;
    std::string custom_config, custom_config_google, custom_config_applovin, custom_config_mtg, custom_config_unity;

    void RefrectProperties();
    // Hands the current ad texts to the ad front end.
    void InitAds() const;
    // A section ("Splash", "Custom") of the current custom text; null when the text is not a JSON
    // object or has no such section.
    nlohmann::json CustomConfigSection(const std::string& name) const;
    // The field of a remote key.
    std::string& Field(std::string_view key);
    // The network variant of "ads_config" or "custom_config" for an attribution order 0–3.
    std::string& AdsConfigVariant(int order);
    std::string& CustomConfigVariant(int order);

    // Why a fetched document cannot be used (empty when it can): every text present must be a JSON
    // object, and "Custom" and "Splash" sections must read into their records. Safe on any thread.
    static std::string CheckDocument(const services::ConfigDocument::Values& values);

protected:
    void Init() override { ins_ = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void Configure();
    void OnFetched(services::FetchTaskState state);
    static void Report(const std::string& status);

    static inline RemoteConfig* ins_ = nullptr;
};

}  // namespace game
