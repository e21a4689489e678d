#pragma once

namespace engine {
class Scene;
}

namespace game {

// The ad objects that live as long as the app: the front end with both mediation back-ends, the
// app-open rules, the staged loader, the break-ad count and its popup. Built once (by the first
// scene of the app); later calls do nothing.
class AdsBuilder {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game
