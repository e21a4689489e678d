#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One rating bar of the garage's information panel: the rating now and at full upgrade, each as
// a fill of the selected bike's full scale and as a number.
class MotoInfoItem : public engine::Component {
public:
    engine::Image* currentBar = nullptr;
    engine::Image* maxBar = nullptr;
    engine::Text* txtCurrent = nullptr;
    engine::Text* txtMax = nullptr;
    float currentLevel = 0;
    float maxLevel = 0;

    // Applied at once while the bar is shown, else when it is.
    void SetValue(float currentLevel, float maxLevel);
    void ApplyValues();
    void OnEnable() override { ApplyValues(); }
};

}  // namespace game
