#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;

// The UI of one engine: its root canvases in draw order, hit testing, and the pointer events.
// Each frame, before the fixed steps, the mouse's left button and every touch become pointers:
// a press goes to the top-most raycast target under it (in draw order, later drawn is on top)
// and from there to the nearest handler on that object or above it; moves become drags once
// past `dragThreshold` pixels; a release sends pointer-up to the pressed object and a click
// when it ends over the same click handler. Tests and scripts drive the same path through
// PointerPress / PointerMove / PointerRelease and Click. A press of the mouse or a finger hides
// the keyboard focus.
class UISystem : public EngineSystem {
public:
    // The current engine's UI, created on first use; null without an engine.
    static UISystem* Current();

    float dragThreshold = 10;

    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    // Enabled root canvases, back to front (by sorting order, then by registration).
    std::vector<Canvas*> Canvases() const;
    // Every graphic to draw, back to front: canvases in order, each depth first in sibling
    // order, skipping inactive objects and disabled graphics.
    std::vector<Graphic*> DrawList() const;
    // The top-most raycast target at a screen position, or null.
    GameObject* Raycast(Vector2 screenPos) const;

    void PointerPress(int pointerId, Vector2 screenPos);
    void PointerMove(int pointerId, Vector2 screenPos);
    void PointerRelease(int pointerId, Vector2 screenPos);
    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) > 0; }
    // The object that took the press of a pointer that is down; null when it pressed nothing.
    GameObject* PressedObject(int pointerId) const;

    // Press and release at one position; returns the object whose click handler took it.
    GameObject* Click(Vector2 screenPos);
    // Clicks the centre of a shown object with that name (or path ending "Panel/Play") through
    // the same dispatch. Of several so named it picks the first a click would reach; when all are
    // covered, what covers the first takes the click. True when the click (or, for a widget that
    // takes only presses such as a slider, the press) reached the object or one of its children;
    // false (logged) when nothing so named is shown or it is covered.
    bool ClickByName(const std::string& path);
    // The shown object of that name (or path) a click by name would aim at; null when none is.
    GameObject* ClickTarget(const std::string& path) const;
    // Whether a click by name would reach that object now (shown and not covered).
    bool CanClick(const std::string& path) const;

    // Keyboard and gamepad focus, read each frame after the pointers.
    FocusNavigator& focus() { return focus_; }
    const FocusNavigator& focus() const { return focus_; }

    void BeginFrame() override;

    // Pointer ids of scripted input (touches use their finger ids, the mouse kMouse).
    static constexpr int kScriptPointer = -100;
    static constexpr int kClickPointer = -101;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press, drag, clickHandler;
        bool eligibleForClick = true;
    };
    GameObject* ClickTarget(const std::string& path, bool& reachable) const;
    void ReadMouse();
    void ReadTouches();
    void Refresh(Pointer& p);

    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Pointer> pointers_;
    Vector2 lastMouse_{};
    Ref<GameObject> lastClicked_;
    Ref<GameObject> lastPressed_;
    FocusNavigator focus_{*this};
};

}  // namespace engine
