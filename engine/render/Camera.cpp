#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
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
    aspect = aspect > 0 ? aspect : 1.0f;
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
    Matrix4x4 out;
    float h = orthographicSize > 0 ? orthographicSize : 1e-3f, n = nearClipPlane, f = farClipPlane;
    out.at(0, 0) = 1.0f / (h * aspect);
    out.at(1, 1) = 1.0f / h;
    out.at(2, 2) = 2.0f / (n - f);
    out.at(2, 3) = (f + n) / (n - f);
    return out;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Vector3 v = worldToCameraMatrix().MultiplyPoint(world);
    Matrix4x4 p = projectionMatrix(h > 0 ? w / h : 1.0f);
    float cx = p.at(0, 0) * v.x + p.at(0, 2) * v.z + p.at(0, 3);
    float cy = p.at(1, 1) * v.y + p.at(1, 2) * v.z + p.at(1, 3);
    float cw = orthographic ? 1.0f : -v.z;
    if (std::fabs(cw) < 1e-6f) cw = 1e-6f;
    return {(cx / cw * 0.5f + 0.5f) * w, (cy / cw * 0.5f + 0.5f) * h, -v.z};
}

}  // namespace engine
