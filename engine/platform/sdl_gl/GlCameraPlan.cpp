/*
 * Lists the on-screen cameras in the order given and moves a sky-only camera's sky to the next one
 * where that one clears only depth.
 */
#include "engine/platform/sdl_gl/GlCameraPlan.h"

#include "engine/render/Camera.h"

namespace engine {

std::vector<GlCameraPlan::Pass> GlCameraPlan::Of(const std::vector<Camera*>& cameras) {
    std::vector<Pass> passes;
    Of(cameras, passes);
    return passes;
}

void GlCameraPlan::Of(const std::vector<Camera*>& cameras, std::vector<Pass>& passes) {
    passes.clear();
    auto onScreen = [&](std::size_t i) { return !cameras[i]->targetTexture; };
    bool carried = false;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (!onScreen(i)) continue;
        const Camera& cam = *cameras[i];
        std::size_t next = i + 1;
        while (next < cameras.size() && !onScreen(next)) ++next;
        const bool ownSky = cam.clearFlags == CameraClearFlags::Skybox;
        const bool skyOnly = ownSky && cam.cullingMask == 0;
        // The receiver is the next on-screen camera, with texture cameras skipped. Clearing only
        // depth, it cannot be sky-only itself, so it always gets a pass and uses up the carried
        // flag.
        if (skyOnly && next < cameras.size() && cameras[next]->clearFlags == CameraClearFlags::Depth) {
            carried = true;
            continue;
        }
        passes.push_back({&cam, ownSky || carried});
        carried = false;
    }
}

}  // namespace engine
