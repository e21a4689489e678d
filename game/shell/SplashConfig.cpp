/*
 * Turns the splash section of the remote configuration from JSON into SplashCustomConfigValue and
 * back. Small tables pair each enumeration member with its name, and ReadEnum and WriteEnum do all
 * enumeration conversion through them. The converters below hook those two into the JSON library,
 * the record lists name the fields of each struct, and FromJson and ToJson run the whole chain. A
 * new enumeration member needs a table row, and a new field a place in its record list, or the
 * JSON side does not know it.
 */
#include "game/shell/SplashConfig.h"

#include <utility>

#include "engine/data/JsonUtility.h"

namespace game {

namespace {

template <class E>
using Names = std::initializer_list<std::pair<E, const char*>>;

// Accepts a member by exact name or by number: for SplashType both "Intro" and 2 give Intro.
// Anything else throws and leaves value untouched, such as "intro", 7, 2.0 (not an integer in
// JSON) or null.
template <class E, class Json>
void ReadEnum(const Json& json, E& value, Names<E> names) {
    if (json.is_string()) {
        for (const auto& [member, name] : names)
            if (json.template get<std::string>() == name) {
                value = member;
                return;
            }
    } else if (json.is_number_integer()) {
        // Compared as long long, so a number outside the table is never cast to the enumeration.
        const long long n = json.template get<long long>();
        for (const auto& [member, name] : names)
            if (static_cast<long long>(member) == n) {
                value = member;
                return;
            }
    }
    throw nlohmann::json::type_error::create(302, "not a member of the enumeration", &json);
}

// Writes the name, not the number, which ReadEnum takes back. A value without a table row leaves
// json as it was, so a fresh one stays null, and ReadEnum refuses null.
template <class E, class Json>
void WriteEnum(Json& json, E value, Names<E> names) {
    for (const auto& [member, name] : names)
        if (member == value) json = name;
}

// The arrays behind these namespace-level lists live as long as the program, so handing a list to
// ReadEnum or WriteEnum by value copies just a small view of them.
const Names<SplashType> kSplashTypes{{SplashType::AgeLeft, "AgeLeft"},
                                     {SplashType::AgeRight, "AgeRight"},
                                     {SplashType::Intro, "Intro"},
                                     {SplashType::Language, "Language"},
                                     {SplashType::Reward, "Reward"}};
const Names<AdFormatType> kAdFormats{{AdFormatType::Native, "Native"},
                                     {AdFormatType::MREC, "MREC"},
                                     {AdFormatType::Inter, "Inter"},
                                     {AdFormatType::Banner, "Banner"},
                                     {AdFormatType::AppOpen, "AppOpen"}};
const Names<AgeNextType> kNextTypes{{AgeNextType::AnyClick, "AnyClick"}, {AgeNextType::ClickPolicy, "ClickPolicy"}};
using BT = ButtonCustom::ButtonType;
const Names<BT> kButtonTypes{{BT::ScreenButton, "ScreenButton"}, {BT::TextOnly, "TextOnly"}, {BT::WithImage, "WithImage"}};
using BP = ButtonCustom::ButtonPosition;
const Names<BP> kButtonPositions{{BP::Center, "Center"},           {BP::TopRight, "TopRight"},
                                 {BP::TopLeft, "TopLeft"},         {BP::BottomRight, "BottomRight"},
                                 {BP::BottomLeft, "BottomLeft"},   {BP::Bottom, "Bottom"}};

}  // namespace

// The library finds these functions through the namespace of the enumeration. Without them it
// would treat an enumeration as its plain integer: names would be refused and numbers outside the
// table let in.
#define SPLASH_ENUM_JSON(Type, names)                                                          \
    template <class Json>                                                                      \
    void from_json(const Json& json, Type& value) {                                           \
        ReadEnum(json, value, names);                                                          \
    }                                                                                          \
    template <class Json>                                                                      \
    void to_json(Json& json, const Type& value) {                                             \
        WriteEnum(json, value, names);                                                         \
    }
SPLASH_ENUM_JSON(SplashType, kSplashTypes)
SPLASH_ENUM_JSON(AdFormatType, kAdFormats)
SPLASH_ENUM_JSON(AgeNextType, kNextTypes)
#undef SPLASH_ENUM_JSON

}  // namespace game

// The button enumerations are members of ButtonCustom, so their converters go where lookup finds them.
namespace nlohmann {
// These specialisations have to stand before the first code that converts a record holding a
// button enumeration, which is why namespace game is closed here and opened again for the records
// below.
template <>
struct adl_serializer<game::ButtonCustom::ButtonType> {
    template <class Json>
    static void from_json(const Json& json, game::ButtonCustom::ButtonType& value) {
        game::ReadEnum(json, value, game::kButtonTypes);
    }
    template <class Json>
    static void to_json(Json& json, const game::ButtonCustom::ButtonType& value) {
        game::WriteEnum(json, value, game::kButtonTypes);
    }
};
template <>
struct adl_serializer<game::ButtonCustom::ButtonPosition> {
    template <class Json>
    static void from_json(const Json& json, game::ButtonCustom::ButtonPosition& value) {
        game::ReadEnum(json, value, game::kButtonPositions);
    }
    template <class Json>
    static void to_json(Json& json, const game::ButtonCustom::ButtonPosition& value) {
        game::WriteEnum(json, value, game::kButtonPositions);
    }
};
}  // namespace nlohmann

namespace game {

// SplashBaseConfig has no list of its own, so adsType, buttonType and buttonPos are repeated for
// each struct derived from it. A field added to the base must go into all three lists.
ENGINE_JSON_RECORD(SplashConfig, type)
ENGINE_JSON_RECORD(SelectLanguageConfig, adsType, buttonType, buttonPos)
ENGINE_JSON_RECORD(SelectAgeConfig, adsType, buttonType, buttonPos, nextTime, textValue, buttonColor, textColor,
                   delayShowButtonTime, nextType)
ENGINE_JSON_RECORD(IntroConfig, adsType, buttonType, buttonPos, delayShowButtonTime, tutorialCount, isAutoNext,
                   isShowNativeFull, delayShowClose, nextTime, textValue, buttonColor, textColor)
ENGINE_JSON_RECORD(SplashCustomConfigValue, loadIntro, testSegment, interComplete, timeoutMin, timeoutMax, splashConfigs,
                   selectAgeConfig, introConfig, selectLanguageConfig)

std::optional<SplashCustomConfigValue> SplashCustomConfigValue::FromJson(const nlohmann::json& json) {
    // Starts from the defaults of the struct, which is what a missing key falls back to. On
    // failure this local may be half filled, and it is dropped rather than returned.
    SplashCustomConfigValue value;
    if (!engine::JsonUtility::FromJsonOverwrite(json, value)) return std::nullopt;
    return value;
}

// Parentheses matter: with braces the library may take the value for a list and wrap it in a
// one-element array.
nlohmann::json SplashCustomConfigValue::ToJson() const { return nlohmann::json(*this); }

}  // namespace game
