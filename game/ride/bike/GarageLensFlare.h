#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LensFlare.h"

namespace game {

// A bike lens flare in the garage view that dims as the garage camera moves away from its
// pivot, out to nothing at sqrt(70 x its start brightness). Each kind (front, rear) has its
// own pivot; the garage camera controller sets both statics.
template <class Kind>
class GarageLensFlare : public engine::Component {
public:
    engine::LensFlare* lf = nullptr;
    float sb = 0;  // brightness at start
    float distance = 0;
    static inline engine::Ref<engine::GameObject> pivot;
    static inline engine::Ref<engine::GameObject> camera;

    void Start() override {
        lf = GetComponent<engine::LensFlare>();
        if (lf) sb = lf->brightness;
    }
    void Update() override {
        if (!lf || !pivot || !camera) return;
        distance = engine::Vector3::Distance(camera->transform()->position(), pivot->transform()->position());
        lf->brightness = std::clamp(sb - distance * distance / 70, 0.0f, sb);
    }
};

}  // namespace game
