#include "engine/core/Collider.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Collider::Bounds Collider::bounds() const {
    Transform* t = transform();
    // Bit for bit: a box that only changed the sign of a zero is worked out again.
    const bool sameBox = std::memcmp(&center, &boundsCenter_, sizeof center) == 0 &&
                         std::memcmp(&size, &boundsSize_, sizeof size) == 0;
    if (sameBox && t->UnmovedSince(boundsAt_)) return bounds_;
    if (!sameBox || !t->OnlyPositionMovedSince(boundsAt_)) {
        const Vector3 s = t->lossyScale();
        half_ = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
        offset_ = t->localRotation() * Vector3::Scale(center, t->localScale());
    }
    // As TransformPoint(center), its first step kept.
    Vector3 c = offset_ + t->localPosition();
    if (const Transform* p = t->parent()) c = p->TransformPoint(c);
    bounds_ = {c - half_, c + half_};
    boundsAt_ = Transform::Now();
    boundsCenter_ = center;
    boundsSize_ = size;
    return bounds_;
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint) {
    float dt = Time::fixedDeltaTime();
    float m = mass > 1e-6f ? mass : 1e-6f;
    velocity += force * (dt / m);
    Vector3 torque = Vector3::Cross(worldPoint - transform()->position(), force);
    float inertia = 0.4f * m * 0.25f;
    angularVelocity += torque * (dt / inertia * kRad2Deg);
}

void Rigidbody::FixedUpdate() {
    if (isKinematic) return;
    float dt = Time::fixedDeltaTime();
    if (useGravity) velocity.y -= 9.81f * dt;
    velocity *= std::max(0.0f, 1.0f - drag * dt);
    angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);
    Transform* t = transform();
    t->SetPosition(t->position() + velocity * dt);
    if (angularVelocity.SqrMagnitude() > 0) t->Rotate(angularVelocity * dt, true);
}

}  // namespace engine
