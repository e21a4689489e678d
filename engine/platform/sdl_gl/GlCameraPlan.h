#pragma once
#include <vector>

namespace engine {

class Camera;

// The cameras of a frame in drawing order, and which of them draws the sky. A camera that only
// clears to the sky, followed by one that keeps the colour and clears depth, hands its sky on:
// drawn after the next camera's opaque geometry, the sky is shaded only where nothing covers it
// instead of on every pixel first (a good share of a frame on a software rasteriser).
class GlCameraPlan {
public:
    struct Pass {
        const Camera* camera;
        bool sky;
    };
    // The screen's passes: cameras with a target texture are left to Targets.
    static std::vector<Pass> Of(const std::vector<Camera*>& cameras);
    // Cameras that draw into a texture, in their order; each draws its own sky.
    static std::vector<const Camera*> Targets(const std::vector<Camera*>& cameras);
};

}  // namespace engine
