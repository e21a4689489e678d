/*
 * Builds the parameter lists of the ad events and funnels them through LogEvent, which sends to
 * the analytics service first and then optionally echoes to the debug log. Click, expanded and
 * collapsed events share one helper because they differ only in name. Impressions are filtered
 * first, and those that pass also go to the attribution service as revenue.
 */
#include "game/analytics/FirebaseEvent.h"

#include "engine/core/Debug.h"
#include "game/analytics/NetConfigsSO.h"
#include "services/attribution/AttributionService.h"

namespace game {

namespace {

using services::AnalyticsService;

// The debug switch is tested first, so the configuration asset is not consulted when debugging is
// off.
bool Echo() { return engine::Debug::enabled && NetConfigsSO::Ins().firebaseDebuggable; }

// Renders a value for the echo only. Anything other than a string or a long long becomes a fixed
// notice; the value sent to the service is unaffected.
std::string Shown(const services::AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    return "NỜ Ô NÔ ( BẮN STRING OR INT ĐI )";
}

}  // namespace

// The event is sent before the echo check, so turning the echo off never suppresses the event
// itself.
void FirebaseEvent::LogEvent(const std::string& eventName, const Parameters& parameters) {
    AnalyticsService::Current().LogEvent(eventName, parameters);
    if (!Echo()) return;
    std::string line = "<color=blue>FIREBASE EVENT:</color>" + eventName + ": ";
    // Parameters are numbered from 1 in the echo, one per line, for example "1. ad_format = "
    // followed by the format.
    for (size_t i = 0; i < parameters.size(); ++i)
        line += "\n" + std::to_string(i + 1) + ". " + parameters[i].name + " = " + Shown(parameters[i].value);
    engine::Debug::Log(line);
}

// Passes an empty parameter list to the two-argument overload, so events without parameters are
// sent and echoed the same way.
void FirebaseEvent::LogEvent(const std::string& eventName) { LogEvent(eventName, {}); }

// Follows the same order as LogEvent: the property reaches the service whether or not it is
// echoed.
void FirebaseEvent::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsService::Current().SetUserProperty(name, value);
    if (Echo()) engine::Debug::Log("<color=blue>FIREBASE USER PROPERTY:</color>" + name + " = " + value);
}

void FirebaseEvent::LogEventAdRequest(const std::string& adFormat, const std::string& adMediation,
                                      const std::string& adSource, const std::string& adUnitId, bool isLoad,
                                      long long loadTime) {
    // The load flag travels as the text "1" or "0", while the load time stays a number.
    LogEvent("ad_request", {{AnalyticsService::kParameterAdFormat, adFormat},
                            {AnalyticsService::kParameterAdPlatform, adMediation},
                            {AnalyticsService::kParameterAdSource, adSource},
                            {"ad_unit_id", adUnitId},
                            {"is_load", isLoad ? "1" : "0"},
                            {"load_time", loadTime}});
}

// Holds the parameter set common to the interaction events, so a key added or renamed here changes
// click, expanded and collapsed together.
void FirebaseEvent::LogAdEvent(const std::string& eventName, const std::string& adFormat,
                               const std::string& adMediation, const std::string& adSource,
                               const std::string& adUnitId, const std::string& placement) {
    LogEvent(eventName, {{AnalyticsService::kParameterAdFormat, adFormat},
                         {AnalyticsService::kParameterAdPlatform, adMediation},
                         {AnalyticsService::kParameterAdSource, adSource},
                         {"ad_unit_id", adUnitId},
                         {"placement", placement}});
}

void FirebaseEvent::LogEventAdClick(const std::string& adFormat, const std::string& adMediation,
                                    const std::string& adSource, const std::string& adUnitId,
                                    const std::string& placement) {
    LogAdEvent("ad_click", adFormat, adMediation, adSource, adUnitId, placement);
}

void FirebaseEvent::LogEventAdExpanded(const std::string& adFormat, const std::string& adMediation,
                                       const std::string& adSource, const std::string& adUnitId,
                                       const std::string& placement) {
    LogAdEvent("ad_expanded", adFormat, adMediation, adSource, adUnitId, placement);
}

void FirebaseEvent::LogEventAdCollapsed(const std::string& adFormat, const std::string& adMediation,
                                        const std::string& adSource, const std::string& adUnitId,
                                        const std::string& placement) {
    LogAdEvent("ad_collapsed", adFormat, adMediation, adSource, adUnitId, placement);
}

void FirebaseEvent::LogEventAdImpression(const std::string& adFormat, const std::string& adMediation,
                                         const std::string& adSource, const std::string& adUnitId,
                                         const std::string& placement, bool isShow, double adValue,
                                         const std::string& currencyCode) {
    // Returns before either service is called, so analytics and attribution agree on which
    // impressions count. The comparison is strict: 0.3 passes, as does 0.3f widened to double,
    // which equals the limit, while 0.31 is dropped. A value of 0 passes if the source is named.
    if (adValue > kMaxImpressionValue || adSource.empty()) return;
    LogEvent(AnalyticsService::kEventAdImpression, {{AnalyticsService::kParameterAdFormat, adFormat},
                                                    {AnalyticsService::kParameterAdPlatform, adMediation},
                                                    {AnalyticsService::kParameterAdSource, adSource},
                                                    {"ad_unit_id", adUnitId},
                                                    {"placement", placement},
                                                    {"is_show", isShow ? "1" : "0"},
                                                    {AnalyticsService::kParameterValue, adValue},
                                                    {AnalyticsService::kParameterCurrency, currencyCode}});
    // Repeats the same value, currency, source, unit and placement as the event above, so the two
    // records can be matched. The last field is the SDK major version: 4 when the asset selects
    // Adjust_v4, otherwise 5. The isShow flag is not part of this record.
    services::AttributionService::Current().TrackAdRevenue(
        {adMediation, adValue, currencyCode, adSource, adUnitId, placement,
         NetConfigsSO::Ins().adjustVersion == AdjustVersion::Adjust_v4 ? 4 : 5});
}

}  // namespace game
