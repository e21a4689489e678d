#pragma once
#include <string>

#include "engine/core/Math.h"

namespace game {

enum class SunOrientation { Left = 0, Middle = 1, Right = 2 };

// One authored weather setting of a riding scene.
struct Weather {
    std::string weatherName;
    engine::Color fogColor{1, 1, 1, 1};
    engine::Color ambientColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color diffuseColor{0.5f, 0.5f, 0.5f, 1};  // tint of the affected materials
    engine::Color bottomColor{0, 0, 0, 1};            // the sky camera's background
    bool hasLensFlare = true;
    engine::Vector3 lensFlarePosition{};
    SunOrientation sunOrientation = SunOrientation::Middle;
    bool hasWeatherEffects = false;  // rain or snow may come
};

}  // namespace game
