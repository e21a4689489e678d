/*
 * Fills a settings object for each of three services from the options, the environment and the
 * save directory, then hands the finished service to its Use function. Settings are complete
 * before a service is constructed from them.
 */
#include "app/ServiceSettings.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionService.h"
#include "services/config/RemoteConfigService.h"

namespace app {

namespace {
// A variable set to nothing counts as unset, so callers have one null test for both cases.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

void ServiceSettings::Install(const AppOptions& options, const std::filesystem::path& saveDirectory) {
    services::AnalyticsSettings analytics;
    analytics.eventsFile = saveDirectory / "events.jsonl";
    // Only the exact text "off" disables analytics; "OFF" or "0" leaves it enabled.
    if (const char* off = Env("LANESPLIT_ANALYTICS")) analytics.enabled = std::string(off) != "off";
    services::AnalyticsService::Use(std::make_unique<services::AnalyticsService>(analytics));

    services::AttributionSettings attribution;
    if (const char* network = std::getenv("LANESPLIT_ATTRIBUTION_NETWORK")) attribution.network = network;
    attribution.revenueFile = saveDirectory / "ad_revenue.jsonl";
    services::AttributionService::Use(std::make_unique<services::AttributionService>(attribution));

    services::RemoteConfigSettings config;
    config.url = options.configUrl;
    // The variable is used only while the command line gave no URL.
    if (const char* url = Env("LANESPLIT_CONFIG_URL"); url && config.url.empty()) config.url = url;
    config.cacheFile = saveDirectory / "remote_config.json";
    services::RemoteConfigService::Use(std::make_unique<services::RemoteConfigService>(config));
}

}  // namespace app
