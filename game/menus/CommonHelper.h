#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Show/hide and colour helpers of the onboarding screens.
class CommonHelper {
public:
    static const std::array<std::string, 7> suffixes;

    static engine::Color HexToColor(const std::string& hex);
    // A scene object, its transform or any component of it; null is ignored.
    static void ShowObject(engine::GameObject* obj);
    static void ShowObject(engine::Transform* obj);
    static void ShowObject(engine::Component* obj);
    static void HideObject(engine::GameObject* obj);
    static void HideObject(engine::Transform* obj);
    static void HideObject(engine::Component* obj);
    // Activates the element and grows it from scale 0 to 1 over `time`, in real time so it also
    // plays while the game is paused.
    static void ShowButtonTween(engine::Transform* obj, float time);
    static void ShowButtonTween(engine::Component* obj, float time);
};

}  // namespace game
