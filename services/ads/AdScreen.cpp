#include "services/ads/AdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace services {

namespace {

constexpr float kStoppedTime = 0;
constexpr engine::Vector2 kLayoutSize{1280, 720};

engine::GameObject* Layer(engine::Ref<engine::GameObject>& slot, const std::string& name, int order) {
    if (engine::GameObject* live = slot.get()) return live;
    engine::GameObject* g = engine::GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>()->sortingOrder = order;
    engine::GameObject::DontDestroyOnLoad(g);
    slot = g;
    return g;
}

}  // namespace

engine::GameObject* AdScreen::ViewLayer() { return Layer(viewLayer_, "AdViewCanvas", 900); }
engine::GameObject* AdScreen::FullScreenLayer() { return Layer(fullScreenLayer_, "AdFullScreenCanvas", 1000); }

// The simulated device lays one density-independent unit out as one unit of a 1280 x 720 layout
// fitted whole into the window (as the game's own canvases are), so an ad keeps its share of the screen
// and its text stays readable whatever the window's size or the monitor's dots per inch.
float AdScreen::Density() {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return 1;
    return std::min(w / kLayoutSize.x, h / kLayoutSize.y);
}

engine::Vector2 AdScreen::AdaptiveBannerSizeDp() {
    const float width = static_cast<float>(engine::Screen::width()) / Density();
    return {width, std::clamp(std::round(width / 8), 50.0f, 60.0f)};
}

void AdScreen::Retire(engine::GameObject* view) {
    if (!view) return;
    view->SetActive(false);
    retired_.emplace_back(view);
}

void AdScreen::DestroyRetired() {
    for (auto& view : retired_)
        if (engine::GameObject* g = view.get()) engine::GameObject::Destroy(g);
    retired_.clear();
}

void AdScreen::Cover() {
    if (covers_++ > 0) return;
    savedTimeScale_ = engine::Time::timeScale();
    savedSoundPause_ = engine::AudioListener::pause;
    engine::Time::SetTimeScale(kStoppedTime);
    engine::AudioListener::pause = true;
}

void AdScreen::Uncover() {
    if (covers_ == 0 || --covers_ > 0) return;
    // What the game changed meanwhile (an app-open ad restores the time itself) stays.
    if (engine::Time::timeScale() == kStoppedTime) engine::Time::SetTimeScale(savedTimeScale_);
    engine::AudioListener::pause = savedSoundPause_;
}

}  // namespace services
