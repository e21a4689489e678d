#pragma once
#include <map>
#include <optional>
#include <string>

namespace services {

// A remote-configuration document: a JSON object of keys and their string values. A value may also
// be written as a JSON object or array, which stands for its compact text, so a configuration
// that is itself JSON can be authored without escaping:
//   {"dataNetwork": "{\"typeMediation\":1}", "custom_config": {"Custom": {"startCash": 3000}}}
// Any other value (a number, a truth value, null) makes the whole document unusable.
class ConfigDocument {
public:
    using Values = std::map<std::string, std::string>;

    // The values, or nullopt with the reason in `error`.
    static std::optional<Values> Parse(const std::string& text, std::string& error);
    // The form Parse reads back: every value a string.
    static std::string Write(const Values& values);
};

}  // namespace services
