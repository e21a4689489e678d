#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Transform;
}

namespace game {

// Turns the garage's stand slowly; a drag across the empty screen turns it by hand, and it
// goes on by itself once let go.
class MotoStand : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    engine::Transform* turntable = nullptr;
    float degreesPerSecond = 14;
    float degreesPerPixel = 0.35f;

    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    float yaw() const { return yaw_; }

private:
    void Apply();
    float yaw_ = 0;
    bool dragging_ = false;
};

}  // namespace game
