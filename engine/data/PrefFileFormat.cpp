/*
 * Converts preference entries to a versioned JSON text and back. Write names the type of each
 * value by its member ("int", "float" or "string"), and the Take functions turn such members back
 * into typed values. Text that is not valid UTF-8 travels as hex, and non-finite floats travel as
 * words. Read is strict: one entry it cannot take makes the whole text fail, so a caller never
 * gets a partial set.
 */
#include "engine/data/PrefFileFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/data/JsonUtility.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Relies on dump, which by default throws on invalid UTF-8.
bool IsUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::string ToHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::optional<std::string> FromHex(const std::string& hex) {
    // Accepts lower-case digits only, which is what ToHex writes.
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// Writes `text` under `name`, or as hex under `name`_hex when it is not valid UTF-8.
void PutText(Json& entry, const std::string& name, const std::string& text) {
    if (IsUtf8(text)) entry[name] = text;
    else entry[name + "_hex"] = ToHex(text);
}

// The plain member wins: if it is present but not a string, the result is nothing and the hex form
// is not tried.
std::optional<std::string> TakeText(const Json& entry, const std::string& name) {
    if (auto it = entry.find(name); it != entry.end())
        return it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
    if (auto it = entry.find(name + "_hex"); it != entry.end() && it->is_string()) return FromHex(it->get<std::string>());
    return std::nullopt;
}

// JSON has no numbers for NaN and infinity, so they are written as strings that TakeFloat
// recognises.
Json FloatValue(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f < 0 ? "-Infinity" : "Infinity";
    return JsonUtility::ShortestNumber(f);
}

// Half a step above the largest float: the least number that rounds to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp127;

std::optional<float> TakeFloat(const Json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Refuses a number that would turn into infinity, since infinity has a word of its own.
        if (!std::isfinite(d) || std::fabs(d) >= kFloatOverflow) return std::nullopt;
        // The shortest digits of the largest float ("3.4028235e+38") read as a double just above it.
        constexpr double kMax = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(d, -kMax, kMax));
    }
    if (v == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (v == "Infinity") return std::numeric_limits<float>::infinity();
    if (v == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<int> TakeInt(const Json& v) {
    // Must come first, because the library also counts unsigned numbers as integers, and one above
    // the int64 range would wrap in the signed branch. A number with a fraction part, even 3.0,
    // matches neither branch.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// The first type member found decides: an "int" that is out of range fails and does not fall
// through to the others.
std::optional<MemoryPrefStore::Value> TakeValue(const Json& entry) {
    if (auto it = entry.find("int"); it != entry.end()) {
        if (auto i = TakeInt(*it)) return *i;
        return std::nullopt;
    }
    if (auto it = entry.find("float"); it != entry.end()) {
        if (auto f = TakeFloat(*it)) return *f;
        return std::nullopt;
    }
    if (auto s = TakeText(entry, "string")) return *s;
    return std::nullopt;
}

}  // namespace

// The frame is built by hand to put one entry on each line. The map is sorted, so equal entries
// give equal text.
std::string PrefFileFormat::Write(const MemoryPrefStore::Entries& entries) {
    std::string out = "{\n  \"version\": " + std::to_string(kVersion) + ",\n  \"entries\": [";
    // Becomes a comma after the first entry, so there is none before it or after the last.
    const char* separator = "\n";
    for (const auto& [key, value] : entries) {
        Json entry = Json::object();
        PutText(entry, "key", key);
        if (auto* i = std::get_if<int>(&value)) entry["int"] = *i;
        else if (auto* f = std::get_if<float>(&value)) entry["float"] = FloatValue(*f);
        else PutText(entry, "string", std::get<std::string>(value));
        out += separator;
        out += "    " + entry.dump();
        separator = ",\n";
    }
    out += "\n  ]\n}\n";
    return out;
}

std::optional<MemoryPrefStore::Entries> PrefFileFormat::Read(const std::string& text) {
    // The store nests three deep; anything much deeper is not one, and could exhaust the stack.
    if (!JsonUtility::NestingWithin(text, 8)) return std::nullopt;
    // With exceptions turned off, broken text comes back as a discarded value.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || root.size() != 2) return std::nullopt;
    const auto version = root.find("version");
    const auto list = root.find("entries");
    if (version == root.end() || *version != kVersion || list == root.end() || !list->is_array()) return std::nullopt;
    MemoryPrefStore::Entries entries;
    for (const Json& entry : *list) {
        // Exactly two members, the key and one value, so an entry with two types or an unknown
        // member is refused.
        if (!entry.is_object() || entry.size() != 2) return std::nullopt;
        auto key = TakeText(entry, "key");
        auto value = TakeValue(entry);
        if (!key || !value) return std::nullopt;
        // When a key occurs twice, the later entry wins.
        entries.insert_or_assign(std::move(*key), std::move(*value));
    }
    return entries;
}

}  // namespace engine
