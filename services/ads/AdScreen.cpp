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

float AdScreen::Density() { return engine::Screen::dpi() / 160.0f; }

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
