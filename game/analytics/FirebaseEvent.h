#pragma once
#include <string>
#include <vector>

#include "services/analytics/AnalyticsService.h"

namespace game {

// The one sender of analytics events, to the analytics service (and the ad revenue to the
// attribution service). With the asset's `firebaseDebuggable` switch every event is echoed to the
// debug log too.
class FirebaseEvent {
public:
    using Parameter = services::AnalyticsParameter;
    using Parameters = std::vector<Parameter>;

    // An impression worth more than this (0.3 in single precision) is not believed, and dropped.
    static constexpr double kMaxImpressionValue = 0.30000001192092896;

    static void LogEvent(const std::string& eventName, const Parameters& parameters);
    static void LogEvent(const std::string& eventName);
    static void SetUserProperty(const std::string& name, const std::string& value);

    // The ad life cycle, one call per ad SDK callback, on the main thread. `loadTime` in ms.
    static void LogEventAdRequest(const std::string& adFormat, const std::string& adMediation,
                                  const std::string& adSource, const std::string& adUnitId, bool isLoad,
                                  long long loadTime);
    static void LogEventAdClick(const std::string& adFormat, const std::string& adMediation,
                                const std::string& adSource, const std::string& adUnitId,
                                const std::string& placement);
    static void LogEventAdExpanded(const std::string& adFormat, const std::string& adMediation,
                                   const std::string& adSource, const std::string& adUnitId,
                                   const std::string& placement);
    static void LogEventAdCollapsed(const std::string& adFormat, const std::string& adMediation,
                                    const std::string& adSource, const std::string& adUnitId,
                                    const std::string& placement);
    // A paid impression (`isShow`) or a full-screen ad that failed to display (value 0, no
    // currency). Sent, with its ad-revenue record, only when worth at most kMaxImpressionValue and
    // served by a named source.
    static void LogEventAdImpression(const std::string& adFormat, const std::string& adMediation,
                                     const std::string& adSource, const std::string& adUnitId,
                                     const std::string& placement, bool isShow, double adValue,
                                     const std::string& currencyCode);

private:
    static void LogAdEvent(const std::string& eventName, const std::string& adFormat, const std::string& adMediation,
                           const std::string& adSource, const std::string& adUnitId, const std::string& placement);
};

}  // namespace game
