/*
 * Switches the camera component on its object on in even-numbered frames and off in odd ones.
 */
#include "game/ride/camera/RearViewCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

void RearViewCamera::Update() {
    if (auto* cam = GetComponent<engine::Camera>()) cam->SetEnabled(engine::Time::frameCount() % 2 == 0);
}

}  // namespace game
