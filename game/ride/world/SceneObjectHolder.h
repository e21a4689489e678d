#pragma once
#include "game/common/SingleComponent.h"

namespace engine {
class GameObject;
}

namespace game {

// The riding scene's references to its sky, sun and flare objects (set by the scene builder).
class SceneObjectHolder : public SingleComponent<SceneObjectHolder> {
public:
    engine::GameObject* skyCamera = nullptr;
    engine::GameObject* skyObject = nullptr;
    engine::GameObject* directionalLight = nullptr;
    engine::GameObject* lensFlare = nullptr;
    engine::GameObject* menuSparkle = nullptr;
};

}  // namespace game
