#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The device's local date and time as 100-nanosecond ticks since 0001-01-01 00:00, the form the
// save model stores. Only saves and daily resets read it; the ride never does.
class LocalClock {
public:
    static constexpr long long kTicksPerSecond = 10'000'000;
    static constexpr long long kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr long long kTicksPerDay = 24 * kTicksPerHour;

    static long long Now();
    // Local midnight of the current day.
    static long long Today() { return Now() / kTicksPerDay * kTicksPerDay; }
    // The default of the stored daily timers.
    static long long TodayAtThree() { return Today() + 3 * kTicksPerHour; }

    // Stored text: the ticks with the local kind in the top two bits, as a signed decimal.
    static std::string ToText(long long ticks);
    static std::optional<long long> FromText(std::string_view text);

    // Replaces the wall clock (tests, or a device clock set by hand); null restores it.
    static inline std::function<long long()> nowOverride;
};

}  // namespace game
