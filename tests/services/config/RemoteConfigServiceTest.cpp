#include <gtest/gtest.h>

#include <chrono>

#include "engine/data/LogCapture.h"
#include "services/LocalHttpServer.h"
#include "services/ScratchDir.h"
#include "services/config/FetchUntilDone.h"
#include "services/config/HttpFetch.h"
#include "services/config/RemoteConfigService.h"

using namespace services;
using testing_support::FetchUntilDone;
using testing_support::LocalHttpServer;
using testing_support::ScratchDir;
using Level = LogCapture::Level;

namespace {

// The suites here start threads (the fetch worker and the test server): their names say "Thread"
// so the ThreadSanitizer run of `make check` picks them up.
class RemoteConfigFetchThread : public ::testing::Test {
protected:
    RemoteConfigSettings Settings(const std::string& path, double timeout = 5) const {
        RemoteConfigSettings s;
        s.url = server.Url(path);
        s.cacheFile = dir / "remote_config.json";
        s.timeoutSeconds = timeout;
        return s;
    }
    // A first launch that fetched and kept `document`.
    void KeepFromAnEarlierLaunch(const std::string& document) {
        server.Serve("/earlier", {200, document});
        RemoteConfigService earlier(Settings("/earlier"));
        ASSERT_EQ(FetchUntilDone(earlier), FetchTaskState::Completed);
        ASSERT_EQ(earlier.Info().lastFetchStatus, LastFetchStatus::Success);
    }

    ScratchDir dir;
    LocalHttpServer server;
};

}  // namespace

TEST_F(RemoteConfigFetchThread, AGoodDocumentIsActivatedAndStartsTheNextLaunchWithoutTheNetwork) {
    server.Serve("/config.json", {200, R"({"dataNetwork": "{\"typeMediation\":0}",
                                           "custom_config": {"Custom": {"startCash": 4200}}})"});
    {
        RemoteConfigService service(Settings("/config.json"));
        service.SetDefaults({{"dataNetwork", "default"}, {"ads_config", "{}"}});
        EXPECT_EQ(service.GetString("dataNetwork"), "default");
        ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
        EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Success);
        EXPECT_EQ(service.GetString("dataNetwork"), "default");  // fetched, not yet active
        EXPECT_TRUE(service.Activate());
        EXPECT_FALSE(service.Activate());
        EXPECT_EQ(service.GetString("dataNetwork"), R"({"typeMediation":0})");
        EXPECT_EQ(service.GetString("custom_config"), R"({"Custom":{"startCash":4200}})");  // inline JSON as text
        EXPECT_EQ(service.GetString("ads_config"), "{}");  // not in the document: the default
        EXPECT_EQ(service.GetString("nothing"), "");
    }
    server.Stop();
    RemoteConfigSettings offline = Settings("/config.json");
    offline.url.clear();
    RemoteConfigService next(offline);
    LogCapture log;
    EXPECT_EQ(next.GetString("dataNetwork"), R"({"typeMediation":0})");
    ASSERT_EQ(FetchUntilDone(next), FetchTaskState::Completed);
    EXPECT_EQ(next.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(next.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(log.Count(Level::Warning), 0);  // offline is a setting, not a fault
    EXPECT_EQ(next.GetString("custom_config"), R"({"Custom":{"startCash":4200}})");
}

TEST_F(RemoteConfigFetchThread, ABadAnswerLeavesTheKeptConfigurationWithOneWarning) {
    KeepFromAnEarlierLaunch(R"({"custom_config": "kept"})");
    const std::string kept = ScratchDir::Read(dir / "remote_config.json");
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
        const char* says;
    } cases[] = {
        {"not JSON", {200, "{\"custom_config\": \"half"}, "is not JSON"},
        {"not an object", {200, "[\"custom_config\"]"}, "not an object"},
        {"a number for a text", {200, R"({"custom_config": 12})"}, "a number under \"custom_config\""},
        {"null for a text", {200, R"({"custom_config": null})"}, "a null under"},
        {"huge", {200, "{\"custom_config\": \"" + std::string(300 * 1024, 'x') + "\"}"}, "larger than 262144 bytes"},
        {"nested without end", {200, "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}"},
         "nested deeper"},
        {"server error", {500, "oops"}, "answered HTTP 500"},
        {"missing", {404, ""}, "answered HTTP 404"},
        {"after the timeout", {200, R"({"custom_config": "late"})", "", std::chrono::milliseconds(1500)}, "Timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Serve("/bad", c.response);
        RemoteConfigService service(Settings("/bad", 0.5));
        service.SetDefaults({{"custom_config", "default"}});
        LogCapture log;
        ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
        EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_FALSE(service.Activate());
        EXPECT_EQ(service.GetString("custom_config"), "kept");
        EXPECT_EQ(log.Count(Level::Warning), 1);
        EXPECT_EQ(log.Count(Level::Error), 0);
        EXPECT_TRUE(log.Contains(Level::Warning, c.says));
        EXPECT_TRUE(log.Contains(Level::Warning, "keeping the configuration fetched before"));
        EXPECT_EQ(ScratchDir::Read(dir / "remote_config.json"), kept);
    }
}

TEST_F(RemoteConfigFetchThread, WithoutAKeptConfigurationABadAnswerLeavesTheDefaults) {
    server.Serve("/bad", {200, "not json"});
    RemoteConfigService service(Settings("/bad"));
    service.SetDefaults({{"custom_config", "default"}});
    LogCapture log;
    ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
    EXPECT_EQ(service.GetString("custom_config"), "default");
    EXPECT_TRUE(log.Contains(Level::Warning, "keeping the defaults"));
    EXPECT_FALSE(std::filesystem::exists(dir / "remote_config.json"));
}

TEST_F(RemoteConfigFetchThread, ADocumentTheGameRefusesIsNotKept) {
    KeepFromAnEarlierLaunch(R"({"custom_config": "kept"})");
    server.Serve("/config.json", {200, R"({"custom_config": "refused"})"});
    RemoteConfigService service(Settings("/config.json"));
    service.SetDocumentCheck([](const ConfigDocument::Values& v) {
        return v.at("custom_config") == "refused" ? std::string("is not for this game") : std::string();
    });
    LogCapture log;
    ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
    EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service.GetString("custom_config"), "kept");
    EXPECT_TRUE(log.Contains(Level::Warning, "is not for this game"));
    EXPECT_NE(ScratchDir::Read(dir / "remote_config.json").find("kept"), std::string::npos);
}

TEST_F(RemoteConfigFetchThread, AThrottlingServerIsNotAskedAgainBeforeItsTime) {
    server.Serve("/config.json", {429, "", "Retry-After: 120\r\n"});
    RemoteConfigService service(Settings("/config.json"));
    const auto before = std::chrono::system_clock::now();
    ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
    EXPECT_EQ(service.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_GE(service.Info().throttledEndTime, before + std::chrono::seconds(119));
    EXPECT_EQ(server.Requests(), 1);
    ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
    EXPECT_EQ(service.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(RemoteConfigFetchThread, AFileUrlServesToo) {
    ScratchDir::Write(dir / "served.json", R"({"ads_config": {"interstitial": {"isEnable": true}}})");
    RemoteConfigSettings settings = Settings("/");
    settings.url = "file://" + (dir / "served.json").string();
    RemoteConfigService service(settings);
    ASSERT_EQ(FetchUntilDone(service), FetchTaskState::Completed);
    ASSERT_TRUE(service.Activate());
    EXPECT_EQ(service.GetString("ads_config"), R"({"interstitial":{"isEnable":true}})");
}

TEST(RemoteConfigCache, ADamagedCacheIsSetAsideAndNeverReadHalf) {
    ScratchDir dir;
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"cut short", R"({"custom_config": "a", "ads_con)"},
        {"wrong types", R"({"custom_config": 3})"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir::Write(dir / "remote_config.json", c.text);
        RemoteConfigSettings settings;
        settings.cacheFile = dir / "remote_config.json";
        LogCapture log;
        RemoteConfigService service(settings);
        service.SetDefaults({{"custom_config", "default"}});
        EXPECT_EQ(service.GetString("custom_config"), "default");
        EXPECT_EQ(log.Count(Level::Warning), 1);
        EXPECT_TRUE(log.Contains(Level::Warning, "set aside as"));
        EXPECT_FALSE(std::filesystem::exists(dir / "remote_config.json"));
        EXPECT_EQ(dir.Count("remote_config.json.damaged-"), 1);
        for (const auto& f : std::filesystem::directory_iterator(dir.path()))
            std::filesystem::remove(f.path());
    }
}

TEST(RemoteConfigCache, ACacheTheGameCannotUseIsSetAsideWhenTheCheckArrives) {
    ScratchDir dir;
    ScratchDir::Write(dir / "remote_config.json", R"({"custom_config": "unusable"})");
    RemoteConfigSettings settings;
    settings.cacheFile = dir / "remote_config.json";
    RemoteConfigService service(settings);
    service.SetDefaults({{"custom_config", "default"}});
    EXPECT_EQ(service.GetString("custom_config"), "unusable");
    LogCapture log;
    service.SetDocumentCheck([](const ConfigDocument::Values&) { return std::string("is unusable"); });
    EXPECT_EQ(service.GetString("custom_config"), "default");
    EXPECT_EQ(log.Count(Level::Warning), 1);
    EXPECT_EQ(dir.Count("remote_config.json.damaged-"), 1);
}

TEST(HttpFetch, LogsShowNoCredentialsOrQuery) {
    EXPECT_EQ(HttpFetch::Redacted("https://rider:s3cret@config.example/v1/doc.json?token=abc#top"),
              "https://config.example/v1/doc.json");
    EXPECT_EQ(HttpFetch::Redacted("http://127.0.0.1:8080/c.json"), "http://127.0.0.1:8080/c.json");
}
