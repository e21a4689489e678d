#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MotorMover;

// The live numbers of the HUD: score, distance, speed, gear, time left and the rev gauge.
class InfoUI : public engine::Component {
public:
    engine::Text* txtScore = nullptr;
    engine::Text* txtDistance = nullptr;
    engine::Text* txtSpeed = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtGear = nullptr;
    engine::Image* imgSpeed = nullptr;
    // The captions under distance and speed (dictionary keys), written in the chosen language
    // with the unit in use.
    engine::Text* lblDistance = nullptr;
    engine::Text* lblSpeed = nullptr;
    std::string captionDistance = "Distance", captionSpeed = "Speed";
    engine::GameObject* timeLeftElement = nullptr;  // the time is written only while it shows
    MotorMover* motorMover = nullptr;

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void WriteUnits(bool mph);
    int unitsShown_ = -1;  // the unit the captions show: 0 km, 1 miles, -1 none yet
    int languageListener_ = -1;
};

}  // namespace game
