/*
 * Runs start-up as a chain of coroutines: wait for the attribution service, ask for the
 * attribution, then name and classify the network. The callback only stores the result and raises
 * a flag, which two independent coroutines poll. One announces the attribution; the other works
 * out the network and completes the remote configuration, which it shares with the rest of the
 * game through RemoteConfig.
 */
#include "game/analytics/AdjustManager.h"

#include <cctype>

#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/analytics/RemoteConfig.h"
#include "game/common/Brask_SETUP.h"

namespace game {

namespace {
bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

std::string AdjustManager::NormalizeNetwork(const std::string& network) {
    std::string_view text = network;
    // Only one digit is dropped, so "1Google Ads" becomes "google_ads" while "12ab" becomes "2ab".
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') text.remove_prefix(1);
    std::string out;
    for (char c : text) {
        if (c == ' ') out += '_';
        else if (c == '_' || IsAsciiAlnum(c)) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (out.size() > kMaxNetworkLength) out.resize(kMaxNetworkLength);
    return out;
}

// Matches substrings case-sensitively, so it expects a normalised name. The first hit wins: a name
// holding both "google" and "applovin" gives 0.
int AdjustManager::Classify(const std::string& networkName) {
    const auto has = [&](const char* part) { return networkName.find(part) != std::string::npos; };
    if (has("google")) return 0;
    if (has("applovin")) return 1;
    if (has("mintegral") || has("mtg")) return 2;
    if (has(RemoteConfig::kNetworkSuffixes[3])) return 3;
    return -1;
}

void AdjustManager::Start() { StartCoroutine(StartUp()); }

void AdjustManager::OnDestroy() {
    // Clears the shared pointer only if it still refers to this object, so destroying another
    // instance leaves it intact.
    if (ins_ == this) ins_ = nullptr;
}

engine::Routine AdjustManager::StartUp() {
    while (!services::AttributionService::Current().IsEnabled()) co_await engine::NextFrame();
    services::AttributionService::Current().GetAttribution([this](const services::Attribution& attribution) {
        // The value is stored before the flag is raised, because DetectNetwork dereferences the
        // optional as soon as it sees the flag.
        AdjustAttri = attribution;
        AttributionFromAdjustReady = true;
    });
    StartCoroutine(WaitForAttribution());
    StartCoroutine(DetectNetwork());
}

// Has no time limit, so OnNetworkReady can still fire after DetectNetwork has settled on
// "time_out".
engine::Routine AdjustManager::WaitForAttribution() {
    co_await engine::WaitUntil([this] { return AttributionFromAdjustReady; });
    OnNetworkReady.Invoke();
}

engine::Routine AdjustManager::DetectNetwork() {
    // The flag is tested before the limit, so an attribution that is there on the last frame still
    // wins over "time_out".
    for (float waited = 0;; waited += engine::Time::deltaTime()) {
        if (AttributionFromAdjustReady) {
            NetworkName = NormalizeNetwork(AdjustAttri->network);
            break;
        }
        if (waited >= kNetworkTimeout) {
            NetworkName = "time_out";
            break;
        }
        co_await engine::NextFrame();
    }
    // The user property is sent only after Firebase is initialised, and the variants are read only
    // after the fetch. Neither wait is covered by the network timeout.
    co_await engine::WaitUntil([] { return RemoteConfig::Ins() && RemoteConfig::Ins()->isFirebaseInitialized; });
    ClassifyNetwork();
    co_await engine::WaitUntil([] { return RemoteConfig::Ins() && RemoteConfig::Ins()->isDataFetched; });
    Complete();
}

// In debug mode a stored source name replaces the detected one before classification, as it stands
// and without normalising.
void AdjustManager::ClassifyNetwork() {
    if (!Brask_SETUP::IsNull() && Brask_SETUP::Instance()->isDebug) {
        const std::string debugSource = engine::PlayerPrefs::GetString("debug_source_path");
        if (!debugSource.empty()) NetworkName = debugSource;
    }
    UserSourceOrder = Classify(NetworkName);
    FirebaseEvent::SetUserProperty("brask_network", NetworkName.empty() ? "blank" : NetworkName);
}

void AdjustManager::ChangeCustomConfigIfAble() const {
    RemoteConfig& remote = *RemoteConfig::Ins();
    if (const std::string& variant = remote.CustomConfigVariant(UserSourceOrder); !variant.empty())
        remote.custom_config = variant;
}

void AdjustManager::ChangeAdsConfigIfAble() const {
    RemoteConfig& remote = *RemoteConfig::Ins();
    if (const std::string& variant = remote.AdsConfigVariant(UserSourceOrder); !variant.empty())
        remote.ads_config = variant;
}

// The variants must be in place before InitAds and OnFetchComplete, since listeners read their
// sections when that event fires. With order -1 the base texts stay, but both calls are still
// made. Outside MMP mode nothing here runs.
void AdjustManager::Complete() const {
    if (NetConfigsSO::Ins().SetupAdType != InitNetType::MMP) return;
    if (UserSourceOrder >= 0) {
        ChangeCustomConfigIfAble();
        ChangeAdsConfigIfAble();
    }
    RemoteConfig::Ins()->InitAds();
    RemoteConfig::OnFetchComplete.Invoke();
}

}  // namespace game
