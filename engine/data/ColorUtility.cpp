/*
 * Converts between colour texts and Color, whose channels are floats with 1 as full strength.
 * Parsing branches on a leading '#': hex digits go to ParseHex, and other text is lowercased and
 * looked up in a fixed name table. Both routes assign the output only after the whole text has
 * been accepted. Writing runs the other way through one helper that turns each channel into two
 * hex digits.
 */
#include "engine/data/ColorUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint8_t r, g, b;
};

// Names must be lowercase, since the lookup compares them with lowercased text. Change the array
// size together with the entries.
constexpr std::array<NamedColor, 23> kNames{{
    {"red", 255, 0, 0},        {"cyan", 0, 255, 255},       {"blue", 0, 0, 255},      {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128},  {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255},  {"white", 255, 255, 255},    {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},   {"black", 0, 0, 0},          {"orange", 255, 165, 0},  {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},     {"green", 0, 128, 0},        {"olive", 128, 128, 0},   {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},     {"aqua", 0, 255, 255},       {"magenta", 255, 0, 255},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for a negative char, hence the cast to unsigned char first.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

float Channel(int byte) { return static_cast<float>(byte) / 255.0f; }

bool ParseHex(std::string_view hex, Color& color) {
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms with three channels come out opaque.
    std::array<int, 4> bytes{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const std::size_t channels = (n == 4 || n == 8) ? 4 : 3;
    // A short digit stands for itself doubled, and d * 17 equals d * 16 + d: "8" gives 136, the
    // same as "88". In the long form "80" gives 8 * 16 + 0 = 128.
    for (std::size_t c = 0; c < channels; ++c)
        bytes[c] = shortForm ? d[c] * 17 : d[2 * c] * 16 + d[2 * c + 1];
    color = {Channel(bytes[0]), Channel(bytes[1]), Channel(bytes[2]), Channel(bytes[3])};
    return true;
}

std::string Hex(std::initializer_list<float> channels) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float c : channels) {
        // NaN has to be caught first, because clamp would pass it on to lround. A channel of 0.5
        // becomes 127.5, rounds to 128 and is written as "80".
        const float clamped = std::isnan(c) ? 0.0f : std::clamp(c, 0.0f, 1.0f);
        const auto byte = static_cast<int>(std::lround(clamped * 255.0f));
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(const std::string& text, Color& color) {
    if (text.empty()) return false;
    if (text[0] == '#') return ParseHex(std::string_view(text).substr(1), color);
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const NamedColor& named : kNames) {
        if (named.name == lower) {
            color = {Channel(named.r), Channel(named.g), Channel(named.b), 1.0f};
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) { return Hex({color.r, color.g, color.b}); }

std::string ColorUtility::ToHtmlStringRGBA(Color color) { return Hex({color.r, color.g, color.b, color.a}); }

}  // namespace engine
