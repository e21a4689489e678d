#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/ButtonCustom.h"

namespace game {

enum class SplashType { AgeLeft = 0, AgeRight = 1, Intro = 2, Language = 3, Reward = 4 };
enum class AdFormatType { Native = 0, MREC = 1, Inter = 2, Banner = 3, AppOpen = 4 };
// How the age step reveals its next button (StepSelectAge::NextType).
enum class AgeNextType { AnyClick = 0, ClickPolicy = 1 };

struct SplashConfig {
    SplashType type = SplashType::AgeLeft;
};

struct SplashBaseConfig {
    AdFormatType adsType = AdFormatType::Native;
    ButtonCustom::ButtonType buttonType = ButtonCustom::ButtonType::ScreenButton;
    ButtonCustom::ButtonPosition buttonPos = ButtonCustom::ButtonPosition::Center;
};

struct SelectLanguageConfig : SplashBaseConfig {};

struct SelectAgeConfig : SplashBaseConfig {
    int nextTime = 0;
    std::string textValue, buttonColor, textColor;
    int delayShowButtonTime = 0;
    AgeNextType nextType = AgeNextType::AnyClick;
};

struct IntroConfig : SplashBaseConfig {
    int delayShowButtonTime = 0;
    int tutorialCount = 0;
    bool isAutoNext = false;
    bool isShowNativeFull = false;
    int delayShowClose = 0;
    int nextTime = 0;
    std::string textValue, buttonColor, textColor;
};

// The "Splash" section of the custom remote configuration. A missing key keeps its default;
// enumerations are read from their member name or their number.
struct SplashCustomConfigValue {
    bool loadIntro = false;
    int testSegment = 0;
    bool interComplete = false;
    int timeoutMin = 0;
    int timeoutMax = 0;
    std::vector<SplashConfig> splashConfigs;
    SelectAgeConfig selectAgeConfig;
    IntroConfig introConfig;
    SelectLanguageConfig selectLanguageConfig;

    // Nothing when the value is not an object or a key holds the wrong type or an unknown member name.
    static std::optional<SplashCustomConfigValue> FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

}  // namespace game
