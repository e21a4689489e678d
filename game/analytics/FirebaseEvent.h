#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// The one sender of analytics events. No analytics service is wired in yet, so every event
// goes to the debug log in the sender's own line format.
class FirebaseEvent {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    static void LogEvent(const std::string& eventName);
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Ad life-cycle events, sent by the mediation adapters on the main thread.
    static void LogEventAdRequest(const std::string& adFormat, const std::string& adMediation,
                                  const std::string& adSource, const std::string& adUnitId, bool isLoad, int loadTime);
    static void LogEventAdClick(const std::string& adFormat, const std::string& adMediation,
                                const std::string& adSource, const std::string& adUnitId, const std::string& placement);
    static void LogEventAdExpanded(const std::string& adFormat, const std::string& adMediation,
                                   const std::string& adSource, const std::string& adUnitId,
                                   const std::string& placement);
    static void LogEventAdCollapsed(const std::string& adFormat, const std::string& adMediation,
                                    const std::string& adSource, const std::string& adUnitId,
                                    const std::string& placement);
    // A paid impression, or a full-screen ad that failed to show (isShow false). Dropped (false)
    // when the value is implausibly high or the ad source is unknown.
    static bool LogEventAdImpression(const std::string& adFormat, const std::string& adMediation,
                                     const std::string& adSource, const std::string& adUnitId,
                                     const std::string& placement, bool isShow, double adValue,
                                     const std::string& currencyCode);
};

}  // namespace game
