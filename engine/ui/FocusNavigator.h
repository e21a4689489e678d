#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class FocusScope;
class Selectable;
class UISystem;

// Keyboard and gamepad focus over the UI. The arrows, Tab (Shift+Tab backwards) and the named
// buttons "UiUp", "UiDown", "UiLeft", "UiRight" (a pad's d-pad or stick) move the focus to the
// nearest reachable selectable in that direction; Return, Space or "UiSubmit" press the focused
// one with a click at its centre, through the same dispatch as a tap; Left and Right change a
// focused slider instead of moving. A held direction repeats. The focus is shown from the first
// navigation key until a pointer is pressed; when what it stood on goes away (a panel closes or
// one opens over it), it moves to the top-most scope's first selectable.
class FocusNavigator {
public:
    static constexpr const char* kUp = "UiUp";
    static constexpr const char* kDown = "UiDown";
    static constexpr const char* kLeft = "UiLeft";
    static constexpr const char* kRight = "UiRight";
    static constexpr const char* kSubmit = "UiSubmit";
    // Read by the game for going back, beside Escape.
    static constexpr const char* kCancel = "UiCancel";
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;

    explicit FocusNavigator(UISystem& ui) : ui_(ui) {}

    Selectable* focused() const;
    bool visible() const;
    // Focuses and shows the focus (null clears it).
    void Focus(Selectable* s);
    void Hide() { visible_ = false; }

    // Selectables the focus may stand on now, in reading order (top row first, left to right).
    std::vector<Selectable*> Candidates() const;
    bool IsReachable(const Selectable* s) const;
    // The nearest candidate from `from` in the direction (unit axis), or null.
    Selectable* Neighbour(const Selectable* from, Vector2 direction) const;
    // The top-most active scope (drawn last), navigable or not, that is not an overlay; null
    // when none is shown.
    FocusScope* TopScope() const;
    // The screen rectangle of the shown focus; false when none is shown.
    bool FocusRect(Rect& out) const;

    // Reads the navigation input of this frame (called by the UI system after the pointers).
    void Tick(float unscaledDeltaTime);

private:
    enum class Dir { None, Up, Down, Left, Right, Next, Previous };
    static bool Held(Dir d);
    Dir ReadDirection(float dt);
    void Move(Dir d);
    Selectable* Default() const;

    UISystem& ui_;
    Ref<Selectable> focused_;
    bool visible_ = false;
    Dir held_ = Dir::None;
    float heldFor_ = 0;
};

}  // namespace engine
