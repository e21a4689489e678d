#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace services {

// Where the simulated networks draw: two canvases in screen pixels that survive scene loads,
// views (banners, rectangles) below and full-screen ads above everything of the game. While a
// full-screen ad covers the screen the app beneath stands still, as a phone app does under an
// ad: its time stops and its sound pauses, and both come back as they were when the ad goes.
class AdScreen {
public:
    engine::GameObject* ViewLayer();
    engine::GameObject* FullScreenLayer();
    // Screen pixels per density-independent unit.
    static float Density();
    // An anchored adaptive banner: the screen's width, and a height that grows with it.
    static engine::Vector2 AdaptiveBannerSizeDp();

    void Cover();
    void Uncover();
    bool IsCovered() const { return covers_ > 0; }

    // A view that has closed goes at the start of the next frame (so the press that closed it
    // still finds what it pressed).
    void Retire(engine::GameObject* view);
    void DestroyRetired();

private:
    engine::Ref<engine::GameObject> viewLayer_, fullScreenLayer_;
    std::vector<engine::Ref<engine::GameObject>> retired_;
    int covers_ = 0;
    float savedTimeScale_ = 1;
    bool savedSoundPause_ = false;
};

}  // namespace services
