/*
 * Turns the system clock into local ticks and converts ticks to and from their stored text. Now
 * builds the value from a day count, the second of the day and the fraction of a second, unless
 * nowOverride supplies it whole. ToText and FromText are a pair: one adds the kind bits, the other
 * strips them.
 */
#include "game/progress/LocalClock.h"

#include <chrono>
#include <ctime>

#include "game/progress/ValueText.h"

namespace game {

namespace {

// Sets bit 63 and leaves bit 62 clear, so the stored decimal is negative.
constexpr unsigned long long kLocalKind = 2ull << 62;
constexpr unsigned long long kTickMask = (1ull << 62) - 1;
// Days from 0001-01-01 to 1970-01-01.
constexpr long long kUnixEpochDays = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as months 11 and 12 of the year before, which puts the leap day
    // at the end of the counted year.
    y -= m <= 2;
    // Division rounds toward zero, so negative years are shifted to round down instead.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // 1 March is day 0 and 1 January is (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

long long LocalClock::Now() {
    if (nowOverride) return nowOverride();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long long days =
        DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
    const long long secondOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    // The broken-down time stops at whole seconds, so the fraction comes from the clock itself, in
    // units of 100 nanoseconds.
    const long long subSecond = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000 / 100;
    return (days + kUnixEpochDays) * kTicksPerDay + secondOfDay * kTicksPerSecond + subSecond;
}

std::string LocalClock::ToText(long long ticks) {
    const auto binary = static_cast<long long>((static_cast<unsigned long long>(ticks) & kTickMask) | kLocalKind);
    return std::to_string(binary);
}

std::optional<long long> LocalClock::FromText(std::string_view text) {
    auto binary = ValueText::ToLong(text);
    if (!binary) return std::nullopt;
    // Whatever kind the top two bits held is dropped, leaving plain ticks that compare directly
    // with Now.
    return static_cast<long long>(static_cast<unsigned long long>(*binary) & kTickMask);
}

}  // namespace game
