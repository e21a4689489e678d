#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// Base of the widgets the player operates. It takes input only while interactable here and in
// every canvas group above; it remembers whether a pointer holds it down, for the pressed look.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the graphic that shows the state; optional

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
