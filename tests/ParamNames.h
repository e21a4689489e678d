#pragma once
#include <cctype>
#include <sstream>
#include <string>

// Names for the cases of a parameterised test, so ctest and --gtest_filter show "one_way_3_at_260"
// instead of the bytes of the parameter: letters and digits kept, anything else one '_'.
namespace param_names {

inline std::string Readable(const std::string& text) {
    std::string name;
    for (unsigned char c : text) {
        if (std::isalnum(c)) name += static_cast<char>(c);
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "case" : name;
}

// A number as a name, to six digits: 9.23f becomes "9_23", -1 "minus_1".
inline std::string Readable(double value) {
    std::ostringstream text;
    text << (value < 0 ? -value : value);
    return Readable((value < 0 ? "minus " : "") + text.str());
}

}  // namespace param_names
