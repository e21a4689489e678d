#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/common/JsonLinesFile.h"

namespace services {

using AnalyticsValue = std::variant<std::string, long long, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> params;
    double t = 0;  // seconds since launch
};

// What the dependency check of the analytics service found.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
const char* ToString(DependencyStatus status);

struct AnalyticsSettings {
    std::filesystem::path eventsFile;  // empty: nothing is written
    std::size_t limitBytes = JsonLinesFile::kDefaultLimitBytes;
    bool enabled = true;  // false: the dependency check fails and nothing is recorded
};

// Our analytics service: every event and user property becomes one JSON line,
//   {"event": name, "params": {…}, "t": seconds since launch}
//   {"user_property": name, "value": text, "t": seconds since launch}
// in the events file (rotated at its size limit). The last events are also kept in memory for the
// debug panel. Called on the main thread.
class AnalyticsService {
public:
    // The service's standard ad-impression event and parameter names.
    static constexpr const char* kEventAdImpression = "ad_impression";
    static constexpr const char* kParameterAdFormat = "ad_format";
    static constexpr const char* kParameterAdPlatform = "ad_platform";
    static constexpr const char* kParameterAdSource = "ad_source";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterCurrency = "currency";
    static constexpr std::size_t kRecentEvents = 256;

    explicit AnalyticsService(AnalyticsSettings settings = {});

    // The service the game talks to: an in-memory one until the app installs its own.
    static void Use(std::unique_ptr<AnalyticsService> service);
    static AnalyticsService& Current();

    DependencyStatus CheckAndFixDependencies() const;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params = {});
    void SetUserProperty(const std::string& name, const std::string& value);

    const std::deque<AnalyticsEvent>& Recent() const { return recent_; }
    // Empty when never set.
    std::string UserProperty(const std::string& name) const;
    const std::filesystem::path& EventsFile() const { return settings_.eventsFile; }

private:
    static double SecondsSinceLaunch();

    AnalyticsSettings settings_;
    std::unique_ptr<JsonLinesFile> file_;
    std::deque<AnalyticsEvent> recent_;
    std::map<std::string, std::string> userProperties_;
};

}  // namespace services
