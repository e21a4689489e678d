/*
 * Turns numbers into text, either by a one-letter standard format or by handing a custom pattern
 * to Custom. ToNumeric first reduces an argument to decimal digits, or to a word that is shown as
 * it is; Standard and Plain then lay those digits out. Composite walks a text with numbered
 * placeholders and calls ToString for each good one. FixedInto and GroupedInto bypass these steps
 * and write straight into the caller's string, so a change to rounding or grouping must be made in
 * both places.
 */
#include "engine/data/NumberFormat.h"

#include <cstring>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/data/DecimalDigits.h"

namespace engine {

namespace {

// Significant digits beyond which the plain form switches to scientific notation.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// Puts a comma wherever a multiple of three digits is still to come: in "1234567" six are left
// after the 1 and three after the 4, giving "1,234,567".
std::string Grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Looks at the value after rounding, so -0.001 as "F2" reads "0.00" and not "-0.00".
std::string Signed(const DecimalDigits& value, std::string text) {
    if (value.IsNegative() && !value.IsZero()) text.insert(text.begin(), '-');
    return text;
}

// Integers carry the largest int as their digit limit, which keeps them out of scientific
// notation; `integral` is what lets "D" apply.
struct Numeric {
    DecimalDigits digits;
    int significantDigits;  // beyond which the plain form turns scientific
    bool integral;
};

// A number, or nullopt with `word` set to the text to show (a text argument, "NaN", "Infinity").
std::optional<Numeric> ToNumeric(const FormatArg& arg, std::string& word) {
    const auto& v = arg.value();
    if (auto* i = std::get_if<FormatArg::Integer>(&v))
        return Numeric{DecimalDigits::FromInteger(i->negative, i->magnitude), std::numeric_limits<int>::max(), true};
    if (auto* s = std::get_if<std::string>(&v)) {
        word = *s;
        return std::nullopt;
    }
    // The widened value serves only the test for NaN and infinity. The digits of a float are taken
    // from the float itself below, because 0.1f widened to double would show as
    // 0.10000000149011612.
    const double d = std::holds_alternative<float>(v) ? std::get<float>(v) : std::get<double>(v);
    if (auto w = NonFinite(d)) {
        word = *w;
        return std::nullopt;
    }
    if (auto* f = std::get_if<float>(&v)) return Numeric{DecimalDigits::FromFloat(*f), kFloatDigits, false};
    return Numeric{DecimalDigits::FromDouble(d), kDoubleDigits, false};
}

// A standard format is one letter and at most two digits of precision.
bool IsStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // Stays -1 for a letter alone, which leaves the default to each format; given digits range
    // from 0 to 99.
    precision = -1;
    if (format.size() == 1) return true;
    for (char c : format.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    return true;
}

}  // namespace

std::string NumberFormat::Plain(const DecimalDigits& value, int significantDigits) {
    if (value.IsZero()) return "0";
    const std::string& sig = value.Significand();
    const int exp = value.Exponent();
    std::string text;
    // The exponent is the power of ten of the first digit. A float of 10000000 has exponent 7,
    // reaches its limit of 7 and reads "1E+07", while 0.00001 has exponent -5 and stays plain.
    if (exp < -5 || exp >= significantDigits) {
        text = sig.substr(0, 1);
        // Built piecewise: "." + string and assigning short literals trip a false -Wrestrict
        // of GCC 12 at -O3.
        if (sig.size() > 1) text.append(".").append(sig, 1);
        const int mag = exp < 0 ? -exp : exp;
        text += exp < 0 ? "E-" : "E+";
        if (mag < 10) text += '0';
        text += std::to_string(mag);
    } else {
        const std::string whole = value.IntegerDigits();
        text = whole.empty() ? "0" : whole;
        // Digits left after the whole part: 123.45 has five digits and exponent 2, so 5 - 2 - 1 =
        // 2 decimals. Zero or less means a whole number.
        const int decimals = static_cast<int>(sig.size()) - exp - 1;
        if (decimals > 0) text.append(".").append(value.FractionDigits(decimals));
    }
    return Signed(value, text);
}

// A case that cannot apply breaks out of the switch and ends in the plain form, made from the
// unrounded digits in `n`.
std::string NumberFormat::Standard(const FormatArg& arg, char letter, int precision) {
    std::string word;
    auto n = ToNumeric(arg, word);
    if (!n) return word;
    DecimalDigits d = n->digits;
    switch (letter) {
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            d.RoundToDecimals(decimals);
            std::string whole = d.IntegerDigits();
            // Values below 1 have no integer digits, and the text needs a 0 before the point.
            if (whole.empty()) whole.push_back('0');
            std::string text = letter == 'N' ? Grouped(whole) : whole;
            if (decimals > 0) text.append(".").append(d.FractionDigits(decimals));
            return Signed(d, text);
        }
        case 'D': {
            if (!n->integral) break;
            std::string whole = d.IsZero() ? "0" : d.IntegerDigits();
            // Padding comes before the sign, so the sign is not counted: -5 as "D3" gives "-005".
            if (precision > static_cast<int>(whole.size()))
                whole.insert(0, static_cast<std::size_t>(precision) - whole.size(), '0');
            return Signed(d, whole);
        }
        case 'G':
            if (precision > 0 && !d.IsZero()) {
                // Turns significant digits into decimals, which may be negative. For 1234.5 as
                // "G3" the exponent is 3, so 3 - 1 - 3 = -1 rounds to tens; Plain then shows 1230
                // as "1.23E+03".
                d.RoundToDecimals(precision - 1 - d.Exponent());
                return Plain(d, precision);
            }
            break;
        default:
            break;
    }
    return Plain(n->digits, n->significantDigits);
}

// Works on stack buffers only; `out` is cleared, not replaced, so its capacity is kept from call
// to call. Only NaN and infinity take the route through ToString.
void NumberFormat::FixedInto(std::string& out, float value, int decimals) {
    // The upper bound keeps the precision within the two digits that IsStandard accepts.
    decimals = std::clamp(decimals, 0, 99);
    if (!std::isfinite(value)) {
        out = ToString(value, "F" + std::to_string(decimals));
        return;
    }
    // DecimalDigits' steps on a buffer of its own: shortest form, then half away from zero.
    char text[64];
    // Without a precision argument to_chars writes the shortest digits that read back as the same
    // float, such as "1.25e+01" for 12.5.
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[72];
    int n = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    if (p < res.ptr) {
        ++p;
        // from_chars does not accept a leading plus sign.
        if (p < res.ptr && *p == '+') ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    // Zero arrives as the single digit 0 and is left with no digits at all, which is how the steps
    // below recognise it.
    int lead = 0;
    while (lead < n && digits[lead] == '0') ++lead;
    std::memmove(digits, digits + lead, static_cast<std::size_t>(n - lead));
    n -= lead;
    exponent -= lead;
    // Number of digits before the decimal point: 12.5 has digits "125", exponent 1 and point 2. It
    // is zero or negative for values below 1.
    int point = exponent + 1;
    while (n > 0 && digits[n - 1] == '0') --n;
    const int keep = point + decimals;
    if (keep < n) {
        // Even the first digit lies beyond the first dropped place, so the value is under half a
        // step: 0.004 to one decimal has point -2 and keep -1. With keep at 0 the first digit
        // still decides, and 0.06 becomes 0.1.
        if (keep < 0) {
            n = 0;
        } else {
            const bool up = digits[keep] >= '5';
            n = keep;
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[i] == '9') digits[i--] = '0';
                if (i >= 0) {
                    ++digits[i];
                } else {
                    // The carry ran through every kept digit, so a new leading 1 is needed and the
                    // point moves right. For 9.96 to one decimal, "99" becomes "00", then "100"
                    // with point 2, which prints as "10.0".
                    std::memmove(digits + 1, digits, static_cast<std::size_t>(n));
                    digits[0] = '1';
                    ++n;
                    ++point;
                }
            }
            while (n > 0 && digits[n - 1] == '0') --n;
        }
    }
    // Tested after rounding, so a negative value that rounds away loses its sign.
    const bool zero = n == 0;
    out.clear();
    if (negative && !zero) out += '-';
    if (zero || point <= 0)
        out += '0';
    else
        for (int i = 0; i < point; ++i) out += i < n ? digits[i] : '0';
    if (decimals == 0) return;
    out += '.';
    for (int k = 0; k < decimals; ++k) {
        // Places before the first digit or after the last are zeros. For 0.05 the point is -1, so
        // the first decimal looks at -1 and gives 0, and the second looks at 0 and gives 5.
        const int at = point + k;
        out += !zero && at >= 0 && at < n ? digits[at] : '0';
    }
}

void NumberFormat::GroupedInto(std::string& out, long long value) {
    char digits[24];
    int n = 0;
    // Negated as unsigned, because the smallest long long has no positive counterpart and negating
    // it directly would overflow.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    // The body runs at least once, so zero still yields a digit. Digits are collected from the
    // right and read back in reverse.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    out.clear();
    if (value < 0) out += '-';
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        // Here `i` is the number of digits still to come.
        if (i > 0 && i % 3 == 0) out += ',';
    }
}

std::string NumberFormat::ToString(const FormatArg& value, std::string_view format) {
    char letter = 0;
    int precision = -1;
    // An empty format leaves the letter at 0, which Standard answers with the plain form. A single
    // unknown letter goes the same way, while anything that is not letter plus digits is treated
    // as a custom pattern.
    if (format.empty() || IsStandard(format, letter, precision)) return Standard(value, letter, precision);
    std::string word;
    auto n = ToNumeric(value, word);
    if (!n) return word;
    return Custom(n->digits, format);
}

std::string NumberFormat::Composite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            out += c;
            // A lone closing brace is copied as it is; a pair gives one.
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the placeholder, so an item format cannot contain one.
        // Without any, the rest of the text is the bad placeholder.
        const std::size_t close = format.find('}', i);
        const std::string_view raw = format.substr(i, close == std::string_view::npos ? close : close - i + 1);
        i = close == std::string_view::npos ? format.size() : close + 1;

        // {index[,alignment][:format]}
        std::string_view inner = raw.size() >= 2 ? raw.substr(1, raw.size() - 2) : std::string_view{};
        std::string_view itemFormat;
        // Split at the colon before looking for an alignment, so the comma in "{0:#,###0}" stays
        // part of the format.
        if (auto colon = inner.find(':'); colon != std::string_view::npos) {
            itemFormat = inner.substr(colon + 1);
            inner = inner.substr(0, colon);
        }
        std::size_t index = 0;
        int alignment = 0;
        auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
        bool ok = close != std::string_view::npos && ec == std::errc{} && p != inner.data() && index < args.size();
        const char* end = inner.data() + inner.size();
        while (ok && p < end && *p == ' ') ++p;
        if (ok && p < end && *p == ',') {
            ++p;
            while (p < end && *p == ' ') ++p;
            auto [q, aec] = std::from_chars(p, end, alignment);
            // The bound limits how much padding a text can ask for.
            ok = aec == std::errc{} && alignment > -10000 && alignment < 10000;
            p = q;
            while (ok && p < end && *p == ' ') ++p;
        }
        // Leftover characters also make the placeholder bad. `i` already points past it, so the
        // loop goes on with the text that follows.
        if (!ok || p != end) {
            Debug::LogWarning("Format: bad placeholder " + std::string(raw) + " in \"" + std::string(format) + "\"");
            out += raw;
            continue;
        }
        std::string text = ToString(args[index], itemFormat);
        // A positive alignment pads on the left and a negative one on the right; text longer than
        // the width is not cut.
        const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace engine
