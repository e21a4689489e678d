#pragma once
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace engine {

// Numbers typed by a person (command line, scripts): the whole text in plain decimal ("12", "-3",
// "0.5", "1e3"), nothing before or after it, and within [min, max]. No hex, no "inf" or "nan", no
// leading '+' or spaces; an integer takes no fraction or exponent.
class StrictNumber {
public:
    template <class T>
        requires std::is_arithmetic_v<T>
    static bool Parse(std::string_view text, T& out, T min, T max) {
        T value{};
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc() || ptr != end || text.empty()) return false;
        if constexpr (std::is_floating_point_v<T>) {
            // from_chars also reads "inf", "nan" and "infinity".
            if (!std::isfinite(value)) return false;
        }
        if (value < min || value > max) return false;
        out = value;
        return true;
    }
};

}  // namespace engine
