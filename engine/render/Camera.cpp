/*
 * Picks the cameras that count as showing and turns a camera's transform and lens settings into
 * view and projection matrices. WorldToScreenPoint chains the two, so a view override also moves
 * the points it returns.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
bool Shows(const Camera* c) {
    const GameObject* g = c->gameObject();
    return c->enabled() && !c->IsDestroyed() && !g->IsDestroyed() && g->activeInHierarchy();
}
}  // namespace

Camera* Camera::main() {
    Camera* found = nullptr;
    Listed<Camera>::ForEach([&](Camera* c) {
        // The walk goes on after a match, so found is tested to let the first listed camera win.
        if (!found && Shows(c) && c->gameObject()->CompareTag("MainCamera")) found = c;
    });
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    Listed<Camera>::ForEach([&](Camera* c) {
        if (Shows(c)) out.push_back(c);
    });
    // Insertion sort keeps equal depths in scene order without a buffer of its own.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

// An interval of 1 or less draws every frame and never reaches the modulo, so 0 cannot divide; 2
// draws on even frame counts.
bool Camera::DrawsThisFrame() const { return frameInterval <= 1 || Time::frameCount() % frameInterval == 0; }

Matrix4x4 Camera::FlipZ() { return Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), {1, 1, -1}); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (viewOverride_) return *viewOverride_;
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view.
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
    // Depth maps near to -1 and far to 1: with n = 1 and f = 3 the two terms are -1 and -2, so
    // view z -1 gives -1 and view z -3 gives 1.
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
    // In perspective a point behind the camera has a negative divisor and still gets x and y,
    // mirrored; callers must check that the returned z is positive.
    float cw = orthographic ? 1.0f : -v.z;
    if (std::fabs(cw) < 1e-6f) cw = 1e-6f;
    return {(cx / cw * 0.5f + 0.5f) * w, (cy / cw * 0.5f + 0.5f) * h, -v.z};
}

}  // namespace engine
