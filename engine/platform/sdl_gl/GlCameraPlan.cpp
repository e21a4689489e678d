#include "engine/platform/sdl_gl/GlCameraPlan.h"

#include "engine/render/Camera.h"

namespace engine {

std::vector<const Camera*> GlCameraPlan::Targets(const std::vector<Camera*>& cameras) {
    std::vector<const Camera*> targets;
    for (const Camera* cam : cameras)
        if (cam->targetTexture) targets.push_back(cam);
    return targets;
}

std::vector<GlCameraPlan::Pass> GlCameraPlan::Of(const std::vector<Camera*>& all) {
    std::vector<Camera*> cameras;
    for (Camera* cam : all)
        if (!cam->targetTexture) cameras.push_back(cam);
    std::vector<Pass> passes;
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
    return passes;
}

}  // namespace engine
