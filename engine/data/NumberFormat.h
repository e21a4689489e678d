#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/FormatArg.h"

namespace engine {

class DecimalDigits;

// Number formatting with the invariant culture (',' groups, '.' decimals), as the game's texts
// quote it. Standard formats: "F2", "N0", "D2", "G". Custom patterns: "#,###0", "00", "0.0", with
// '0' and '#' placeholders, grouping and scaling commas, '%', quoted literals and ';' sections.
// Rounding is half away from zero on the number's shortest decimal form. A format that cannot
// apply (unknown letter, "D" for a fraction) gives the plain value.
class NumberFormat {
public:
    static std::string ToString(const FormatArg& value, std::string_view format = {});
    // "{0}", "{1:F2}", "{0,-6}", "{0,4:00}"; "{{" and "}}" are literal braces. A bad placeholder is
    // copied through as written and logged.
    static std::string Composite(std::string_view format, std::span<const FormatArg> args);

    // The same texts as ToString(value, "F<decimals>") and ToString(value, "#,###0"), written into
    // `out` in place: a HUD that shows a changing figure every frame then takes nothing from the
    // heap once `out` has room.
    static void FixedInto(std::string& out, float value, int decimals);
    static void GroupedInto(std::string& out, long long value);

private:
    static std::string Plain(const DecimalDigits& value, int significantDigits);
    static std::string Standard(const FormatArg& value, char letter, int precision);
    static std::string Custom(const DecimalDigits& value, std::string_view pattern);
};

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return NumberFormat::Composite(format, list);
}

}  // namespace engine
