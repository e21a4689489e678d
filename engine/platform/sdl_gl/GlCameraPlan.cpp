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
    bool carried = false;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& cam = *cameras[i];
        const bool ownSky = cam.clearFlags == CameraClearFlags::Skybox;
        const bool skyOnly = ownSky && cam.cullingMask == 0;
        if (skyOnly && i + 1 < cameras.size() && cameras[i + 1]->clearFlags == CameraClearFlags::Depth) {
            carried = true;
            continue;
        }
        passes.push_back({&cam, ownSky || carried});
        carried = false;
    }
}

}  // namespace engine
