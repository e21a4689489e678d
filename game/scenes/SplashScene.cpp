/*
 * Lays out the splash scene: a backdrop with the title, a tip card, a loading bar with status and
 * percentage, and the onboarding steps. Register stores Build under the name "Splash"; Build
 * creates the objects and wires them into one GameSplash component, which is given pointers to the
 * bar, texts, card and steps. Those have to exist before the controller is configured, hence its
 * place near the end.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LocalizedManager.h"
#include "game/scenes/AdsBuilder.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/OnboardingBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/shell/GameSplash.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

using engine::GameObject;

constexpr engine::Color kBackdrop{0.05f, 0.07f, 0.10f, 1};
constexpr engine::Color kGold{1, 0.78f, 0.16f, 1};
constexpr engine::Color kMuted{0.62f, 0.67f, 0.74f, 1};

// Where the loading screen's native ad appears: a card with a tip until the ad is shown.
constexpr engine::Vector2 kCardAt{0, -20}, kCardSize{640, 250};

// Returns the card's own object, with the stripe and the tip as its children, so that hiding it
// hides all three.
GameObject* TipCard(GameObject* canvas) {
    engine::Image* card = UiFactory::Panel("Loading", canvas, kCardAt, kCardSize, {0.11f, 0.14f, 0.19f, 1});
    card->raycastTarget = false;
    // Half the card's height less half the stripe's puts the stripe flush with the top edge: its
    // centre is at 125 - 3 = 122 and it spans 119 to 125.
    UiFactory::Panel("LoadingStripe", card->gameObject(), {0, kCardSize.y / 2 - 3}, {kCardSize.x, 6}, kGold)->raycastTarget =
        false;
    engine::Text* tip = UiFactory::Label("LoadingTip", card->gameObject(), {0, 0}, {580, 180}, 28,
                                         "Pass close to traffic for close-call points.\nChain them into combos.");
    tip->color = kMuted;
    tip->wordWrap = true;
    return card->gameObject();
}

}  // namespace

void SplashScene::Register() { engine::SceneManager::Register("Splash", [](engine::Scene& scene) { Build(scene); }); }

void SplashScene::Build(engine::Scene& scene) {
    // The ad front end, its back-ends and app-open rules start with the splash and live on.
    AdsBuilder::Build(scene);
    // Opened after the ads are built, so the batch covers the splash's own objects and not theirs.
    engine::Engine::AwakeBatch batch;
    GameObject::Create("Main Camera", &scene)->AddComponentWith<engine::Camera>([](engine::Camera& c) {
        c.clearFlags = engine::CameraClearFlags::SolidColor;  // the backdrop covers it; no sky to shade
        c.backgroundColor = kBackdrop;
    });
    LocalizedManager::Instance();

    GameObject* canvas = UiFactory::Canvas("SplashCanvas", scene, 0);
    UiFactory::Overlay("Backdrop", canvas, kBackdrop)->raycastTarget = false;
    UiFactory::Label("txtTitle", canvas, {0, 250}, {1000, 120}, 96, "LANESPLIT");
    UiFactory::Label("txtSubtitle", canvas, {0, 178}, {1000, 44}, 28, "SPLIT THE LANES. BEAT THE TRAFFIC.")->color = kMuted;
    GameObject* placeholder = TipCard(canvas);

    engine::Image* track = UiFactory::Panel("LoadingTrack", canvas, {0, -230}, {800, 18}, {0.16f, 0.19f, 0.25f, 1});
    track->raycastTarget = false;
    engine::Image* bar = UiFactory::Fill("LoadingBar", track->gameObject(), {0, 0}, {800, 18}, kGold,
                                         engine::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    engine::Text* status = UiFactory::Label("LoadingText", canvas, {0, -196}, {800, 36}, 24, GameSplash::kLoadingTexts[0]);
    status->color = kMuted;
    // The track ends at x = 400; this box runs from 405 to 515, just to the right of it.
    engine::Text* percent = UiFactory::Label("CurrentProgress", canvas, {460, -230}, {110, 36}, 24, "0%");

    GameObject* stepsRoot = UiFactory::Element("Steps", canvas, {0, 0}, {1280, 720});
    std::vector<BaseStepSplash*> steps = OnboardingBuilder::Build(stepsRoot);

    GameObject* controller = GameObject::Create("GameSplash", &scene);
    controller->AddComponentWith<GameSplash>([&](GameSplash& s) {
        s.loadingBar = bar;
        s.loadingText = status;
        s.currentProgressTxt = percent;
        s.loading = placeholder;
        s.steps = steps;
        // Given the same place and size as the tip card, so that the ad can take over its spot
        // without moving the layout.
        s.native = AdsUiBuilder::NativeAdView("NativeLoading", canvas, kCardAt, kCardSize);
    });
    LoadingScene::Create(scene, true);
}

}  // namespace game
