/*
 * Builds a screen for trying the ad formats by hand. Build makes the canvas, gives AdsTestPanel
 * the status and revenue labels it keeps, then adds buttons whose listeners call the ad classes
 * directly, without going through the panel. The native view is created after the panel and
 * assigned to it separately.
 */
#include "game/scenes/AdsTestScene.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsTestPanel.h"
#include "game/ads/CallAdsManager.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

using engine::GameObject;

const engine::Color kButton{0.25f, 0.3f, 0.4f, 1};

// Makes a caption and a status text on one line; only the status is returned, for the panel to
// keep. The format text also becomes part of both object names, so it has to differ per row to
// keep them distinct.
engine::Text* StatusRow(GameObject* canvas, const char* format, float y) {
    UiFactory::Label(std::string("lbl") + format, canvas, {-520, y}, {120, 34}, 22, format)->alignment =
        engine::TextAlignment::MiddleLeft;
    engine::Text* status = UiFactory::Label(std::string("txtStatus") + format, canvas, {-150, y}, {600, 34}, 18, "-");
    status->alignment = engine::TextAlignment::MiddleLeft;
    return status;
}

void Action(GameObject* canvas, const char* name, const char* caption, float y, std::function<void()> act) {
    UiFactory::Button(name, canvas, {-470, y}, {220, 56}, kButton, caption)->onClick.AddListener(std::move(act));
}

}  // namespace

void AdsTestScene::Register() { engine::SceneManager::Register("AdsTest", [](engine::Scene& s) { Build(s); }); }

void AdsTestScene::Build(engine::Scene& scene) {
    engine::Engine::AwakeBatch batch;
    GameObject* canvas = UiFactory::Canvas("AdsTestCanvas", scene, 0);
    // The backdrop takes no pointer hits, so it cannot swallow a press meant for a button.
    UiFactory::Overlay("AdsTestBackdrop", canvas, {0.1f, 0.11f, 0.14f, 1})->raycastTarget = false;
    UiFactory::Label("txtAdsTestTitle", canvas, {0, 320}, {1000, 56}, 40, "AD FORMATS");
    auto* panel = canvas->AddComponentWith<AdsTestPanel>([&](AdsTestPanel& p) {
        // Rows are 35 apart and 34 high, which leaves a gap of 1 between them.
        p.txtFA = StatusRow(canvas, "FA", 250);
        p.txtRW = StatusRow(canvas, "RW", 215);
        p.txtAO = StatusRow(canvas, "AO", 180);
        p.txtBN = StatusRow(canvas, "BN", 145);
        p.txtMREC = StatusRow(canvas, "MREC", 110);
        p.txtRevenue = UiFactory::Label("txtRevenue", canvas, {-150, 70}, {600, 34}, 20, "");
        p.txtRevenue->alignment = engine::TextAlignment::MiddleLeft;
    });
    Action(canvas, "btnTestInterstitial", "Interstitial", 0,
           [] { AdsManager::ShowInterstitial(AdsManager::kBreakAdsPos, {}); });
    Action(canvas, "btnTestRewarded", "Rewarded", -70, [] { CallAdsManager::ShowRewardVideo("test", {}); });
    Action(canvas, "btnTestBanner", "Banner", -140, [] { AdsManager::ShowBanner(); });
    engine::Image* mrecArea = UiFactory::Panel("MrecArea", canvas, {-150, -160}, {300, 250}, {0, 0, 0, 0.35f});
    // Captures the pointer by value because the listener runs after Build has returned; the area
    // must live as long as the button can be pressed.
    Action(canvas, "btnTestMrec", "Rectangle", -210, [mrecArea] {
        CallAdsManager::ShowMRECApplovin(mrecArea->rectTransform(), nullptr, "test");
    });
    panel->native = AdsUiBuilder::NativeAdView("NativeTestView", canvas, {330, -20}, {520, 440});
    AdsUiBuilder::RewardNotReadyPopup(canvas);
    LoadingScene::Create(scene, false);
}

}  // namespace game
