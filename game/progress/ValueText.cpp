/*
 * Turns numbers and booleans into text and back. The number parsers share ParseWhole, while ToBool
 * trims and compares words itself. Failure is an empty optional, so a stored 0 or false stays
 * distinct from unreadable text.
 */
#include "game/progress/ValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
    // isspace is undefined for negative values other than EOF, hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus sign; a sign followed by another sign stays invalid.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" stops at the a and is refused; 3000000000 overflows a 32-bit int and is refused
    // there, yet parses as long long.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string ValueText::FromInt(int value) { return std::to_string(value); }

std::string ValueText::FromFloat(float value) {
    char buf[32];
    // to_chars writes no terminator, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::optional<int> ValueText::ToInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<long long> ValueText::ToLong(std::string_view text) { return ParseWhole<long long>(text); }

std::optional<float> ValueText::ToFloat(std::string_view text) { return ParseWhole<float>(text); }

std::optional<bool> ValueText::ToBool(std::string_view text) {
    text = Trim(text);
    auto equalsIgnoreCase = [&](std::string_view word) {
        // This form of equal also compares lengths, so "tru" fails. Only the text is lowered, so
        // word must be lower case.
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (equalsIgnoreCase("true")) return true;
    if (equalsIgnoreCase("false")) return false;
    return std::nullopt;
}

}  // namespace game
