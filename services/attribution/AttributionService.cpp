/*
 * Keeps one process-wide service, reached through Current and replaced through Use. A revenue
 * record goes to a JSON-lines file when a path is set, then into a bounded in-memory list.
 * Attribution is answered from the settings alone, inside the call.
 */
#include "services/attribution/AttributionService.h"

#include <cmath>

#include "engine/core/Time.h"

namespace services {

namespace {
std::unique_ptr<AttributionService>& Installed() {
    static std::unique_ptr<AttributionService> service = std::make_unique<AttributionService>();
    return service;
}
}  // namespace

AttributionService::AttributionService(AttributionSettings settings) : settings_(std::move(settings)) {
    if (!settings_.revenueFile.empty())
        file_ = std::make_unique<JsonLinesFile>(settings_.revenueFile, settings_.limitBytes);
}

void AttributionService::Use(std::unique_ptr<AttributionService> service) {
    // Null brings back a default service, so Current can dereference without a check. The old
    // service is destroyed here, so references taken from Current must not outlive a call to Use.
    Installed() = service ? std::move(service) : std::make_unique<AttributionService>();
}

AttributionService& AttributionService::Current() { return *Installed(); }

void AttributionService::GetAttribution(const std::function<void(const Attribution&)>& callback) const {
    if (settings_.network && callback) callback(Attribution{*settings_.network});
}

void AttributionService::TrackAdRevenue(const AdRevenueRecord& record) {
    if (file_) {
        nlohmann::ordered_json line;
        line["source"] = record.source;
        line["revenue"] = record.revenue;
        line["currency"] = record.currency;
        line["network"] = record.network;
        line["ad_unit"] = record.adUnit;
        line["placement"] = record.placement;
        line["api"] = record.apiVersion;
        // Rounded to milliseconds: 12.34567 is written as 12.346.
        line["t"] = std::round(engine::Time::realtimeAsDouble() * 1000) / 1000;
        file_->Append(line);
    }
    // Kept even when the file append fails; the 257th record pushes out the oldest.
    recent_.push_back(record);
    if (recent_.size() > kRecentRecords) recent_.pop_front();
}

}  // namespace services
