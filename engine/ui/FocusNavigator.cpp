/*
 * Keeps a UI focus and drives it from keys and named buttons. Each Tick reads at most one
 * direction, then shows the focus, steps a slider, moves or clicks. Move and Default choose among
 * the selectables that IsReachable confirms with a raycast at that moment, so the choice follows
 * the current layout. The focus and the key-repeat timer are the state carried from one tick to
 * the next.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

Vector2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Disabled scopes are passed over, so the next enabled one above decides.
FocusScope* NearestScope(GameObject* g) {
    for (Transform* t = g->transform(); t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponent<FocusScope>(); s && s->enabled()) return s;
    return nullptr;
}

template <class F>
void Walk(GameObject* g, F& visit) {
    // An inactive object cuts off its whole subtree. Parents are visited before their children, an
    // order TopScope depends on.
    if (!g->activeInHierarchy()) return;
    visit(g);
    for (Transform* c : g->transform()->children()) Walk(c->gameObject(), visit);
}

// Reading order: rows from the top, each left to right. An element joins the row of the first
// element it sits beside (its centre within that one's height), so a short toggle next to a tall
// card reads in the card's row.
void SortReadingOrder(std::vector<Selectable*>& list) {
    auto rect = [](const Selectable* s) { return RectTransform::ScreenRectOf(s->gameObject()); };
    // Screen y grows upward, so this puts the highest top edge first, and each row below starts
    // with its highest element.
    std::stable_sort(list.begin(), list.end(), [&](const Selectable* a, const Selectable* b) {
        return rect(a).y + rect(a).height > rect(b).y + rect(b).height;
    });
    std::vector<std::vector<Selectable*>> rows;
    for (Selectable* s : list) {
        const float centre = Centre(rect(s)).y;
        if (!rows.empty()) {
            const Rect first = rect(rows.back().front());
            // A first element spanning y 100 to 300 takes in one centred at 250, while one centred
            // at 80 opens a new row. Comparing with the row's first element, not its latest, keeps
            // a row from drifting downward.
            if (centre >= first.y && centre <= first.y + first.height) {
                rows.back().push_back(s);
                continue;
            }
        }
        rows.push_back({s});
    }
    list.clear();
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [&](const Selectable* a, const Selectable* b) { return rect(a).x < rect(b).x; });
        list.insert(list.end(), row.begin(), row.end());
    }
}

}  // namespace

Selectable* FocusNavigator::focused() const { return focused_.get(); }
bool FocusNavigator::visible() const { return visible_ && focused_; }

void FocusNavigator::Focus(Selectable* s) {
    focused_ = s;
    visible_ = s != nullptr;
}

bool FocusNavigator::IsReachable(const Selectable* s) const {
    if (!s || !s->IsInteractable()) return false;
    FocusScope* scope = NearestScope(s->gameObject());
    if (!scope || !scope->navigable) return false;
    Rect r = RectTransform::ScreenRectOf(s->gameObject());
    if (r.width <= 0 || r.height <= 0) return false;
    // This is the same point Tick clicks on submit. A hit on a child, such as a label, counts, but
    // anything covering the centre rules the selectable out even if its edges still show.
    GameObject* hit = ui_.Raycast(Centre(r));
    return hit && hit->transform()->IsChildOf(s->transform());
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> out;
    auto visit = [&](GameObject* g) {
        for (Selectable* s : g->GetComponents<Selectable>())
            if (IsReachable(s)) out.push_back(s);
    };
    for (Canvas* c : ui_.Canvases()) Walk(c->gameObject(), visit);
    SortReadingOrder(out);
    return out;
}

FocusScope* FocusNavigator::TopScope() const {
    FocusScope* top = nullptr;
    auto visit = [&](GameObject* g) {
        // Each match replaces the last, so a nested scope beats the one around it and a later
        // canvas beats an earlier one. This relies on Canvases() listing the lower canvases first.
        if (auto* s = g->GetComponent<FocusScope>(); s && s->enabled() && !s->overlay) top = s;
    };
    for (Canvas* c : ui_.Canvases()) Walk(c->gameObject(), visit);
    return top;
}

Selectable* FocusNavigator::Neighbour(const Selectable* from, Vector2 direction) const {
    const Vector2 c = Centre(RectTransform::ScreenRectOf(from->gameObject()));
    Selectable* best = nullptr;
    float bestScore = 0;
    const Rect r = RectTransform::ScreenRectOf(from->gameObject());
    const bool vertical = direction.y != 0;
    for (Selectable* s : Candidates()) {
        if (s == from) continue;
        const Rect o = RectTransform::ScreenRectOf(s->gameObject());
        const Vector2 v = Centre(o) - c;
        const float along = v.x * direction.x + v.y * direction.y;
        // Drops whatever is level with or behind the starting centre, leaving at least a pixel of
        // progress.
        if (along <= 1) continue;
        // How far it lies beside the way: nothing while the two overlap across it. That distance
        // counts double, so the focus keeps to its row or column; centres break ties.
        const float lo = vertical ? std::max(r.x, o.x) : std::max(r.y, o.y);
        const float hi = vertical ? std::min(r.x + r.width, o.x + o.width) : std::min(r.y + r.height, o.y + o.height);
        const float gap = std::max(0.0f, lo - hi);
        // Going right from a box at x 0 to 100, y 0 to 40: a box at x 200 to 300 in the same row
        // scores 200. One at x 110 to 210, y 100 to 140 is nearer, but scores 110 + 2 * 60 + 1 =
        // 231 and loses.
        const float score = along + 2 * gap + 0.01f * std::fabs(vertical ? v.x : v.y);
        if (!best || score < bestScore) best = s, bestScore = score;
    }
    return best;
}

Selectable* FocusNavigator::Default() const {
    const std::vector<Selectable*> all = Candidates();
    FocusScope* top = TopScope();
    // The scope's own choice comes first, then the first candidate in reading order under that
    // scope, then any candidate at all, such as one in an overlay bar.
    if (top && top->firstSelected && IsReachable(top->firstSelected.get())) return top->firstSelected.get();
    for (Selectable* s : all)
        if (top && s->transform()->IsChildOf(top->transform())) return s;
    return all.empty() ? nullptr : all.front();
}

bool FocusNavigator::FocusRect(Rect& out) const {
    if (!visible()) return false;
    out = RectTransform::ScreenRectOf(focused_->gameObject());
    return out.width > 0 && out.height > 0;
}

bool FocusNavigator::Held(Dir d) {
    switch (d) {
        case Dir::Up: return Input::GetKey(KeyCode::UpArrow) || Input::GetButton(kUp);
        case Dir::Down: return Input::GetKey(KeyCode::DownArrow) || Input::GetButton(kDown);
        case Dir::Left: return Input::GetKey(KeyCode::LeftArrow) || Input::GetButton(kLeft);
        case Dir::Right: return Input::GetKey(KeyCode::RightArrow) || Input::GetButton(kRight);
        case Dir::Next:
        case Dir::Previous: return Input::GetKey(KeyCode::Tab);
        case Dir::None: break;
    }
    return false;
}

FocusNavigator::Dir FocusNavigator::ReadDirection(float dt) {
    Dir pressed = Dir::None;
    if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetButtonDown(kUp)) pressed = Dir::Up;
    else if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetButtonDown(kDown)) pressed = Dir::Down;
    else if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetButtonDown(kLeft)) pressed = Dir::Left;
    else if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetButtonDown(kRight)) pressed = Dir::Right;
    else if (Input::GetKeyDown(KeyCode::Tab))
        pressed = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ? Dir::Previous : Dir::Next;
    // A fresh press acts at once and restarts the delay. It also replaces the held direction, so
    // an older key still down does not resume when the newer one is released.
    if (pressed != Dir::None) {
        held_ = pressed;
        heldFor_ = 0;
        return pressed;
    }
    if (!Held(held_)) {
        held_ = Dir::None;
        return Dir::None;
    }
    heldFor_ += dt;
    if (heldFor_ < kRepeatDelay) return Dir::None;
    // Rewinds to 0.28 rather than zero, so the first repeat comes after 0.4 seconds and later ones
    // 0.12 apart. Any excess time is dropped, which limits a slow frame to one step.
    heldFor_ = kRepeatDelay - kRepeatInterval;
    return held_;
}

// The arrow directions need a non-null focus, because Neighbour dereferences it; Tick checks that
// before calling.
void FocusNavigator::Move(Dir d) {
    Selectable* from = focused_.get();
    Selectable* to = nullptr;
    if (d == Dir::Next || d == Dir::Previous) {
        const std::vector<Selectable*> all = Candidates();
        // An empty list would make the modulo below divide by zero.
        if (all.empty()) return;
        const auto at = std::find(all.begin(), all.end(), from);
        const long n = static_cast<long>(all.size());
        const long i = at == all.end() ? -1 : at - all.begin();
        // Adding n keeps the index non-negative, since the C++ remainder takes the sign of its
        // left side: with five entries, Previous from 0 gives -1, then 4.
        to = all[static_cast<size_t>(((d == Dir::Next ? i + 1 : i - 1) % n + n) % n)];
    } else {
        const Vector2 axis = d == Dir::Up ? Vector2{0, 1} : d == Dir::Down ? Vector2{0, -1} : d == Dir::Left ? Vector2{-1, 0} : Vector2{1, 0};
        to = Neighbour(from, axis);
    }
    if (to) focused_ = to;
}

void FocusNavigator::Tick(float dt) {
    // Read before any early return, so the repeat timer advances on every tick.
    const Dir d = ReadDirection(dt);
    const bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
                        Input::GetButtonDown(kSubmit);
    Selectable* f = focused_.get();
    if (d == Dir::None && !submit) {
        // Only a shown focus is moved off a lost element; a hidden one stays put so that it can
        // reappear in the same place.
        if (visible_ && !IsReachable(f)) focused_ = Default();
        return;
    }
    // The first key only shows where the focus stands.
    if (!visible_ || !IsReachable(f)) {
        focused_ = IsReachable(f) ? f : Default();
        visible_ = focused_.get() != nullptr;
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(f)) {
        const bool horizontal = slider->direction == SliderDirection::LeftToRight ||
                                slider->direction == SliderDirection::RightToLeft;
        if (horizontal && (d == Dir::Left || d == Dir::Right)) {
            float step = (slider->maxValue - slider->minValue) / 20;
            // A 0 to 1 slider moves by 0.05. With whole numbers, a 0 to 5 range gives 0.25, which
            // rounds to 0 and would never move without the minimum of 1.
            if (slider->wholeNumbers) step = std::max(1.0f, std::round(step));
            // On a right-to-left slider the test flips, so Left raises the value.
            const bool up = (d == Dir::Right) == (slider->direction == SliderDirection::LeftToRight);
            slider->SetValue(slider->value() + (up ? step : -step));
            return;
        }
        if (submit) return;  // a press at its centre would jump the value
    }
    // A direction wins over a submit in the same frame.
    if (d != Dir::None) {
        Move(d);
        return;
    }
    ui_.Click(Centre(RectTransform::ScreenRectOf(f->gameObject())));
}

}  // namespace engine
