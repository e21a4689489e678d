/*
 * Builds the ad events from a common four-parameter list, to which each method appends its own
 * entries before passing the result to LogEvent. Flags, load times and impression values are
 * turned into text on the way. Impressions are checked first, and the caller learns from the
 * return value whether one was logged.
 */
#include <string>

#include "engine/data/NumberFormat.h"
#include "game/analytics/FirebaseEvent.h"

namespace game {

namespace {

// The service's standard names for ad parameters and the impression event.
constexpr const char* kAdFormat = "ad_format";
constexpr const char* kAdPlatform = "ad_platform";
constexpr const char* kAdSource = "ad_source";
constexpr const char* kValue = "value";
constexpr const char* kCurrency = "currency";
constexpr const char* kAdImpression = "ad_impression";

// Above this (the single-precision value of 0.3) an impression is taken for a reporting fault.
constexpr double kLargestImpressionValue = 0.30000001192092896;

// Returns a fresh list each time, so callers may append to it freely. Format, platform, source and
// unit id come first in every ad event built here.
FirebaseEvent::Parameters AdParameters(const std::string& adFormat, const std::string& adMediation,
                                       const std::string& adSource, const std::string& adUnitId) {
    return {{kAdFormat, adFormat}, {kAdPlatform, adMediation}, {kAdSource, adSource}, {"ad_unit_id", adUnitId}};
}

}  // namespace

void FirebaseEvent::LogEventAdRequest(const std::string& adFormat, const std::string& adMediation,
                                      const std::string& adSource, const std::string& adUnitId, bool isLoad,
                                      int loadTime) {
    Parameters p = AdParameters(adFormat, adMediation, adSource, adUnitId);
    p.emplace_back("is_load", isLoad ? "1" : "0");
    // The load time is sent as text, so 1500 goes out as "1500".
    p.emplace_back("load_time", std::to_string(loadTime));
    LogEvent("ad_request", p);
}

void FirebaseEvent::LogEventAdClick(const std::string& adFormat, const std::string& adMediation,
                                    const std::string& adSource, const std::string& adUnitId,
                                    const std::string& placement) {
    Parameters p = AdParameters(adFormat, adMediation, adSource, adUnitId);
    // Placement is appended after the common parameters, giving this event five in all.
    p.emplace_back("placement", placement);
    LogEvent("ad_click", p);
}

void FirebaseEvent::LogEventAdExpanded(const std::string& adFormat, const std::string& adMediation,
                                       const std::string& adSource, const std::string& adUnitId,
                                       const std::string& placement) {
    Parameters p = AdParameters(adFormat, adMediation, adSource, adUnitId);
    p.emplace_back("placement", placement);
    LogEvent("ad_expanded", p);
}

void FirebaseEvent::LogEventAdCollapsed(const std::string& adFormat, const std::string& adMediation,
                                        const std::string& adSource, const std::string& adUnitId,
                                        const std::string& placement) {
    Parameters p = AdParameters(adFormat, adMediation, adSource, adUnitId);
    p.emplace_back("placement", placement);
    LogEvent("ad_collapsed", p);
}

// Returns true once the event has been handed to LogEvent, which does not confirm delivery. False
// means the impression was rejected and nothing was logged.
bool FirebaseEvent::LogEventAdImpression(const std::string& adFormat, const std::string& adMediation,
                                         const std::string& adSource, const std::string& adUnitId,
                                         const std::string& placement, bool isShow, double adValue,
                                         const std::string& currencyCode) {
    // Both tests come before any list is built. A value equal to the limit passes, so 0.3 from a
    // named source is logged, while 0.5, or any value with an empty source, returns false.
    if (adValue > kLargestImpressionValue || adSource.empty()) return false;
    Parameters p = AdParameters(adFormat, adMediation, adSource, adUnitId);
    p.emplace_back("placement", placement);
    // Tells a displayed ad, "1", from one that was not, "0"; both kinds are logged.
    p.emplace_back("is_show", isShow ? "1" : "0");
    // The value is formatted as text and sent next to its currency code, without any conversion
    // between currencies.
    p.emplace_back(kValue, engine::NumberFormat::ToString(adValue));
    p.emplace_back(kCurrency, currencyCode);
    LogEvent(kAdImpression, p);
    return true;
}

}  // namespace game
