/*
 * Turns world-space requests into the local position, rotation and scale a transform stores, and
 * follows parent links to go the other way. Setters end in Moved or Reshaped, whose clock tick
 * outdates kept world figures here and below without visiting children. Reparenting has to keep
 * the parent's child list and the child's parent link in agreement.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Moved();
}

// World rotation is parent times local, so the parent's inverse on the left leaves the local part.
void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    Reshaped();
}

void Transform::Translate(Vector3 d, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + d);
    else
        SetPosition(position() + rotation() * d);
}

// A world turn multiplies on the left, about the world's axes; a local one on the right, about the
// transform's own.
void Transform::Rotate(Vector3 e, bool worldSpace) {
    Quaternion r = Quaternion::Euler(e);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 f = (target - position()).Normalized();
    if (f.SqrMagnitude() < 1e-10f) return;
    Vector3 r = Vector3::Cross(up, f).Normalized();
    // Looking along up leaves the cross product near zero, so a fixed right axis stands in.
    if (r.SqrMagnitude() < 1e-10f) r = Vector3::Right();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m11 = u.y, m22 = f.z, tr = m00 + m11 + m22;
    Quaternion q;
    // The branches keep the divisor s well above zero. Facing +x with up +y gives r (0, 0, -1), u
    // (0, 1, 0), trace 1, s about 2.83 and q about (0, 0.71, 0, 0.71), a quarter turn about y.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    SetRotation(q.Normalized());
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Into each parent in turn, from here up.
    for (const Transform* t = this; t; t = t->parent_) p = t->localRotation_ * Vector3::Scale(p, t->localScale_) + t->localPosition_;
    return p;
}

// The recursion reaches the root first, then each level undoes position, rotation and scale, the
// reverse of TransformPoint. With position 1 and scale 2 on x and no rotation, 5 becomes (5 - 1) /
// 2 = 2. An axis of zero scale yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (!KeptSince(matrixAt_)) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        matrixAt_ = clock_;
    }
    return localToWorld_;
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from below this transform would close a loop, and the upward walks would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before the link changes; afterwards these would be worked out through the new parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    Reshaped();
    owner_->RefreshActive();
    GameObject::HierarchyChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // World scale 4 under parent scale 2 gives local 2; a zero parent scale cannot be divided
        // out, so the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
    }
    owner_->OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A matching child that lacks the rest of the path does not end the search: a later
        // sibling of the same name is tried too.
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the size is the last place: of three children, index 5 becomes
    // 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, const_cast<Transform*>(this));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
