#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject within its parent. Every GameObject owns one.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Reshaped();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Reshaped();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        if (!KeptSince(positionAt_)) {
            worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
            positionAt_ = clock_;
        }
        return worldPosition_;
    }
    void SetPosition(Vector3 p);
    Quaternion rotation() const {
        if (!KeptSince(rotationAt_)) {
            worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
            rotationAt_ = clock_;
        }
        return worldRotation_;
    }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        if (!KeptSince(scaleAt_)) {
            lossyScale_ = parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
            scaleAt_ = clock_;
        }
        return lossyScale_;
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDeg, bool worldSpace = false);
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Matrix4x4 localToWorldMatrix() const;

    // For figures derived from the world pose: the tick to keep one with, and whether nothing
    // from here up moved since that tick.
    static std::uint64_t Now() { return clock_; }
    bool UnmovedSince(std::uint64_t tick) const { return KeptSince(tick); }
    // Whether, since that tick, only this transform's own position moved: its rotation, scale
    // and parent, and everything above, stand.
    bool OnlyPositionMovedSince(std::uint64_t tick) const {
        return tick != kNever && shapedAt_ <= tick && (!parent_ || parent_->KeptSince(tick));
    }
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(i); }
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or by path "a/b/c" through descendants; nullptr when absent.
    Transform* Find(std::string_view path) const;
    // First descendant (depth first) with the name, at any depth.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;

private:
    friend class GameObject;
    void DetachChild(Transform* child);

    // The world pose is worked out once and kept until this transform or one above it moves.
    // Every move takes a tick of one clock; a kept figure holds while nothing from here up moved
    // after it was made. Each is computed exactly as it would be afresh, so keeping it changes
    // nothing, and a move costs the same however much hangs below.
    bool KeptSince(std::uint64_t at) const {
        if (at == kNever) return false;
        for (const Transform* t = this; t; t = t->parent_)
            if (t->movedAt_ > at) return false;
        return true;
    }
    void Moved() { movedAt_ = ++clock_; }
    // A move that is more than a change of position: rotation, scale or parent.
    void Reshaped() {
        Moved();
        shapedAt_ = movedAt_;
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::One();
    static inline std::uint64_t clock_ = 0;
    std::uint64_t movedAt_ = 0, shapedAt_ = 0;
    mutable std::uint64_t positionAt_ = kNever, rotationAt_ = kNever, scaleAt_ = kNever, matrixAt_ = kNever;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 lossyScale_{};
    mutable Matrix4x4 localToWorld_{};
};

}  // namespace engine
