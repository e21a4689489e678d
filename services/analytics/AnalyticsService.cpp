/*
 * Keeps the app's events and user properties in memory and, when a file is set up, also appends
 * each as a JSON line. One installed service is reached through Current and replaced through Use.
 * A disabled service returns early from both logging calls, so it neither keeps nor writes
 * anything.
 */
#include "services/analytics/AnalyticsService.h"

#include <cmath>

#include "engine/core/Time.h"

namespace services {

namespace {
std::unique_ptr<AnalyticsService>& Installed() {
    // Built on first use, so a call during static initialisation elsewhere still finds a service.
    static std::unique_ptr<AnalyticsService> service = std::make_unique<AnalyticsService>();
    return service;
}
}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

AnalyticsService::AnalyticsService(AnalyticsSettings settings) : settings_(std::move(settings)) {
    // Without a file path file_ stays null and events are kept in memory only.
    if (settings_.enabled && !settings_.eventsFile.empty())
        file_ = std::make_unique<JsonLinesFile>(settings_.eventsFile, settings_.limitBytes);
}

void AnalyticsService::Use(std::unique_ptr<AnalyticsService> service) {
    // Null puts a default service back, so Current has one to return. The old service is destroyed
    // here, so a reference taken from Current earlier must not be used afterwards.
    Installed() = service ? std::move(service) : std::make_unique<AnalyticsService>();
}

AnalyticsService& AnalyticsService::Current() { return *Installed(); }

DependencyStatus AnalyticsService::CheckAndFixDependencies() const {
    return settings_.enabled ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
}

// The app's clock, not the wall clock: a recorded headless session writes the same times again.
// Milliseconds are all a reader needs.
double AnalyticsService::SecondsSinceLaunch() { return std::round(engine::Time::realtimeAsDouble() * 1000) / 1000; }

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    if (!settings_.enabled) return;
    // The time is taken once, so the file line and the remembered event agree.
    AnalyticsEvent event{name, params, SecondsSinceLaunch()};
    if (file_) {
        nlohmann::ordered_json line;
        line["event"] = name;
        // Set up front so that an event without parameters writes an empty object instead of
        // lacking the key.
        line["params"] = nlohmann::ordered_json::object();
        // Each value is stored as its own JSON type. If a name occurs twice the last value wins in
        // the file, while the remembered event keeps both.
        for (const AnalyticsParameter& p : params)
            std::visit([&](const auto& v) { line["params"][p.name] = v; }, p.value);
        line["t"] = event.t;
        file_->Append(line);
    }
    recent_.push_back(std::move(event));
    // Events arrive one at a time, so dropping one from the front is enough to stay within the
    // limit.
    if (recent_.size() > kRecentEvents) recent_.pop_front();
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    if (!settings_.enabled) return;
    // Memory holds the latest value only; the file gets a line for each call.
    userProperties_[name] = value;
    if (file_) {
        nlohmann::ordered_json line;
        line["user_property"] = name;
        line["value"] = value;
        line["t"] = SecondsSinceLaunch();
        file_->Append(line);
    }
}

std::string AnalyticsService::UserProperty(const std::string& name) const {
    auto it = userProperties_.find(name);
    // A property never set reads the same as one set to an empty string.
    return it == userProperties_.end() ? std::string() : it->second;
}

}  // namespace services
