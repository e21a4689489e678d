#pragma once
#include <functional>
#include <map>
#include <set>

#include "engine/core/Component.h"

namespace engine {
class EventTrigger;
class GameObject;
}  // namespace engine

namespace game {

// The riding screen's touch buttons: two steering arrows, brake, throttle and wheelie. Each
// feeds the input controller or the bike and shows its pressed look (its first child) while a
// finger or the mouse holds it; several fingers may hold the controls at once. The arrows
// show only for button steering, the on-screen handlebar only for handlebar steering; both
// follow the stored steering type and the device in hand.
class MotoControlButton : public engine::Component {
public:
    engine::EventTrigger* arrowLeft_Left = nullptr;
    engine::EventTrigger* arrowRight_Left = nullptr;
    engine::EventTrigger* brakeRight = nullptr;
    engine::EventTrigger* throttleRight = nullptr;
    engine::EventTrigger* wheelie = nullptr;
    engine::GameObject* handlebar = nullptr;  // the on-screen handlebar

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the steering control of the steering type in use and hides the other. A button a
    // finger or the mouse kept holding through a crash acts again, as a held key does.
    void ActiveButton();
    // Hides the pressed look of every button; whoever holds one must press again, or hold on
    // until the buttons come back (ActiveButton).
    void OffAllBtn();

    // Handlers available for binding to further buttons.
    void HornPointerDown();
    void HornPointerUp();
    void LookLeftPointerDown();
    void LookRightPointerDown();
    void LookLeftPointerUp();
    void LookRightPointerUp();

private:
    void Bind(engine::EventTrigger* button, std::function<void()> down, std::function<void()> up);
    // Lets go of a button that is being hidden, so its source is not left held.
    void Release(engine::EventTrigger* button);

    // Presses again the buttons still held by pointers that OffAllBtn let go of.
    void Resume();

    struct Held {
        std::set<int> pointers;
        std::set<int> suspended;  // let go of by OffAllBtn while still down
        std::function<void()> down, up;
    };
    std::map<engine::EventTrigger*, Held> held_;
    int listener_ = 0;
    bool started_ = false;
};

}  // namespace game
