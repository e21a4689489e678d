#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene. Cameras render in ascending `depth`; each draws the objects whose
// layer bit is in `cullingMask` (a sky camera draws only the sky layer, the main one the rest).
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units, when orthographic
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;
    unsigned cullingMask = ~0u;
    bool wantsDepthTexture = false;
    // When set, the camera draws into this texture (at its size, before the screen's cameras)
    // instead of onto the screen; a material that shows the texture shows what it saw.
    TexturePtr targetTexture;
    // A camera with a target texture draws one frame in this many: a mirror at half the frame
    // rate reads the same and costs half as much.
    int frameInterval = 1;
    bool DrawsThisFrame() const;

    // The enabled camera tagged "MainCamera" in the loaded scenes, or null.
    static Camera* main();
    // Enabled cameras of the loaded scenes on active objects, in render order (depth ascending).
    static std::vector<Camera*> allCameras();
    // The same into `out`, whose memory is reused from frame to frame.
    static void GetAllCameras(std::vector<Camera*>& out);

    // World to view space, with view looking down −z as GL expects: Scale(1, 1, −1) × the
    // transform's world-to-local matrix, unless an override is set.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m) { viewOverride_ = m; }
    void ResetWorldToCameraMatrix() { viewOverride_.reset(); }
    bool hasViewOverride() const { return viewOverride_.has_value(); }
    Matrix4x4 projectionMatrix(float aspect) const;
    // Screen pixels (origin bottom-left, z = distance in front) of a world point, for the
    // current screen size.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    // Matrix that flips view z, used for the default view and for view overrides built by hand.
    static Matrix4x4 FlipZ();

private:
    std::optional<Matrix4x4> viewOverride_;
    Listed<Camera> listed_{this};
};

}  // namespace engine
