/*
 * Runs the configuration from service check to consumers as one coroutine: StartUp waits for the
 * fetch, OnFetched reports its outcome, and RefrectProperties copies the service's texts into the
 * fields, stores them and raises the events. The key table drives the copying, the storing, the
 * lookup by name and the document check, so these cover the same keys. The fields are the shared
 * state: sections and ad texts are read from them at the moment of the call, so callers see the
 * built-in empty fields until the first reflection.
 */
#include "game/analytics/RemoteConfig.h"

#include <ctime>
#include <stdexcept>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/PrefStore.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/common/Brask_Event.h"
#include "game/common/GameLog.h"
#include "game/progress/CustomConfigValue.h"
#include "game/shell/SplashConfig.h"

namespace game {

using services::RemoteConfigService;

// A new key needs a field, an entry here and a larger array size; the loops below then pick it up.
const std::array<RemoteConfig::Key, 11> RemoteConfig::kKeys{{
    {"dataNetwork", &RemoteConfig::data_network},
    {"ads_config", &RemoteConfig::ads_config},
    {"ads_config_google", &RemoteConfig::ads_config_google},
    {"ads_config_applovin", &RemoteConfig::ads_config_applovin},
    {"ads_config_mtg", &RemoteConfig::ads_config_mtg},
    {"ads_config_unity", &RemoteConfig::ads_config_unity},
    {"custom_config", &RemoteConfig::custom_config},
    {"custom_config_google", &RemoteConfig::custom_config_google},
    {"custom_config_applovin", &RemoteConfig::custom_config_applovin},
    {"custom_config_mtg", &RemoteConfig::custom_config_mtg},
    {"custom_config_unity", &RemoteConfig::custom_config_unity},
}};

namespace {

// Presence decides, not content: once a key has been stored, its text wins over the built-in one.
std::string StoredOr(const char* key, const std::string& builtin) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key) : builtin;
}

// A four-digit year gives 19 characters plus the terminator, which fits the 32-byte buffer.
std::string LocalTime(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

}  // namespace

void RemoteConfig::Report(const std::string& status) {
    GameLog::Log(status);
    Brask_Event::FB_UpdateStatus.Invoke(status);
}

void RemoteConfig::Start() { StartCoroutine(StartUp()); }

// The comparison keeps a dying instance from clearing the pointer when another one has registered
// since.
void RemoteConfig::OnDestroy() {
    if (ins_ == this) ins_ = nullptr;
}

engine::Routine RemoteConfig::StartUp() {
    Report("Init Firebase");
    dependencyStatus = services::AnalyticsService::Current().CheckAndFixDependencies();
    co_await engine::NextFrame();
    if (dependencyStatus != services::DependencyStatus::Available) {
        engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                                services::ToString(dependencyStatus));
        // Without the services the routine ends here: no fetch starts, nothing is reflected and
        // neither event is raised.
        co_return;
    }
    isFirebaseInitialized = true;
    Configure();
    std::optional<services::FetchTaskState> outcome;
    // PollFetch gives no value while the fetch runs. The lambda stores the result in a local of
    // the coroutine, which lives on across the waits, so the value is set once the wait ends.
    co_await engine::WaitUntil(
        [&outcome] { return (outcome = RemoteConfigService::Current().PollFetch()).has_value(); });
    OnFetched(*outcome);
}

void RemoteConfig::Configure() {
    const NetConfigsSO& asset = NetConfigsSO::Ins();
    const bool cached = engine::PlayerPrefs::HasKey("dataNetwork");
    RemoteConfigService& service = RemoteConfigService::Current();
    // The defaults and the document check are registered before FetchAsync, so both are in place
    // when a result arrives. Three keys get a default here; the network variants get none.
    service.SetDefaults({{"dataNetwork", StoredOr("dataNetwork", asset.DataNetworkDefault())},
                         {"ads_config", StoredOr("ads_config", asset.AdsConfigsDefault())},
                         {"custom_config", StoredOr("custom_config", asset.CustomConfigsDefault())}});
    service.SetDocumentCheck(&CheckDocument);
    Report(std::string("RemoteConfig configured and ready, cache: ") + (cached ? "True" : "False"));
    service.FetchAsync();
}

// Every path ends up reflecting, so a cancelled or failed fetch still supplies texts to the
// consumers.
void RemoteConfig::OnFetched(services::FetchTaskState state) {
    RemoteConfigService& service = RemoteConfigService::Current();
    if (state != services::FetchTaskState::Completed) {
        Report("Fetch canceled");
        RefrectProperties();
        return;
    }
    const services::ConfigInfo& info = service.Info();
    switch (info.lastFetchStatus) {
        case services::LastFetchStatus::Success:
            // Activation has to precede the reflection, which would otherwise copy the texts that
            // were active before this fetch.
            service.Activate();
            RefrectProperties();
            Report("Remote data loaded and ready (last fetch time " + LocalTime(info.fetchTime) + ").");
            return;
        case services::LastFetchStatus::Pending: Report("Latest Fetch call still pending."); break;
        case services::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
                Report("Fetch throttled until " + LocalTime(info.throttledEndTime));
            else if (info.lastFetchFailureReason == services::FetchFailureReason::Error)
                Report("Fetch failed for unknown reason");
            break;
    }
    RefrectProperties();
}

// The order matters. OnAllJsonsComplete comes between filling the fields and storing them, so a
// change its listeners make to a field is stored too. isDataFetched is set before the switch, so
// listeners of OnFetchComplete already see it as true.
void RemoteConfig::RefrectProperties() {
    const RemoteConfigService& service = RemoteConfigService::Current();
    for (const Key& key : kKeys) this->*key.field = service.GetString(key.name);
    OnAllJsonsComplete.Invoke();
    for (const Key& key : kKeys) engine::PlayerPrefs::SetString(key.name, this->*key.field);
    isDataFetched = true;
    switch (NetConfigsSO::Ins().SetupAdType) {
        case InitNetType::RemoteConfigs:
            // The ads are configured before the event, so its listeners run after the ad set-up.
            InitAds();
            OnFetchComplete.Invoke();
            break;
        case InitNetType::AtCreation: OnFetchComplete.Invoke(); break;
        case InitNetType::MMP: break;  // the attribution client finishes once it knows the network
    }
}

void RemoteConfig::InitAds() const {
    if (OnConfigureAds) OnConfigureAds(data_network, ads_config);
}

// The text is parsed anew on each call, so the result follows the field's current content. A
// section whose value is itself null looks the same as a missing one.
nlohmann::json RemoteConfig::CustomConfigSection(const std::string& name) const {
    nlohmann::json custom = engine::JsonUtility::Parse(custom_config);
    if (!custom.is_object() || !custom.contains(name)) return nullptr;
    return std::move(custom[name]);
}

// Returns the field itself, so callers can overwrite it; an unknown key throws instead of giving a
// placeholder.
std::string& RemoteConfig::Field(std::string_view key) {
    for (const Key& k : kKeys)
        if (key == k.name) return this->*k.field;
    throw std::out_of_range("no remote key " + std::string(key));
}

// Order 2 picks "mtg" and so the field of "ads_config_mtg". An order outside 0–3, negative ones
// included, makes at() throw.
std::string& RemoteConfig::AdsConfigVariant(int order) {
    return Field(std::string("ads_config_") + kNetworkSuffixes.at(order));
}

std::string& RemoteConfig::CustomConfigVariant(int order) {
    return Field(std::string("custom_config_") + kNetworkSuffixes.at(order));
}

// Stops at the first problem found. Absent and empty texts pass, and the message starts with "has
// a" so that a caller can put the document's name before it.
std::string RemoteConfig::CheckDocument(const services::ConfigDocument::Values& values) {
    for (const Key& key : kKeys) {
        auto it = values.find(key.name);
        if (it == values.end() || it->second.empty()) continue;
        const nlohmann::json parsed = engine::JsonUtility::Parse(it->second);
        if (!parsed.is_object()) return std::string("has a \"") + key.name + "\" that is not a JSON object";
        // The prefix matches "custom_config" and its four variants, so five of the eleven keys
        // have their sections checked.
        const bool custom = std::string_view(key.name).starts_with("custom_config");
        CustomConfigValue economy;
        if (custom && parsed.contains("Custom") && !engine::JsonUtility::FromJsonOverwrite(parsed["Custom"], economy))
            return std::string("has a \"") + key.name + "\" whose \"Custom\" section has values of the wrong type";
        if (custom && parsed.contains("Splash") && !SplashCustomConfigValue::FromJson(parsed["Splash"]))
            return std::string("has a \"") + key.name + "\" whose \"Splash\" section is unreadable";
    }
    return {};
}

}  // namespace game
