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
};

}  // namespace game
