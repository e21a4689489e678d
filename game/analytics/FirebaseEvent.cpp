#include "game/analytics/FirebaseEvent.h"

#include "engine/core/Debug.h"

namespace game {

void FirebaseEvent::LogEvent(const std::string& eventName, const Parameters& parameters) {
    if (!engine::Debug::enabled) return;
    std::string line = "<color=blue>FIREBASE EVENT:</color>" + eventName + ": ";
    for (size_t i = 0; i < parameters.size(); ++i)
        line += "\n" + std::to_string(i + 1) + ". " + parameters[i].first + " = " + parameters[i].second;
    engine::Debug::Log(line);
}

void FirebaseEvent::LogEvent(const std::string& eventName) { LogEvent(eventName, {}); }

void FirebaseEvent::SetUserProperty(const std::string& name, const std::string& value) {
    if (engine::Debug::enabled) engine::Debug::Log("<color=blue>FIREBASE USER PROPERTY:</color>" + name + " = " + value);
}

}  // namespace game
