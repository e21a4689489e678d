/*
 * Places UI objects on screen by recursing up the parent chain to a root canvas and composing
 * frames on the way back down. FrameOf does that work; sizes, screen rectangles, corners and point
 * conversion all read its result. Nothing is cached here, so each query walks the ancestors again
 * and sees the current anchors, positions and scales.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    Vector3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 a) {
    Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({a.x, a.y, p.z});
}

Vector2 RectTransform::size() const { return FrameOf(gameObject()).size; }

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::screenRect() const { return FrameOf(gameObject()).ScreenRect(); }

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::Frame::ScreenRect() const {
    if (!valid) return {};
    Vector2 w = Mul(size, scale);
    Vector2 lo = origin - Mul(pivot, w);
    Rect r{lo.x, lo.y, w.x, w.y};
    // A negative scale mirrors the rectangle; keep it well formed.
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    return r;
}

std::array<Vector2, 4> RectTransform::Frame::Corners(float degrees) const {
    const Rect r = ScreenRect();
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    auto turn = [&](Vector2 p) {
        // The rectangle is already in pixels, so turning about origin, the pivot on screen, keeps
        // that point fixed.
        const Vector2 d = p - origin;
        return Vector2{origin.x + d.x * c - d.y * s, origin.y + d.x * s + d.y * c};
    };
    return {turn({r.x, r.y}), turn({r.x + r.width, r.y}), turn({r.x + r.width, r.y + r.height}),
            turn({r.x, r.y + r.height})};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, Vector2& local) {
    Frame f = FrameOf(rt ? rt->gameObject() : nullptr);
    // A zero scale has collapsed the axis, so no division could recover a local coordinate.
    if (!f.valid || f.scale.x == 0 || f.scale.y == 0) return false;
    local = {(screen.x - f.origin.x) / f.scale.x, (screen.y - f.origin.y) / f.scale.y};
    return true;
}

Canvas* RectTransform::RootCanvasOf(const GameObject* obj) {
    // Overwritten at each canvas on the way up, so with nested canvases the topmost one wins.
    Canvas* root = nullptr;
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform::Frame RectTransform::FrameOf(const GameObject* obj) {
    Frame f;
    if (!obj) return f;
    const Transform* parent = obj->transform()->parent();
    auto* canvas = obj->GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas()) {
        float s = canvas->scaleFactor();
        f.valid = true;
        f.size = canvas->size();
        f.scale = {s, s};
        if (auto* rt = obj->GetComponent<RectTransform>()) f.pivot = rt->pivot;
        // The canvas's bottom-left corner lies at screen (0, 0), so its pivot sits at that
        // fraction of the scaled size.
        f.origin = Mul(f.pivot, f.size * s);
        return f;
    }
    // Without a root canvas above, the frame stays invalid, and ScreenRect turns that into a
    // default rectangle.
    if (!parent) return f;
    Frame p = FrameOf(parent->gameObject());
    if (!p.valid) return f;

    Vector2 aMin{0, 0}, aMax{1, 1}, sizeDelta{0, 0};
    if (auto* rt = obj->GetComponent<RectTransform>()) {
        aMin = rt->anchorMin;
        aMax = rt->anchorMax;
        sizeDelta = rt->sizeDelta;
        f.pivot = rt->pivot;
    }
    // Parent rectangle relative to the parent's pivot, in the parent's layout units.
    Vector2 pMin = Mul(p.pivot, p.size) * -1.0f;
    Vector2 anchorLo = pMin + Mul(aMin, p.size);
    Vector2 anchorHi = pMin + Mul(aMax, p.size);
    // With anchors 0 and 1 in a parent 400 wide, a sizeDelta of -20 gives 380; with equal anchors
    // the size is sizeDelta itself.
    f.size = anchorHi - anchorLo + sizeDelta;
    Vector2 reference = anchorLo + Mul(anchorHi - anchorLo, f.pivot);
    Vector3 lp = obj->transform()->localPosition();
    Vector3 ls = obj->transform()->localScale();
    Vector2 pivotInParent = reference + Vector2{lp.x, lp.y};
    // The parent's scale applies to this offset but the object's own scale does not, so scaling an
    // object leaves its pivot in place.
    f.origin = p.origin + Mul(pivotInParent, p.scale);
    f.scale = Mul(p.scale, {ls.x, ls.y});
    f.valid = true;
    return f;
}

}  // namespace engine
