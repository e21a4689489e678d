#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Rigidbody;

// Axis-aligned box volume (rotation is ignored: the road runs along z).
// Contacts are reported for overlapping pairs where at least one collider is a trigger
// and at least one side has a Rigidbody on its object or a parent.
class Collider : public Component {
public:
    Collider() { listedWithoutHooks_ = true; }
    Vector3 center{};
    Vector3 size = Vector3::One();
    bool isTrigger = true;

    struct Bounds {
        Vector3 min, max;
        bool Intersects(const Bounds& o) const {
            return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
                   min.z <= o.max.z && max.z >= o.min.z;
        }
    };
    Bounds bounds() const;
    // False only when the box surely lies outside [lo, hi] along z now: told from the bounds last
    // worked out when only the object's position moved since and its parents only shift it (a
    // vehicle on the road), so the far ones cost no new bounds.
    bool MayReachZ(float lo, float hi) const;
    Rigidbody* attachedRigidbody() const;

private:
    // Kept while the transform stays put and the box is the same: most of the road stands still.
    mutable Bounds bounds_{};
    mutable std::uint64_t boundsAt_ = Transform::kNever;
    mutable Vector3 boundsCenter_{}, boundsSize_{};
    // Half the box and its centre turned and scaled by the transform: they stand while only the
    // transform's position moves (traffic).
    mutable Vector3 half_{}, offset_{};
    // The object's z when the bounds were worked out; whether every parent only shifts it (no
    // turn, no scale), how many there are and the size of their shifts along z.
    mutable float boundsZ_ = 0;
    mutable bool shiftedOnly_ = false;
    mutable int parents_ = 0;
    mutable double parentShifts_ = 0;
    Listed<Collider> listed_{this};
};

using BoxCollider = Collider;

// A body the physics moves; here it marks contact reporters and can fall under gravity
// (the crash camera), unless kinematic.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;
    // Whether a body (destroyed or not) sits on this object: bodies are few, so a collider finds
    // its own without searching the components of every parent.
    static bool AnyOn(const GameObject* g);

    bool isKinematic = true;
    bool useGravity = false;
    Vector3 velocity{};
    Vector3 angularVelocity{};  // degrees per second
    float drag = 0;
    float mass = 1;
    float angularDrag = 0;
    void AddForce(Vector3 impulse) { velocity += impulse; }
    // A force acting for one fixed step at a world point: off the body's centre it also sets
    // the body spinning (the body counts as a solid ball of radius 0.5).
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint);
    void FixedUpdate() override;
};

}  // namespace engine
