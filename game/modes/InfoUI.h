#pragma once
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
    engine::GameObject* timeLeftElement = nullptr;  // the time is written only while it shows
    MotorMover* motorMover = nullptr;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
