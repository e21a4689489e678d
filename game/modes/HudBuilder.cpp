/*
 * Builds the ride's interface in code: a HUD canvas with the score, speed, controls, effects and
 * mission progress, and a second canvas for pause, continue and game over. HudBuilder::Build
 * creates the UIController first and passes it through the Build functions, which store in it, or
 * in components they hang on the canvas, the objects the ride later switches and fills. Layout and
 * most colours are fixed here, while captions and the number of floating texts come from HudData.
 * The order of creation matters, since what is made later under the same parent is drawn on top.
 */
#include "game/modes/HudBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/SettingPanel.h"
#include "game/menus/TitleController.h"
#include "game/modes/ContinuePopup.h"
#include "game/modes/GameOverPanel.h"
#include "game/modes/HudData.h"
#include "game/modes/InfoUI.h"
#include "game/modes/MissionPanel.h"
#include "game/modes/TxtEffectCombo.h"
#include "game/modes/TxtMover.h"
#include "game/modes/UIController.h"
#include "game/modes/UIMoveGroup.h"
#include "game/modes/UIMover.h"
#include "game/ride/controls/ControlsBuilder.h"
#include "game/ride/run/Utility.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/SettingPanelBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/UiIcons.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

UIMover* Mover(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Vector2 anchor, float slide) {
    GameObject* g = UiFactory::Element(name, parent, pos, size, anchor);
    auto* group = g->AddComponent<engine::CanvasGroup>();
    return g->AddComponentWith<UIMover>([&](UIMover& m) {
        m.cvg = group;
        m.slide = slide;
    });
}

// A banner takes the bottom of the window while it is up: what stands at the bottom rises above it.
float BannerRoom() { return CallAdsManager::IsBannerEnabled() ? TitleController::kBannerRoom : 0; }

const Color kDim{0, 0, 0, 0.6f};
const Color kBox{0.08f, 0.09f, 0.12f, 0.92f};
// Alpha 0: the overlay made with this colour is invisible until its alpha is raised.
const Color kCrashFlash{0.85f, 0.08f, 0.05f, 0};
const Color kGo{0.16f, 0.7f, 0.35f, 1};
const Color kStop{0.8f, 0.22f, 0.25f, 1};
const Color kNeutral{0.25f, 0.3f, 0.4f, 1};
const Color kGold{1, 0.78f, 0.2f, 1};
// The edge of the HUD's letters: white figures over a pale sky (snow, sand, noon) need it to read.
const Color kTextEdge{0, 0, 0, 0.55f};

void BuildRideGroups(UIController& ui, GameObject* root, const HudData& d) {
    auto* group = root->AddComponent<UIMoveGroup>();
    ui.uiMoveGroup = group;

    group->uiMoverInfo = Mover("InfoGroup", root, {0, -50}, {700, 90}, {0.5f, 1}, 80);
    GameObject* info = group->uiMoverInfo->gameObject();
    // Three boxes of 220 set 230 apart leave gaps of 10 and cover -340 to 340, inside the group's
    // 700.
    group->objScore = UiFactory::Element("objScore", info, {-230, 0}, {220, 80});
    group->objDistance = UiFactory::Element("objDistance", info, {0, 0}, {220, 80});
    group->objTimeLeft = UiFactory::Element("objTimeLeft", info, {230, 0}, {220, 80});
    auto* infoUI = root->AddComponent<InfoUI>();
    infoUI->txtScore = UiFactory::Label("txtScore", group->objScore, {0, -10}, {220, 50}, 36, "0");
    UiFactory::LocalizedLabel("lblScore", group->objScore, {0, 25}, {220, 24}, 18, d.captionScore);
    infoUI->txtDistance = UiFactory::Label("txtDistance", group->objDistance, {0, -10}, {220, 50}, 36, "0.00");
    infoUI->lblDistance = UiFactory::FitLabel("lblDistance", group->objDistance, {0, 25}, {220, 24}, 18, "");
    infoUI->captionDistance = d.captionDistance;
    infoUI->txtTime = UiFactory::Label("txtTime", group->objTimeLeft, {0, -10}, {220, 50}, 36, "");
    UiFactory::LocalizedLabel("lblTime", group->objTimeLeft, {0, 25}, {220, 24}, 18, d.captionTime);
    for (GameObject* g : {group->objScore, group->objTimeLeft}) g->SetActive(false);
    infoUI->timeLeftElement = group->objTimeLeft;

    // Read once while building, and applied to the speed box and both control groups, so that they
    // rise by the same amount and keep their places relative to one another.
    const float lift = BannerRoom();
    group->uiMoverSpeed = Mover("SpeedGroup", root, {-150, 110 + lift}, {240, 150}, {1, 0}, 120);
    GameObject* speed = UiFactory::Panel("SpeedBox", group->uiMoverSpeed->gameObject(), {0, 0}, {240, 150}, kBox)->gameObject();
    infoUI->txtSpeed = UiFactory::Label("txtSpeed", speed, {-20, 25}, {160, 70}, 60, "0");
    infoUI->lblSpeed = UiFactory::FitLabel("lblSpeed", speed, {-24, -18}, {150, 24}, 18, "");
    infoUI->captionSpeed = d.captionSpeed;
    infoUI->txtGear = UiFactory::Label("txtGear", speed, {85, 25}, {50, 50}, 36, "1");
    UiFactory::LocalizedLabel("lblGear", speed, {85, -18}, {62, 24}, 18, d.captionGear);
    engine::Image* rpmBack = UiFactory::Panel("rpmBack", speed, {0, -50}, {200, 14}, kNeutral);
    infoUI->imgSpeed = UiFactory::Fill("imgSpeed", rpmBack->gameObject(), {0, 0}, {200, 14}, kGold,
                                       engine::FillMethod::Horizontal);

    group->_btnPause = Mover("PauseGroup", root, {-60, -60}, {90, 90}, {1, 1}, 120);
    ui.pauseBtn = UiFactory::Button("btnPause", group->_btnPause->gameObject(), {0, 0}, {80, 80}, kNeutral, "");
    UiFactory::Picture("pauseIcon", ui.pauseBtn->gameObject(), {0, 0}, {56, 56}, UiIcons::kPause);
    ui.pauseBtn->onClick.AddListener([&ui] { ui.OnPauseButtonClicked(); });

    // The on-screen controls of the ride sit inside these two groups.
    using C = ControlsBuilder;
    // Both groups must exist before ControlsBuilder runs, as it is given them for its two sides.
    group->_bottomControlLeft =
        Mover("BottomControlLeft", root, {C::kLeftX, C::kLeftY + lift}, {C::kLeftW, C::kLeftH}, {0, 0}, 220);
    group->_bottomControlRight =
        Mover("BottomControlRight", root, {C::kRightX, C::kRightY + lift}, {C::kRightW, C::kRightH}, {1, 0}, 420);
    ui.motoControlButton = C::Build(UiFactory::Element("MotoControlButtons", root, {0, 0}, {0, 0}),
                                    group->_bottomControlLeft->gameObject(), group->_bottomControlRight->gameObject());

    // Hidden until the first countdown ends.
    for (UIMover* m : {group->uiMoverInfo, group->uiMoverSpeed, group->_btnPause}) m->gameObject()->SetActive(false);
}

void BuildEffects(UIController& ui, GameObject* root, const HudData& d) {
    // Before the effect texts, so the countdown, floating texts and banners draw over the flash.
    ui.crashFlash = UiFactory::Overlay("CrashFlash", root, kCrashFlash);
    // The flash covers the whole screen; if it took touches, it would keep them from the pause
    // button and the controls beneath it.
    ui.crashFlash->raycastTarget = false;
    ui.crashFlash->gameObject()->SetActive(false);
    auto* count = UiFactory::Element("TimerGroup", root, {0, 60}, {400, 200});
    ui.timerCvg = count->AddComponent<engine::CanvasGroup>();
    ui.txtCountTime = UiFactory::Label("txtCountTime", count, {0, 0}, {400, 200}, 120);
    ui.txtCountTime->gameObject()->SetActive(false);

    // A pool of reusable texts: they are all created here, switched off, and listed in
    // txtDeactive. With floatingTexts at 0 the pool is just empty.
    for (int i = 0; i < d.floatingTexts; ++i) {
        GameObject* g = UiFactory::Element("TxtMover" + std::to_string(i), root, {0, 0}, {300, 60});
        auto* group = g->AddComponent<engine::CanvasGroup>();
        auto* label = UiFactory::Label("txt", g, {0, 0}, {300, 60}, 40);
        // The two end points hang on the root, beside the text and not inside it, so they stay put
        // while the text moves between them.
        auto* start = GameObject::Create("startPos", root->transform());
        start->transform()->SetLocalPosition({0, d.floatingTextStartY, 0});
        auto* end = GameObject::Create("endPos", root->transform());
        end->transform()->SetLocalPosition({0, d.floatingTextEndY, 0});
        auto* mover = g->AddComponentWith<TxtMover>([&](TxtMover& m) {
            m.txt = label;
            m.cvg = group;
            m.startPos = start->transform();
            m.endPos = end->transform();
            m.authoredX = d.floatingTextX;
        });
        g->SetActive(false);
        ui.txtDeactive.push_back(mover);
    }

    auto effect = [&](const std::string& name, Vector2 pos) {
        GameObject* g = UiFactory::Element(name, root, pos, {500, 80});
        auto* label = UiFactory::Label("txt", g, {0, 0}, {500, 80}, 44);
        auto* fx = g->AddComponentWith<TxtEffectCombo>([&](TxtEffectCombo& e) { e.txt = label; });
        g->SetActive(false);
        return fx;
    };
    // Below the career's progress panel, above the road.
    ui.combo = effect("TxtCombo", {0, 105});
    ui.opposingLane = effect("TxtOpposingLane", {0, 45});

    // Both banners stand at the same place and size, so only one of them should be shown at a
    // time.
    ui.finish = UiFactory::LocalizedLabel("Finish", root, {0, 40}, {900, 160}, 96, d.bannerFinish)->gameObject();
    ui.failed = UiFactory::LocalizedLabel("Failed", root, {0, 40}, {900, 160}, 96, d.bannerFailed)->gameObject();
    ui.finish->SetActive(false);
    ui.failed->SetActive(false);
}

void BuildMissionPanel(UIController& ui, GameObject* root) {
    // The component sits on the host, and only the box inside it is switched off: the host stays
    // active while the panel is hidden, and MissionPanel with it.
    GameObject* host = UiFactory::Element("MissionPanel", root, {0, -150}, {900, 120}, {0.5f, 1});
    auto* panel = host->AddComponent<MissionPanel>();
    ui.missionPanel = panel;
    panel->panel = UiFactory::Panel("MissionPanelBox", host, {0, 0}, {900, 120}, kBox)->gameObject();
    GameObject* box = panel->panel;
    panel->titleInfo = UiFactory::Label("titleInfo", box, {0, 35}, {860, 36}, 26);
    // The text and the bar share the lower part of the box: the text area covers y -45 to 15 and
    // the track -28 to -12, so showing both would lay the bar across the text.
    panel->missionInfo = UiFactory::Element("missionInfo", box, {0, -15}, {860, 60});
    panel->missionInfoTxt = UiFactory::Label("missionInfoTxt", panel->missionInfo, {0, 0}, {860, 60}, 30);
    panel->missionProgress = UiFactory::Panel("missionProgress", box, {0, -20}, {796, 16}, kNeutral)->gameObject();
    panel->fillProgress = UiFactory::Fill("fillProgress", panel->missionProgress, {0, 0}, {796, 16}, kGo, engine::FillMethod::Horizontal);
    panel->fillProgress->SetFillAmount(0);
    // The markers belong to the track: they come and go with it.
    GameObject* track = panel->missionProgress;
    // All eight start at the middle of the track, and MissionPanel gets their rect transforms.
    // Positions on the track run from -398 to 398, half of its width of 796 either way, which is
    // why the finish marker below is at 398.
    for (int i = 0; i < 8; ++i)
        panel->missionCheckpoints.push_back(
            UiFactory::Panel("checkpoint" + std::to_string(i), track, {0, 0}, {8, 28}, kGold)->rectTransform());
    panel->missionFinishLine = UiFactory::Panel("finishMarker", track, {398, 0}, {10, 34}, Color::White())->rectTransform();
    panel->panel->SetActive(false);
}

void BuildContinuePopup(UIController& ui, GameObject* root, const HudData& d) {
    // Yes and No reach from y -100 to -20, the free try from -190 to -120, and the full box ends
    // at -200. The free try is the lowest row, so the box can be shortened when it is missing.
    engine::Image* box = UiFactory::Panel("ContinuePopup", root, {0, 0}, {620, 400}, UiFactory::kPopup);
    GameObject* g = box->gameObject();
    engine::Text* reason = UiFactory::Label("continueReasonTxt", g, {0, 140}, {580, 60}, 44);
    UiFactory::LocalizedLabel("continueQuestion", g, {0, 80}, {580, 40}, 28, d.continueQuestion);
    engine::Image* bar = UiFactory::Panel("fillTimeBack", g, {0, 30}, {520, 16}, kNeutral);
    engine::Image* fill = UiFactory::Fill("fillTime", bar->gameObject(), {0, 0}, {520, 16}, kGold, engine::FillMethod::Horizontal);
    engine::Button* yes = UiFactory::MenuButton("btnYes", g, {-150, -60}, {240, 80}, kGo, d.buttonYes);
    // The price in gold: the figure, then the gold icon.
    engine::Text* price = UiFactory::Label("continuePriceTxt", yes->gameObject(), {66, -26}, {52, 28}, 22);
    // Right-aligned, the figure ends at x 92 whatever its length, next to the icon, which begins
    // at 93; a longer price grows to the left.
    price->alignment = engine::TextAlignment::MiddleRight;
    UiFactory::Picture("continuePriceIcon", yes->gameObject(), {104, -26}, {22, 22}, UiIcons::kGold);
    engine::Button* no = UiFactory::MenuButton("btnNo", g, {150, -60}, {240, 80}, kStop, d.buttonNo);
    engine::Button* free = UiFactory::MenuButton("btnFree", g, {0, -155}, {300, 70}, kNeutral, d.buttonFree);
    AdsUiBuilder::FollowRewardReadiness(free);
    g->AddComponentWith<engine::FocusScope>([&](engine::FocusScope& s) {
        s.screenName = "Continue";
        s.firstSelected = yes;
    });
    ui.continuePopup = g->AddComponentWith<ContinuePopup>([&](ContinuePopup& p) {
        p.yesBtn = yes;
        p.noBtn = no;
        p.freeBtn = free;
        p.continueReasonTxt = reason;
        p.continuePriceTxt = price;
        p.fillTime = fill;
        p.freeRow = 70;  // the free try's row under Yes and No
    });
    g->SetActive(false);
}

void BuildGameOverPanel(UIController& ui, GameObject* root, const HudData& d) {
    // With medium rectangles on, the panel stands clear of the one shown at the screen's right edge.
    const float x = AdsManager::MrecOn() ? -150.0f : 0.0f;
    constexpr float kHalfHeight = 310;
    // 360 is taken as the distance from the centre to the bottom edge. The panel reaches 310 down,
    // which leaves 50 free, and only what the banner needs beyond that lifts it: a room of 90
    // would raise it by 40, while a room of 50 or less, or no banner, leaves it centred.
    const float y = std::max(0.0f, BannerRoom() - (360 - kHalfHeight));
    engine::Image* box = UiFactory::Panel("GameOverPanel", root, {x, y}, {900, 2 * kHalfHeight}, UiFactory::kPopup);
    GameObject* g = box->gameObject();
    // No first button is named here, since it depends on the ride: GameOverPanel::SetValue finds
    // this scope on its own object and sets Next or Restart.
    g->AddComponentWith<engine::FocusScope>([](engine::FocusScope& s) { s.screenName = "GameOver"; });
    // One line of the results: the caption at the left, the figure in the middle and the reward at
    // the right, spanning x -430 to 420. It returns the figure first and the reward second. Its y
    // is the row's own and hides the panel's y above.
    auto row = [&](const std::string& name, float y, const std::string& caption) {
        UiFactory::LocalizedLabel(name + "Caption", g, {-280, y}, {300, 40}, 26, caption);
        return std::pair{UiFactory::Label(name, g, {20, y}, {260, 40}, 26), UiFactory::Label(name + "Reward", g, {290, y}, {260, 40}, 26)};
    };
    // GameOverPanel::Awake adds listeners only to buttons that are already set, so they are
    // assigned in this setup function and not after the component is made.
    ui.gameOverPanel = g->AddComponentWith<GameOverPanel>([&](GameOverPanel& p) {
        p.txtResult = UiFactory::Label("txtResult", g, {0, 260}, {860, 70}, 56);
        p.txtCurrentLevel = UiFactory::Label("txtCurrentLevel", g, {-340, 190}, {160, 36}, 22);
        p.txtNextLevel = UiFactory::Label("txtNextLevel", g, {340, 190}, {160, 36}, 22);
        engine::Image* xpBack = UiFactory::Panel("xpBack", g, {0, 190}, {480, 20}, kNeutral);
        p.fillXP = UiFactory::Fill("fillXP", xpBack->gameObject(), {0, 0}, {480, 20}, kGo, engine::FillMethod::Horizontal);
        p.txtCurrentXP = UiFactory::Label("txtCurrentXP", g, {0, 160}, {400, 30}, 20);
        p.txtMaxXP = UiFactory::Label("txtMaxXP", g, {340, 160}, {200, 30}, 20);
        auto distance = row("txtTotalDistance", 70, d.captionDistance);
        p.txtTotalDistance = distance.first;
        p.txtTotalDistanceReward = distance.second;
        auto points = row("txtPoints", 20, d.captionScore);
        p.txtPoints = points.first;
        p.txtPointsReward = points.second;
        auto overtakes = row("txtOverTakes", -30, d.captionOvertakes);
        p.txtOverTakes = overtakes.first;
        p.txtOverTakesReward = overtakes.second;
        p.txtMissionCaption = UiFactory::LocalizedLabel("txtMissionCaption", g, {-280, -80}, {300, 40}, 26, d.captionMission);
        p.txtMissionReward = UiFactory::Label("txtMissionReward", g, {290, -80}, {260, 40}, 26);
        p.txtTotalCaption = UiFactory::LocalizedLabel("txtTotalCaption", g, {-280, -135}, {300, 44}, 32, d.captionTotal);
        p.missionRow = 55;  // -80 to -135
        p.txtTotalReward = UiFactory::Label("txtTotalReward", g, {290, -135}, {260, 44}, 32);
        // GameOverPanel writes these amounts with a sprite tag at the end, and the tag takes its
        // picture from this sheet.
        for (engine::Text* reward : {p.txtMissionReward, p.txtTotalDistanceReward, p.txtPointsReward, p.txtOverTakesReward,
                                     p.txtTotalReward})
            reward->spriteSheet = UiIcons::kCashSheet;
        p.btnHome = UiFactory::MenuButton("btnHome", g, {-300, -240}, {200, 80}, kNeutral, d.buttonHome);
        p.btnX3Coin = UiFactory::Button("btnX3Coin", g, {0, -240}, {240, 80}, kGold, d.buttonTriple);
        p.btnRestart = UiFactory::MenuButton("btnRestart", g, {300, -240}, {200, 80}, kGo, d.buttonRestart);
        // Next lies exactly over Restart; SetValue switches one on and the other off, so they must
        // not both be active.
        p.btnNext = UiFactory::MenuButton("btnNext", g, {300, -240}, {200, 80}, kGo, d.buttonNext);
        AdsUiBuilder::FollowRewardReadiness(p.btnX3Coin);
        // The slot is given the canvas and not the panel as its place, so the panel's growing from
        // 0.6 does not scale the ad; the panel's OnEnable and OnDisable show and hide it.
        p.mrecObject = AdsUiBuilder::MrecSlot(root, "game_over", {1, 0.5f}, false);
    });
    g->SetActive(false);
}

// The dimmed overlay behind the panels, and the pause panel: the settings with the ways out of a ride.
void BuildPause(UIController& ui, GameObject* root) {
    ui.mainPanel = UiFactory::Overlay("MainPanel", root, kDim)->gameObject();
    ui.mainPanel->SetActive(false);
    ui.settingPanel = SettingPanelBuilder::Build(root, true)->gameObject();
}

// Red, green, blue, alpha. The list must hold at least four numbers, as the indexing does not
// check its length; further ones are ignored.
engine::Color ColorOf(const std::vector<float>& c) { return {c[0], c[1], c[2], c[3]}; }

}  // namespace

UIController* HudBuilder::Build(engine::Scene& scene, const HudData& data) {
    UiIcons::Ensure();
    GameObject* canvas = UiFactory::Canvas("HUDCanvas", scene, 10);
    // The ride keeps the arrows for riding: nothing on the HUD takes the keyboard focus.
    canvas->AddComponentWith<engine::FocusScope>([](engine::FocusScope& s) {
        s.screenName = "Ride";
        s.navigable = false;
    });
    // Popups get a canvas apart from the HUD's, so the scope that switches off keyboard navigation
    // there does not cover them; the continue and game-over panels carry scopes of their own.
    GameObject* popups = UiFactory::Canvas("PopupCanvas", scene, 20);
    auto* ui = GameObject::Create("UIController", &scene)->AddComponent<UIController>();
    ui->textOrangeColor = ColorOf(data.textOrangeColor);
    ui->textGreenColor = ColorOf(data.textGreenColor);
    ui->textWheelieColor = ColorOf(data.textWheelieColor);
    BuildRideGroups(*ui, canvas, data);
    BuildEffects(*ui, canvas, data);
    BuildMissionPanel(*ui, canvas);
    // Runs after the three HUD builders and before the popups, and asks for inactive children too,
    // as many of the texts are still switched off. A text put on this canvas later gets no edge
    // from here.
    for (engine::Text* t : canvas->GetComponentsInChildren<engine::Text>(true)) t->outlineColor = kTextEdge;
    // First on the popup canvas: its overlay dims the ride and must lie under the continue and
    // game-over panels built next.
    BuildPause(*ui, popups);
    BuildContinuePopup(*ui, popups, data);
    BuildGameOverPanel(*ui, popups, data);
    AdsUiBuilder::RewardNotReadyPopup(popups);
    // GameOverPanel leaves through LoadingScene::Instance(), so the ride's scene gets its loading
    // screen here.
    LoadingScene::Create(scene, false);
    return ui;
}

}  // namespace game
