/*
 * Turns configuration text into a flat map of strings and back. Parse takes a document whole or
 * not at all: it checks the syntax, then the top-level type, then the depth, and the first value
 * of an unsupported type ends it with a reason in error. Write stores values as JSON strings, so
 * nested JSON comes back from Parse as text.
 */
#include "services/config/ConfigDocument.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace services {

namespace {

constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxKeyShown = 40;

// Writing a value back as text recurses once per level, so nesting is bounded before that.
bool NestedDeeperThan(const nlohmann::json& root, int limit) {
    // An explicit stack keeps this check itself from recursing. The root is at depth 0, so with a
    // limit of 64 a value at depth 65 is refused.
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > limit) return true;
        if (value->is_structured())
            for (const auto& child : *value) pending.emplace_back(&child, depth + 1);
    }
    return false;
}

std::string Shown(const std::string& key) {
    return key.size() <= kMaxKeyShown ? key : key.substr(0, kMaxKeyShown) + "...";
}

}  // namespace

std::optional<ConfigDocument::Values> ConfigDocument::Parse(const std::string& text, std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // The reasons start with a verb because callers put the subject in front of them.
        error = "is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = std::string("is a JSON ") + doc.type_name() + ", not an object of keys";
        return std::nullopt;
    }
    if (NestedDeeperThan(doc, kMaxDepth)) {
        error = "is nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : doc.items()) {
        // A string is stored without its JSON quotes and escapes, while an object such as {"a": 1}
        // is stored as the text {"a":1}.
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_object() || value.is_array()) values[key] = value.dump();
        else {
            error = "has a " + std::string(value.type_name()) + " under \"" + Shown(key) + "\" where a text belongs";
            return std::nullopt;
        }
    }
    return values;
}

std::string ConfigDocument::Write(const Values& values) {
    // Invalid UTF-8 would make dump throw by default; the replace handler substitutes it instead.
    return nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace services
