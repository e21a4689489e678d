/*
 * Mouse, touch and scripted input all end in PointerPress, PointerMove and PointerRelease, which
 * find the objects under a position and call their handlers. A pointer has an entry in pointers_
 * from its press to its release, and moves or releases of an id without one are ignored.
 * BeginFrame polls the mouse, then the touches, then ticks the focus. Handlers may destroy objects
 * or release the pointer, so objects are held through Ref and read again after calls. Clicking by
 * name picks a target by test raycasts and then makes an ordinary click at its centre.
 */
#include <set>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Calls every live handler of type I on `g`; true when there was one.
template <class I, class F>
bool Execute(GameObject* g, F call) {
    if (!g) return false;
    bool handled = false;
    std::vector<Ref<Component>> comps;
    // The components are copied into Refs first, because a handler may add, remove or destroy
    // components while the loop runs.
    for (auto& c : g->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        // Checked just before each call, since an earlier handler may have disabled or destroyed
        // this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) {
            call(*h);
            handled = true;
        }
    }
    return handled;
}

// The object, from `g` upward, that has a live handler of type I.
template <class I>
GameObject* HandlerObject(GameObject* g) {
    // Starting at the hit object itself lets a press on a label inside a button resolve to the
    // button.
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return t->gameObject();
    return nullptr;
}

// Whether the object's name, or its path ending "Parent/Child", is `path`.
bool PathMatches(const GameObject* g, std::string_view path) {
    const Transform* t = g->transform();
    while (t) {
        // Names are matched from the end of the path upward. For "Panel/Play" the object must be
        // named "Play" and its parent "Panel"; the last part without a slash then returns true,
        // whatever lies above. Running out of parents first means no match.
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject()->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
    return false;
}

Vector2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Either object may be the ancestor: a named label counts as reached through the button around it,
// and a named panel through a button inside it. A null on either side is never related.
bool Related(const GameObject* a, const GameObject* b) {
    return a && b && (a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform()));
}

}  // namespace

void UISystem::Refresh(Pointer& p) {
    // The event data carries plain pointers, so they are renewed from the Refs before handlers see
    // them; a destroyed object then shows as null.
    p.data.pointerPress = p.press.get();
    p.data.pointerDrag = p.drag.get();
}

GameObject* UISystem::PressedObject(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.press.get();
}

void UISystem::PointerPress(int id, Vector2 pos) {
    // Scripted presses leave the keyboard focus as it is.
    if (id != kClickPointer && id != kScriptPointer) focus_.Hide();
    // An id that is already down is released at its last position first, so its old press gets its
    // pointer-up before the new one starts.
    if (IsPointerDown(id)) PointerRelease(id, pointers_[id].data.position);
    Pointer& p = pointers_[id];
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = pos;
    GameObject* hit = Raycast(pos);
    p.data.pointerCurrentRaycast = hit;
    // The object that takes the press is the down handler, or failing that the click handler.
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    p.press = press;
    if (id == kClickPointer) lastPressed_ = press;
    // The drag target is looked up apart from the press, so a button inside a scroll area can take
    // the press while the scroll area takes the drag.
    p.drag = HandlerObject<IDragHandler>(hit);
    Refresh(p);
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    if (auto it = pointers_.find(id); it == pointers_.end()) return;  // a handler released it
    Refresh(p);
    Execute<IInitializePotentialDragHandler>(
        p.drag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
}

void UISystem::PointerMove(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    // The delta must be taken before the position is overwritten.
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    p.data.pointerCurrentRaycast = Raycast(pos);
    Refresh(p);
    GameObject* drag = p.drag.get();
    if (!drag) return;
    // The distance is measured from the press position, not summed over moves. With a threshold of
    // 10 and a press at (0, 0), a move to (6, 7) is about 9.2 away and starts nothing, while (6,
    // 8) is exactly 10 and starts the drag. With useDragThreshold off, the first move starts it.
    if (!p.data.dragging &&
        (!p.data.useDragThreshold || Vector2::Distance(pos, p.data.pressPosition) >= dragThreshold)) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        p.data.dragging = true;
        // A drag taken by another object (a scroll area) cancels the press below it.
        if (GameObject* press = p.press.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.eligibleForClick = false;
            // Clearing the press keeps PointerRelease from sending this object a second
            // pointer-up.
            p.press = nullptr;
            Refresh(p);
        }
    }
    // The move that starts a drag also delivers the first OnDrag.
    if (p.data.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void UISystem::PointerRelease(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // The entry is moved out and erased before any handler runs, so handlers see the pointer as up
    // and a nested release of the same id does nothing.
    Pointer p = std::move(it->second);
    pointers_.erase(it);
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    // Looked up before the up handlers run, so a handler that hides something does not change what
    // the release was over.
    GameObject* over = Raycast(pos);
    p.data.pointerCurrentRaycast = over;
    Refresh(p);
    GameObject* press = p.press.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    Refresh(p);
    // Read again because the pointer-up handler may have destroyed the pressed object.
    press = p.press.get();
    if (press && p.eligibleForClick && HandlerObject<IPointerClickHandler>(over) == press)
        if (Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); }))
            lastClicked_ = press;
    if (p.data.dragging) Execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
}

// Of the shown objects so named, the first a click would reach; else the first, so that
// whatever covers it takes the click as a player's tap would.
GameObject* UISystem::ClickTarget(const std::string& path) const {
    bool reachable = false;
    return ClickTarget(path, reachable);
}

bool UISystem::CanClick(const std::string& path) const {
    bool reachable = false;
    // A covered object is still returned as a target, so a non-null result alone does not mean it
    // can be clicked.
    return ClickTarget(path, reachable) && reachable;
}

GameObject* UISystem::ClickTarget(const std::string& path, bool& reachable) const {
    GameObject* target = nullptr;
    reachable = false;
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* g : s->Objects()) {
            // Once a reachable match is found the remaining objects are skipped, which also keeps
            // `reachable` from being overwritten.
            if (reachable || !g->activeInHierarchy() || !PathMatches(g, path)) continue;
            Canvas* root = RectTransform::RootCanvasOf(g);
            Rect r = RectTransform::ScreenRectOf(g);
            if (!root || !root->isActiveAndEnabled() || r.width <= 0 || r.height <= 0) continue;
            // Only the centre is tested, because that is where ClickByName clicks; a cover
            // elsewhere on the object does not matter.
            GameObject* hit = Raycast(Centre(r));
            reachable = Related(HandlerObject<IPointerClickHandler>(hit), g) ||
                        Related(HandlerObject<IPointerDownHandler>(hit), g);
            // The first match is kept as a fallback and replaced only by a reachable one. With
            // matches A and B covered and C free, the target goes A, A, C; with all three covered
            // it stays A and `reachable` ends false.
            if (reachable || !target) target = g;
        }
    return target;
}

bool UISystem::ClickByName(const std::string& path) {
    GameObject* target = ClickTarget(path);
    if (!target) {
        Debug::LogWarning("ui: nothing named '" + path + "' is shown to click");
        return false;
    }
    GameObject* clicked = Click(Centre(RectTransform::ScreenRectOf(target)));
    // A slider takes the press and has no click.
    if (!clicked) clicked = lastPressed_.get();
    const bool reached = Related(clicked, target);
    if (!reached)
        Debug::LogWarning("ui: the click on '" + path + "' reached " +
                          (clicked ? "'" + clicked->name() + "'" : std::string("nothing")));
    return reached;
}

void UISystem::ReadMouse() {
    const Vector2 pos = Input::mousePosition();
    const bool held = Input::GetMouseButton(0);
    const bool down = IsPointerDown(PointerEventData::kMouse);
    if (held && !down) PointerPress(PointerEventData::kMouse, pos);
    // `down` was read before the press above, so the frame of a press sends no move. Moving before
    // the release lets a drag receive the final position.
    if (down && !(pos == lastMouse_)) PointerMove(PointerEventData::kMouse, pos);
    if (!held && down) PointerRelease(PointerEventData::kMouse, pos);
    lastMouse_ = pos;
}

void UISystem::ReadTouches() {
    std::set<int> present;
    for (const Touch& t : Input::touches()) {
        present.insert(t.fingerId);
        const bool down = IsPointerDown(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                if (!down) PointerPress(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A touch first seen in mid-gesture is treated as a new press.
                if (!down)
                    PointerPress(t.fingerId, t.position);
                else if (!(pointers_[t.fingerId].data.position == t.position))
                    PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (down) PointerRelease(t.fingerId, t.position);
                break;
        }
    }
    // A finger that vanished without an end still lets go.
    std::vector<int> lost;
    // Ids are gathered first because releasing erases from pointers_ during the walk. Negative ids
    // are skipped, so scripted pointers, which have no touch, stay down.
    for (auto& [id, p] : pointers_)
        if (id >= 0 && !present.count(id)) lost.push_back(id);
    for (int id : lost) PointerRelease(id, pointers_[id].data.position);
}

void UISystem::BeginFrame() {
    ReadMouse();
    ReadTouches();
    // Unscaled time keeps focus timing independent of the game's time scale.
    focus_.Tick(Time::unscaledDeltaTime());
}

}  // namespace engine
