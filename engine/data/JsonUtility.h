#pragma once
#include <cmath>
#include <limits>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The engine's JSON serialiser: compact text, object members in declaration order.
//
// A plain record opts in with ENGINE_JSON_RECORD after its definition, in the record's namespace:
//
//     struct DailyReward { int day = 0; float multiplier = 1; std::string item; };
//     ENGINE_JSON_RECORD(DailyReward, day, multiplier, item)
//
//     std::string text = engine::JsonUtility::ToJson(reward);   // {"day":3,"multiplier":1.5,"item":"gold"}
//     engine::JsonUtility::FromJsonOverwrite(text, reward);     // absent members keep their values
//
// The generated conversions work with nlohmann::json and nlohmann::ordered_json alike, so a record
// also reads from an asset loaded with Assets::LoadJson.
class JsonUtility {
public:
    // Deeper nesting than any of our documents has; the parser's copies and conversions recurse, so
    // a deeper text could exhaust the stack.
    static constexpr int kMaxDepth = 64;

    static std::string ToJson(const nlohmann::ordered_json& value);
    // Null (never throws) when the text is not valid JSON or nests deeper than kMaxDepth; the
    // caller cannot tell it from "null".
    static nlohmann::json Parse(std::string_view text);
    static nlohmann::ordered_json ParseOrdered(std::string_view text);
    // Whether no array or object of `text` lies more than `maxDepth` levels deep (a linear scan,
    // before any parsing; strings are skipped).
    static bool NestingWithin(std::string_view text, int maxDepth = kMaxDepth);

    template <class T>
    static std::string ToJson(const T& record) {
        return ToJson(nlohmann::ordered_json(record));
    }

    // Members present in `json` overwrite the record's; absent ones keep their values. Returns false
    // and leaves the record untouched when `json` is not an object or a member has the wrong type.
    template <class T, class Json>
        requires nlohmann::detail::is_basic_json<Json>::value
    static bool FromJsonOverwrite(const Json& json, T& record) {
        if (!json.is_object()) return false;
        try {
            T copy = record;
            json.get_to(copy);
            record = std::move(copy);
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }

    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& record) {
        return FromJsonOverwrite(ParseOrdered(text), record);
    }

    // A float as the double whose shortest text is the float's own ("0.1", not
    // "0.10000000149011612") and that converts back to exactly the same float.
    static double ShortestNumber(float value);
};

namespace json_detail {

template <class Json, class V>
void Put(Json& json, const char* key, const V& value) {
    if constexpr (std::is_same_v<V, float>) json[key] = JsonUtility::ShortestNumber(value);
    else json[key] = value;
}

template <class V>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A number that an integer member cannot hold exactly (a fraction, or out of the member's range),
// or that a float member cannot hold at all, is a type error rather than a silent, or undefined,
// conversion.
template <class V, class Json>
void CheckFits(const Json& json) {
    if constexpr (std::is_same_v<V, float>) {
        if (json.is_number_float() && !(std::fabs(json.template get<double>()) <= std::numeric_limits<float>::max()))
            throw nlohmann::json::type_error::create(302, "number does not fit the member", &json);
    } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        bool fits = true;
        if (json.is_number_unsigned()) fits = std::in_range<V>(json.template get<unsigned long long>());
        else if (json.is_number_integer()) fits = std::in_range<V>(json.template get<long long>());
        else if (json.is_number_float()) {
            const double d = json.template get<double>();
            fits = std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<V>::min()) &&
                   d <= static_cast<double>(std::numeric_limits<V>::max());
        }
        if (!fits) throw nlohmann::json::type_error::create(302, "number does not fit the member", &json);
    } else if constexpr (IsVector<V>::value) {
        if (json.is_array())
            for (const auto& item : json) CheckFits<typename V::value_type>(item);
    }
}

template <class Json, class V>
void Take(const Json& json, const char* key, V& value) {
    if (auto it = json.find(key); it != json.end()) {
        CheckFits<V>(*it);
        it->get_to(value);
    }
}

}  // namespace json_detail

}  // namespace engine

#define ENGINE_JSON_PUT(member) ::engine::json_detail::Put(json_, #member, record_.member);
#define ENGINE_JSON_TAKE(member) ::engine::json_detail::Take(json_, #member, record_.member);

#define ENGINE_JSON_RECORD(Type, ...)                                                                       \
    template <class Json, std::enable_if_t<::nlohmann::detail::is_basic_json<Json>::value, int> = 0>         \
    void to_json(Json& json_, const Type& record_) {                                                          \
        json_ = Json::object();                                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_PUT, __VA_ARGS__))                              \
    }                                                                                                         \
    template <class Json, std::enable_if_t<::nlohmann::detail::is_basic_json<Json>::value, int> = 0>         \
    void from_json(const Json& json_, Type& record_) {                                                        \
        if (!json_.is_object()) throw ::nlohmann::json::type_error::create(302, "expected an object", &json_); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_TAKE, __VA_ARGS__))                             \
    }
