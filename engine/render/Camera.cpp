#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : GameObject::FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : GameObject::FindObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Matrix4x4 Camera::FlipZ() { return Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {1, 1, -1}); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (viewOverride_) return *viewOverride_;
    const Transform* t = transform();
    Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One());
    return FlipZ() * world.InverseAffine();
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    return Matrix4x4::Perspective(fieldOfView, aspect > 0 ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

}  // namespace engine
