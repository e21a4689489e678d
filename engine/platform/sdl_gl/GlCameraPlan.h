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
    // The screen's passes; cameras that draw into a texture have none (the renderer draws them first).
    static std::vector<Pass> Of(const std::vector<Camera*>& cameras);
    // The same into `passes`, whose memory is kept from frame to frame.
    static void Of(const std::vector<Camera*>& cameras, std::vector<Pass>& passes);
};

}  // namespace engine
