#include "engine/data/JsonUtility.h"

#include <charconv>

namespace engine {

std::string JsonUtility::ToJson(const nlohmann::ordered_json& value) {
    // Replacing bad UTF-8 keeps a stray byte from turning into an exception in the caller.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::json JsonUtility::Parse(std::string_view text) {
    if (!NestingWithin(text)) return nullptr;
    auto j = nlohmann::json::parse(text, nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
}

nlohmann::ordered_json JsonUtility::ParseOrdered(std::string_view text) {
    if (!NestingWithin(text)) return nullptr;
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    return j.is_discarded() ? nlohmann::ordered_json() : j;
}

bool JsonUtility::NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

double JsonUtility::ShortestNumber(float value) {
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double shortest = 0;
    std::from_chars(buf, written.ptr, shortest);
    // Reading the float's digits as a double can round differently from reading them as a float.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace engine
