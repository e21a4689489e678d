/*
 * Gives each analytics test its own recording services and hands out what they recorded, so a test
 * can log through the game code and read the result back.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/MemoryPrefStore.h"
#include "engine/data/PrefStore.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionService.h"

namespace game::testing {

// Fresh in-memory analytics and attribution services and an empty store for every test.
class AnalyticsTest : public ::testing::Test {
protected:
    // May be called again inside a test to start from empty records, as a loop over cases needs.
    void SetUp() override {
        engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>());
        services::AnalyticsService::Use(std::make_unique<services::AnalyticsService>());
        services::AttributionService::Use(std::make_unique<services::AttributionService>());
    }
    void TearDown() override {
        services::AnalyticsService::Use(nullptr);
        services::AttributionService::Use(nullptr);
    }

    // Refers to the current service's own list, newest last; do not keep the reference across
    // another SetUp, which replaces the service.
    static const std::deque<services::AnalyticsEvent>& Events() { return services::AnalyticsService::Current().Recent(); }
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e.name);
        return names;
    }
    static const std::deque<services::AdRevenueRecord>& Revenue() {
        return services::AttributionService::Current().Recent();
    }
};

}  // namespace game::testing
