/*
 * Plays the configuration start-up through whole launches, fetching from a local HTTP server, and
 * checks which texts the game ends up reading, storing and passing to the ads. A launch installs
 * fresh services, creates an engine, registers listeners and then builds the components; frames
 * run until the fetch-complete event has been counted. PlayerPrefs carries texts from one launch
 * to the next, while parsed values sit in statics that have to be cleared to imitate a new
 * process. The last two tests need no launch: they call the static functions that sort network
 * names and vet a document.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "AnalyticsFixture.h"
#include "engine/core/Engine.h"
#include "engine/data/LogCapture.h"
#include "engine/data/PrefStore.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/GameCustomConfig.h"
#include "game/analytics/NetConfigsSO.h"
#include "game/analytics/RemoteConfig.h"
#include "game/analytics/SplashRemoteConfig.h"
#include "game/common/Brask_Event.h"
#include "game/scenes/ServicesBuilder.h"
#include "services/LocalHttpServer.h"
#include "services/ScratchDir.h"

using namespace game;
using services::RemoteConfigService;
using testing_support::LocalHttpServer;
using Level = LogCapture::Level;

namespace {

// Launches of the app's configuration start-up, one after another on the same store, as the app
// runs them: the service components are built, frames run until the configuration is in.
// Its tests fetch on a worker thread from a local server: "Thread" in the name puts them under TSan.
class RemoteConfigThread : public game::testing::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The asset is one shared object and some tests change its SetupAdType, so the value found
        // here is kept for TearDown to put back.
        setupAdType = NetConfigsSO::Ins().SetupAdType;
        ResetProcess();
    }
    void TearDown() override {
        // The listeners capture this fixture, so they have to be removed while it still exists,
        // before the services and statics are reset.
        EndLaunch();
        NetConfigsSO::Ins().SetupAdType = setupAdType;
        RemoteConfigService::Use(nullptr);
        ResetProcess();
        AnalyticsTest::TearDown();
    }

    // Static state the process would start with.
    void ResetProcess() {
        // Both parsed values are dropped so that a later check can pass only if the launch parsed
        // a text itself. PlayerPrefs is left alone, as a restart would leave it. Clearing the ads
        // hook also lets go of a lambda that captures the fixture.
        GameCustomConfig::CustomConfigValue.reset();
        SplashRemoteConfig::CustomConfigValue.reset();
        RemoteConfig::OnConfigureAds = {};
    }

    // Ends the previous launch, then installs services, clears the records, creates the engine,
    // adds the listeners and builds, in that order. An empty `url` leads to a failed fetch, and an
    // absent `network` means that no attribution arrives, which differs from an empty one. Static
    // state is not touched: call ResetProcess first when the launch should look like a new
    // process.
    void Launch(const std::string& url, std::optional<std::string> network = std::nullopt) {
        EndLaunch();
        services::RemoteConfigSettings settings;
        settings.url = url;
        // The cache file lies in the fixture's scratch directory, so launches of one test share it
        // unless the test removes it.
        settings.cacheFile = dir / "remote_config.json";
        settings.timeoutSeconds = 10;  // a loaded machine is slow, not a late server
        RemoteConfigService::Use(std::make_unique<RemoteConfigService>(settings));
        services::AttributionSettings attribution;
        attribution.network = network;
        services::AttributionService::Use(std::make_unique<services::AttributionService>(attribution));
        // Cleared after the old listeners are gone and before the new ones are added, so the
        // counts and texts belong to one launch and a test can expect exactly 1.
        statuses.clear();
        fetchCompletes = jsonsCompletes = 0;
        adsTexts.clear();
        world = std::make_unique<engine::Engine>();
        // Registered before Build so that a status sent while the components are being created is
        // recorded too.
        statusListener =
            Brask_Event::FB_UpdateStatus.AddListener([this](const std::string& s) { statuses.push_back(s); });
        fetchListener = RemoteConfig::OnFetchComplete.AddListener([this] { ++fetchCompletes; });
        jsonsListener = RemoteConfig::OnAllJsonsComplete.AddListener([this] { ++jsonsCompletes; });
        // Assigned rather than added, so it replaces the hook of an earlier launch and needs no
        // id; ResetProcess clears it.
        RemoteConfig::OnConfigureAds = [this](const std::string& network, const std::string& ads) {
            adsTexts.emplace_back(network, ads);
        };
        ServicesBuilder::Build();
    }
    // `world` doubles as the mark of a running launch, which makes a second call harmless and
    // keeps the listener ids from being used before the first launch has set them. The listeners
    // go before the engine, so nothing sent during its destruction reaches the records.
    void EndLaunch() {
        if (!world) return;
        Brask_Event::FB_UpdateStatus.RemoveListener(statusListener);
        RemoteConfig::OnFetchComplete.RemoveListener(fetchListener);
        RemoteConfig::OnAllJsonsComplete.RemoveListener(jsonsListener);
        world.reset();
    }

    // Frames of 1/60 s until `done`, at most `gameSeconds` of them (and 20 s of wall time).
    bool RunUntil(const std::function<bool()>& done, float gameSeconds = 20) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (float t = 0; t < gameSeconds && std::chrono::steady_clock::now() < giveUp; t += 1.0f / 60) {
            if (done()) return true;
            world->Frame(1.0f / 60);
            // The fetch runs on another thread in real time. Without this pause the default 20
            // game seconds, about 1200 frames, could be used up before a reply from the local
            // server arrives.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asked once more because the last frame may have met the condition after the check at the
        // top of the loop.
        return done();
    }
    // Launch sets the count back to zero, so this waits for the current launch and not for an
    // earlier one.
    bool RunUntilComplete() { return RunUntil([this] { return fetchCompletes > 0; }); }

    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. Statuses that end in a time can then be checked by their fixed part.
    bool SaidStatus(const std::string& start) const {
        for (const std::string& s : statuses)
            if (s.rfind(start, 0) == 0) return true;
        return false;
    }

    testing_support::ScratchDir dir;
    LocalHttpServer server;
    std::unique_ptr<engine::Engine> world;
    std::vector<std::string> statuses;
    int fetchCompletes = 0, jsonsCompletes = 0;
    std::vector<std::pair<std::string, std::string>> adsTexts;
    engine::UIEvent<const std::string&>::Id statusListener = 0;
    engine::UIEvent<>::Id fetchListener = 0, jsonsListener = 0;
    InitNetType setupAdType{};
};

// The amount differs from the 5555 served below, so the number the game reads tells which text
// won. Leaving out a "Splash" section also lets a test see that none is invented.
const std::string kCustomStartCash777 = R"({"Custom":{"startCash":777,"moneyEarnPerOverTake":5}})";

}  // namespace

TEST_F(RemoteConfigThread, FirstOfflineLaunchUsesTheBuiltInTextsAndTheSecondTheStoredOnes) {
    const NetConfigsSO& asset = NetConfigsSO::Ins();
    // The empty url makes the fetch fail, yet completion still fires; a launch without a network
    // must not be left waiting.
    Launch("");
    ASSERT_TRUE(RunUntilComplete());
    EXPECT_TRUE(SaidStatus("Init Firebase"));
    EXPECT_TRUE(SaidStatus("RemoteConfig configured and ready, cache: False"));
    EXPECT_TRUE(SaidStatus("Fetch failed for unknown reason"));
    // Used only until the second Launch, which destroys this world; the later checks ask Ins()
    // again.
    const RemoteConfig& first = *RemoteConfig::Ins();
    EXPECT_TRUE(first.isDataFetched);
    EXPECT_EQ(first.custom_config, asset.CustomConfigsDefault());
    EXPECT_EQ(first.data_network, asset.DataNetworkDefault());
    EXPECT_EQ(first.ads_config, asset.AdsConfigsDefault());
    // Even after a failed fetch each key has been written, which gives the next launch texts to
    // start from.
    for (const RemoteConfig::Key& key : RemoteConfig::kKeys)
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(key.name)) << key.name;
    ASSERT_TRUE(GameCustomConfig::CustomConfigValue);
    EXPECT_EQ(GameCustomConfig::Values().startCash, CustomConfigValue::Builtin().startCash);
    ASSERT_TRUE(SplashRemoteConfig::CustomConfigValue);  // the built-in text has a splash section
    EXPECT_EQ(fetchCompletes, 1);
    EXPECT_EQ(jsonsCompletes, 1);

    engine::PlayerPrefs::SetString("custom_config", kCustomStartCash777);  // as an earlier launch stored it
    // The store survives but the parsed values do not, so the 777 below has to come from reading
    // the stored text again.
    ResetProcess();
    Launch("");
    ASSERT_TRUE(RunUntilComplete());
    EXPECT_TRUE(SaidStatus("RemoteConfig configured and ready, cache: True"));
    EXPECT_EQ(RemoteConfig::Ins()->custom_config, kCustomStartCash777);
    ASSERT_TRUE(GameCustomConfig::CustomConfigValue);
    EXPECT_EQ(GameCustomConfig::Values().startCash, 777);
    EXPECT_FALSE(SplashRemoteConfig::CustomConfigValue);  // no "Splash" in that text
}

// Whatever the server answers, the launch completes once and hands the ads texts over once. Only
// the usable reply changes the economy, to 5555; the other four leave the stored 777 in force and
// log one warning each.
TEST_F(RemoteConfigThread, EveryFetchOutcomeReflectsOnceAndConfiguresTheAds) {
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
        const char* status;
        int startCash;  // what the game then reads
        int warnings;
    } cases[] = {
        {"served", {200, R"({"dataNetwork": {"typeMediation": 0}, "custom_config": {"Custom": {"startCash": 5555}}})"},
         "Remote data loaded and ready (last fetch time ", 5555, 0},
        {"throttled", {429, "", "Retry-After: 30\r\n"}, "Fetch throttled until ", 777, 1},
        {"server error", {500, "oops"}, "Fetch failed for unknown reason", 777, 1},
        {"wrong types in the economy",
         {200, R"({"custom_config": {"Custom": {"startCash": "plenty"}}})"}, "Fetch failed for unknown reason", 777, 1},
        {"a text that is not JSON", {200, R"({"custom_config": "{startCash: 1"})"}, "Fetch failed for unknown reason",
         777, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from the same store. The served round leaves 5555 behind, and without
        // this line the throttled round after it would start from that amount instead of 777.
        engine::PlayerPrefs::SetString("custom_config", kCustomStartCash777);
        engine::PlayerPrefs::DeleteKey("dataNetwork");
        // Removing a file that does not exist is no error, so the first round needs no special
        // case.
        std::filesystem::remove(dir / "remote_config.json");
        server.Serve("/config.json", c.response);
        ResetProcess();
        // Created before the launch to catch its warnings from the start, and inside the loop so
        // that one round's warnings are not counted in the next.
        LogCapture log;
        Launch(server.Url("/config.json"));
        ASSERT_TRUE(RunUntilComplete());
        EXPECT_TRUE(SaidStatus(c.status));
        EXPECT_EQ(fetchCompletes, 1);
        EXPECT_EQ(GameCustomConfig::Values().startCash, c.startCash);
        EXPECT_EQ(log.Count(Level::Warning), c.warnings);
        ASSERT_EQ(adsTexts.size(), 1u);  // the asset configures the ads from the remote texts
        EXPECT_EQ(adsTexts[0].first, RemoteConfig::Ins()->data_network);
        // Memory and store must agree after a success and after a failure alike, or the next
        // launch would begin with a different economy.
        EXPECT_EQ(engine::PlayerPrefs::GetString("custom_config"), RemoteConfig::Ins()->custom_config);
    }
    // The records are cleared by Launch and not by the end of a round, so the last round's text is
    // still here. Its stored "dataNetwork" had been deleted and its reply was refused, which
    // leaves the built-in text.
    EXPECT_EQ(adsTexts[0].first, NetConfigsSO::Ins().DataNetworkDefault());  // the last case kept the defaults
}

TEST_F(RemoteConfigThread, ConfiguredAtCreationTheAdsAreNotConfiguredAgain) {
    // Has to be set before Launch, as the components look at the shared asset while they start.
    // With this value the hook stays silent although completion still fires.
    NetConfigsSO::Ins().SetupAdType = InitNetType::AtCreation;
    Launch("");
    ASSERT_TRUE(RunUntilComplete());
    EXPECT_TRUE(adsTexts.empty());
    EXPECT_EQ(fetchCompletes, 1);
}

TEST_F(RemoteConfigThread, WithoutTheAnalyticsServiceNothingIsEverReflected) {
    services::AnalyticsSettings off;
    off.enabled = false;
    // Installed before Launch, which replaces the configuration and attribution services but
    // leaves this one in place.
    services::AnalyticsService::Use(std::make_unique<services::AnalyticsService>(off));
    LogCapture log;
    Launch("");
    // The pass here is a wait that runs out: about 180 frames go by without the flag being set.
    EXPECT_FALSE(RunUntil([] { return RemoteConfig::Ins()->isDataFetched; }, 3));
    EXPECT_TRUE(log.Contains(Level::Error, "Could not resolve all Firebase dependencies: UnavailableDisabled"));
    EXPECT_FALSE(RemoteConfig::Ins()->isFirebaseInitialized);
    EXPECT_EQ(fetchCompletes, 0);
    // Unlike a failed fetch, this start-up does not even write the built-in texts to the store.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("custom_config"));
}

TEST_F(RemoteConfigThread, ByAttributionTheNetworksVariantsReplaceTheBaseTextsUnlessEmpty) {
    NetConfigsSO::Ins().SetupAdType = InitNetType::MMP;
    // Google has a variant of both texts. Mintegral has no ads variant here and an empty custom
    // one, so both of its texts fall back to the base.
    const std::string document = R"({
        "ads_config": {"base": true}, "ads_config_google": {"google": true},
        "custom_config": {"Custom": {"startCash": 999}},
        "custom_config_google": {"Custom": {"startCash": 111}}, "custom_config_mtg": ""})";
    struct Case {
        const char* name;
        std::optional<std::string> network;
        std::string customGoogle;  // replaces the served "custom_config_google"
        std::string networkName;
        int order;
        std::string property;
        std::string adsText;
        int startCash;
    } cases[] = {
        {"Google Ads", "Google Ads", "", "google_ads", 0, "google_ads", R"({"google":true})", 111},
        {"Google Ads with an empty custom variant", "Google Ads", R"("")", "google_ads", 0, "google_ads",
         R"({"google":true})", 999},
        {"a digit first", "7Mintegral Ads", "", "mintegral_ads", 2, "mintegral_ads", R"({"base":true})", 999},
        {"an empty network", "", "", "", -1, "blank", R"({"base":true})", 999},
        {"no attribution in time", std::nullopt, "", "time_out", -1, "time_out", R"({"base":true})", 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string served = document;
        // In the second case the replacement is a pair of quotes, an empty JSON string: the ads
        // text stays Google's while the start cash falls back from 111 to 999. The 30 is the
        // length of the searched object and has to change with it.
        if (!c.customGoogle.empty())
            served.replace(served.find(R"({"Custom": {"startCash": 111}})"), 30, c.customGoogle);
        server.Serve("/config.json", {200, served});
        ResetProcess();
        Launch(server.Url("/config.json"), c.network);
        int networkReady = 0;
        // Can be added after Launch because the network is announced during the frames that
        // follow, not inside Build.
        const auto readyListener = AdjustManager::OnNetworkReady.AddListener([&] { ++networkReady; });
        // Completion waits for the network, however early the texts are in.
        std::string networkAtCompletion = "not yet";
        const auto completionListener = RemoteConfig::OnFetchComplete.AddListener(
            [&] { networkAtCompletion = services::AnalyticsService::Current().UserProperty("brask_network"); });
        ASSERT_TRUE(RunUntilComplete());
        EXPECT_EQ(networkAtCompletion, c.property);
        // This listener and the one for the network hold references to locals of this round, so
        // both are removed before the round ends.
        RemoteConfig::OnFetchComplete.RemoveListener(completionListener);
        const AdjustManager& adjust = *AdjustManager::Ins();
        // An empty network keeps an empty name but is reported as "blank", whereas a missing one
        // is "time_out" in both places.
        EXPECT_EQ(adjust.NetworkName, c.networkName);
        EXPECT_EQ(adjust.UserSourceOrder, c.order);
        EXPECT_EQ(services::AnalyticsService::Current().UserProperty("brask_network"), c.property);
        EXPECT_EQ(fetchCompletes, 1);
        ASSERT_EQ(adsTexts.size(), 1u);
        EXPECT_EQ(adsTexts[0].second, c.adsText);
        EXPECT_EQ(GameCustomConfig::Values().startCash, c.startCash);
        // What is stored is the base text; the choice by network is made again at each launch.
        EXPECT_EQ(engine::PlayerPrefs::GetString("ads_config"), R"({"base":true})");
        // Tests whether a network was given, not whether it has text: the empty string still
        // counts as an answer and announces once, while a missing attribution announces nothing.
        EXPECT_EQ(networkReady, c.network ? 1 : 0);
        AdjustManager::OnNetworkReady.RemoveListener(readyListener);
    }
}

TEST(AdjustManager, NetworkTextsAreNormalisedThenClassified) {
    // One leading digit is dropped, so "12mintegral" keeps its 2 and is still recognised. Letters
    // become lower case, spaces become underscores and other signs vanish: "Face-book Ä Installs"
    // keeps two underscores where the Ä stood between spaces. The long name is cut at 30
    // characters.
    struct Case {
        const char* network;
        const char* normalised;
        int order;
    } cases[] = {
        {"Google Ads", "google_ads", 0},
        {"", "", -1},
        {"1AppLovin", "applovin", 1},
        {"12mintegral", "2mintegral", 2},
        {"Mtg Network", "mtg_network", 2},
        {"Unity Ads!", "unity_ads", 3},
        {"Face-book Ä Installs", "facebook__installs", -1},
        {"Organic", "organic", -1},
        {"an extremely long network name over thirty", "an_extremely_long_network_name", -1},
        {"9Google", "google", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdjustManager::NormalizeNetwork(c.network), c.normalised) << c.network;
        // Classification is given the normalised text, as its input is expected in lower case.
        EXPECT_EQ(AdjustManager::Classify(AdjustManager::NormalizeNetwork(c.network)), c.order) << c.network;
    }
}

TEST(RemoteConfig, ADocumentIsRefusedWholeWhenOneOfItsTextsIsUnusable) {
    using Values = services::ConfigDocument::Values;
    // Empty variants and unknown keys pass. A known key must hold a JSON object, so the array is
    // refused, and its sections must have the right types: 1.5 is refused for moneyEarnPerMiles,
    // and "Sideways" is refused as a splash type while "Intro" passes.
    struct Case {
        Values values;
        const char* refusal;  // empty: accepted
    } cases[] = {
        {{{"custom_config", R"({"Custom":{"startCash":10}})"}, {"ads_config_unity", ""}}, ""},
        {{{"unknown_key", "not json at all"}}, ""},
        {{{"ads_config", "[1, 2]"}}, "\"ads_config\" that is not a JSON object"},
        {{{"dataNetwork", "{\"typeMediation\":"}}, "\"dataNetwork\" that is not a JSON object"},
        {{{"custom_config_mtg", R"({"Custom":{"unlockAllMoto":"yes"}})"}}, "\"custom_config_mtg\" whose \"Custom\""},
        {{{"custom_config", R"({"Custom":{"moneyEarnPerMiles":1.5}})"}}, "\"custom_config\" whose \"Custom\""},
        {{{"custom_config", R"({"Splash":{"splashConfigs":[{"type":"Sideways"}]}})"}}, "whose \"Splash\" section"},
        {{{"custom_config", R"({"Splash":{"loadIntro":true,"splashConfigs":[{"type":"Intro"}]}})"}}, ""},
    };
    for (const Case& c : cases) {
        const std::string refusal = RemoteConfig::CheckDocument(c.values);
        // An accepted document must give exactly the empty string. A refusal is matched by a
        // fragment, which leaves the rest of the message free to change.
        if (*c.refusal == 0) {
            EXPECT_EQ(refusal, "") << c.values.begin()->first;
        } else {
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
}
