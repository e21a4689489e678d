/*
 * Sets each lamp's intensity from its distance to the main camera, or to the origin without one.
 */
#include "game/ride/world/StreetLights.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace game {

void StreetLights::Update() {
    if (!engine::RenderSettings::worldSeen) return;
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 eyes = cam ? cam->transform()->position() : engine::Vector3{};
    for (const engine::Ref<engine::Light>& ref : lamps) {
        engine::Light* lamp = ref.get();
        if (!lamp) continue;
        const float d = engine::Vector3::Distance(lamp->transform()->position(), eyes);
        // At distance 26 this is 11 / 22 = 0.5; the smoothstep below also gives 0.5, so the lamp
        // shines at 0.8.
        const float near = std::clamp((kDark - d) / (kDark - kFull), 0.0f, 1.0f);
        lamp->intensity = night ? kIntensity * near * near * (3 - 2 * near) : 0.0f;
    }
}

}  // namespace game
