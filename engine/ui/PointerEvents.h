#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One pointer (mouse button or finger) as the UI handlers see it. Positions in screen pixels,
// origin at the bottom left.
struct PointerEventData {
    int pointerId = 0;               // the finger id; kMouse for the left mouse button
    Vector2 position{};
    Vector2 delta{};                 // movement since the previous event of this pointer
    Vector2 pressPosition{};
    GameObject* pointerCurrentRaycast = nullptr;  // topmost raycast target under the pointer
    GameObject* pointerPress = nullptr;           // object that took the press
    GameObject* pointerDrag = nullptr;            // object that takes the drag
    bool dragging = false;
    bool useDragThreshold = true;    // a potential-drag handler may clear it to drag at once

    static constexpr int kMouse = -1;
};

// Interfaces a component implements to receive pointer events. The dispatcher hands each event
// to the first component implementing it on the hit object or its nearest ancestor.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
