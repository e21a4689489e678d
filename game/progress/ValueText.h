#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Text forms of the values the save store keeps, and their strict parsers: a text that is not
// wholly one value (surrounding white space aside) does not parse.
class ValueText {
public:
    static std::string FromInt(int value);
    // Shortest text that reads back as the same float ("0.7", "1e+10").
    static std::string FromFloat(float value);
    static std::string FromBool(bool value) { return value ? "True" : "False"; }

    static std::optional<int> ToInt(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
    // "true"/"false" in any letter case.
    static std::optional<bool> ToBool(std::string_view text);
    static std::optional<long long> ToLong(std::string_view text);
};

}  // namespace game
