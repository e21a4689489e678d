#include "engine/core/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
        shiftedOnly_ = true;
        parents_ = 0;
        parentShifts_ = 0;
        for (const Transform* p = t->parent(); p; p = p->parent()) {
            const Quaternion q = p->localRotation();
            const Vector3 s = p->localScale();
            shiftedOnly_ = shiftedOnly_ && q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && s.x == 1 && s.y == 1 && s.z == 1;
            ++parents_;
            parentShifts_ += std::fabs(static_cast<double>(p->localPosition().z));
        }
    }
    // As TransformPoint(center), its first step kept.
    Vector3 c = offset_ + t->localPosition();
    if (const Transform* p = t->parent()) c = p->TransformPoint(c);
    bounds_ = {c - half_, c + half_};
    boundsAt_ = Transform::Now();
    boundsCenter_ = center;
    boundsSize_ = size;
    boundsZ_ = t->localPosition().z;
    return bounds_;
}

bool Collider::MayReachZ(float lo, float hi) const {
    const Transform* t = transform();
    if (!shiftedOnly_ || std::memcmp(&center, &boundsCenter_, sizeof center) != 0 ||
        std::memcmp(&size, &boundsSize_, sizeof size) != 0 || !t->OnlyPositionMovedSince(boundsAt_))
        return true;
    // The bounds are then the object's z, its box's offset and every parent's shift added up and
    // the half size taken off and on: the box has moved by the object's move, give or take one
    // rounding (a part in 2^24 of the figures added) per step, here allowed for eight times over.
    const double z = t->localPosition().z, moved = z - static_cast<double>(boundsZ_);
    const double slack = 1e-6 * (parents_ + 2) *
                         (std::fabs(offset_.z) + std::fabs(z) + std::fabs(boundsZ_) + parentShifts_ + half_.z);
    const double nearEnd = bounds_.min.z + moved - slack, farEnd = bounds_.max.z + moved + slack;
    if (!std::isfinite(nearEnd) || !std::isfinite(farEnd)) return true;
    return nearEnd <= hi && farEnd >= lo;
}

namespace {
std::vector<const Rigidbody*>& Bodies() {
    static std::vector<const Rigidbody*> all;
    return all;
}
}  // namespace

Rigidbody::Rigidbody() { Bodies().push_back(this); }

Rigidbody::~Rigidbody() { std::erase(Bodies(), this); }

bool Rigidbody::AnyOn(const GameObject* g) {
    return std::any_of(Bodies().begin(), Bodies().end(), [g](const Rigidbody* rb) { return rb->gameObject() == g; });
}

Rigidbody* Collider::attachedRigidbody() const {
    // As GetComponentInParent<Rigidbody>, asking only the objects that hold a body.
    for (Transform* t = transform(); t; t = t->parent())
        if (Rigidbody::AnyOn(t->gameObject()))
            if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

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
