/*
 * Builds the menu scene in one pass and wires its widgets into a single TitleController. Build
 * creates a backdrop, a menu and a popup canvas, then hands the controller from step to step, each
 * of which stores the pointers it made. The order matters: later steps read what earlier ones
 * stored, as the mode choice does with the title screen. Starting the garage is left to a callback
 * on the controller, not done during the build. The header and title screen hang on the canvas's
 * edges and corners, which leaves the middle free for the bike.
 */
#include "game/scenes/MenuScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/GameCustomConfig.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/TitleController.h"
#include "game/menus/UserInfo.h"
#include "game/ride/bike/AudioManager.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/GarageBuilder.h"
#include "game/scenes/SettingPanelBuilder.h"
#include "game/scenes/SoundBoardBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/UiIcons.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using F = UiFactory;

// A currency amount in the header: its icon, then the amount.
engine::Text* Amount(GameObject* bar, const std::string& name, float x, float width, const std::string& icon) {
    GameObject* box = F::Panel(name + "Box", bar, {x, 0}, {width, 56}, F::kPanel, {1, 0.5f})->gameObject();
    // Placed from the box's left edge, so it keeps its margin at any width: in a box 170 wide the
    // icon is centred at -55 and spans -75 to -35.
    F::Picture(name + "Icon", box, {-width / 2 + 30, 0}, {40, 40}, icon);
    // Starts 7 units right of the icon and ends 13 short of the box's right edge, whatever the
    // width. For 170 that is from -28 to 72. Right alignment keeps the last digit in place as the
    // amount grows.
    engine::Text* t = F::FitLabel(name, box, {22, 0}, {width - 70, 44}, 28, "0");
    t->alignment = engine::TextAlignment::MiddleRight;
    return t;
}

}  // namespace

void MenuScene::Register() { engine::SceneManager::Register("Menu", [](engine::Scene& scene) { Build(scene); }); }

void MenuScene::Build(engine::Scene& scene) {
    GameCustomConfig::UnlockAllMotoIfSet();
    // Comes before the first use of an icon, which is the backdrop's sprite a few lines down.
    UiIcons::Ensure();
    AudioManager* sound = SoundBoardBuilder::Ensure();
    sound->PlayMenuMusic();
    // Lives until Build returns, so everything created below, and every pointer set on it, falls
    // within the one batch. Moving it down would leave the objects made before it outside.
    engine::Engine::AwakeBatch batch;
    GameObject* backdrop = F::Canvas("MenuBackdrop", scene, -10);
    engine::Image* sky = F::Overlay("Backdrop", backdrop, engine::Color::White());
    sky->sprite = UiIcons::kBackdrop;
    sky->raycastTarget = false;

    GameObject* canvas = F::Canvas("MenuCanvas", scene, 0);
    GameObject* popups = F::Canvas("MenuPopupCanvas", scene, 20);
    auto* title = GameObject::Create("TitleController", &scene)->AddComponent<TitleController>();
    title->screensRoot = canvas;
    // The title screen has to be built before the modes, because BuildModes copies
    // title.titleScreen into its own panel and would otherwise pick up a pointer not yet set.
    BuildTopBar(*title, canvas);
    BuildTitleScreen(*title, canvas);
    BuildModes(*title, canvas);
    const GarageParts garage = GarageBuilder::Build(scene, *title, popups);
    backdrop->SetActive(false);  // the garage's room stands behind the whole menu
    // Captures the garage's parts by value, since the local is gone by the time the callback runs.
    // SetUp goes first, then the view starts on what it has set up.
    title->onSetUp = [garage] {
        garage.SetUp();
        garage.StartView();
    };
    title->settingPanel = SettingPanelBuilder::Build(popups, false);
    BuildPopups(*title, popups);
    AdsUiBuilder::RewardNotReadyPopup(popups);
    title->loading = LoadingScene::Create(scene, false);
}

void MenuScene::BuildTopBar(TitleController& title, GameObject* canvas) {
    // The banner shows at the bottom, so the header keeps to the top edge.
    GameObject* bar = F::Element("TopBar", canvas, {0, 0}, {0, 90}, {0.5f, 1});
    auto* rt = bar->GetComponent<engine::RectTransform>();
    // Both anchors lie on the top edge, from the left corner to the right, so the bar takes the
    // canvas's full width; its own width of 0 adds nothing to that. With the pivot at the top it
    // hangs down by its height of 90. The position is set again afterwards, because it is measured
    // from these anchors and this pivot.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->SetAnchoredPosition({0, 0});
    bar->AddComponentWith<engine::FocusScope>([](engine::FocusScope& s) {
        s.screenName = "TopBar";
        s.overlay = true;  // the garage lies under it, yet is the screen shown
    });
    title.topBar = bar;
    title.headerElements.push_back(rt);

    GameObject* level = F::Panel("LevelBox", bar, {200, 0}, {360, 64}, F::kPanel, {0, 0.5f})->gameObject();
    title.userInfo = level->AddComponentWith<UserInfo>([&](UserInfo& u) {
        u.txtLevel = F::FitLabel("txtLevel", level, {-112, 0}, {120, 44}, 26);
        u.txtLevel->color = F::kGold;
        engine::Image* track = F::Panel("expTrack", level, {62, 10}, {210, 14}, F::kTrack);
        // A child of the track with the same size, so a full bar covers the track exactly.
        u.imgExp = F::Fill("imgExp", track->gameObject(), {0, 0}, {210, 14}, F::kGo, engine::FillMethod::Horizontal);
        u.txtExp = F::FitLabel("txtExp", level, {62, -15}, {210, 22}, 17);
        u.txtExp->color = F::kMuted;
    });
    title.btnSetting = F::MenuButton("BtnSetting", bar, {-50, 0}, {64, 64}, F::kNeutral, "", {1, 0.5f});
    F::Picture("BtnSettingIcon", title.btnSetting->gameObject(), {0, 0}, {46, 46}, UiIcons::kGear);
    // Positions count from the bar's right edge to the box's centre. The gold box spans -265 to
    // -95 and the cash box -485 to -275, which leaves 10 units between them and 13 before the
    // settings button.
    title.txtGold = Amount(bar, "txtGold", -180, 170, UiIcons::kGold);
    title.txtCash = Amount(bar, "txtCash", -380, 210, UiIcons::kCash);
}

// The title keeps to the sides, so that the garage's bike shows in the middle: the name at the top
// left, the buttons at the bottom right.
void MenuScene::BuildTitleScreen(TitleController& title, GameObject* canvas) {
    MenuScreen* screen = F::Screen("TitleScreen", canvas, "Title", false);
    GameObject* g = screen->gameObject();
    // Centred 340 from the left edge and 600 wide, so the text starts at x 40, as the tagline's
    // does. Its top is 100 below the canvas's top, just clear of the 90-high header.
    engine::Text* name = F::FitLabel("txtGameTitle", g, {340, -150}, {600, 100}, 88, "LANESPLIT", {0, 1});
    name->alignment = engine::TextAlignment::MiddleLeft;
    name->color = F::kGold;
    engine::Text* tagline = F::LocalizedLabel("txtTagline", g, {340, -215}, {600, 36}, 26, "Tagline", {0, 1});
    tagline->alignment = engine::TextAlignment::MiddleLeft;
    tagline->color = F::kMuted;
    title.titleButtons = F::Element("TitleButtons", g, {-230, 210}, {360, 300}, {1, 0});
    title.BtnRace = F::MenuButton("BtnRace", title.titleButtons, {0, 0}, {360, 84}, F::kGo, "Race");
    // Above the banner's room, which would hide it.
    GameObject* strip =
        F::Panel("KeysHintStrip", g, {0, TitleController::kBannerRoom + 18}, {780, 36}, {0, 0, 0, 0.55f}, {0.5f, 0})->gameObject();
    strip->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Text* keys = F::LocalizedLabel("txtKeysHint", strip, {0, 0}, {760, 30}, 20, "KeysHint");
    keys->color = F::kMuted;
    title.titleScreen = screen;
    // Done last, once the screen has all its children; the mode and mission screens get no such
    // call when they are built.
    screen->SetShownNow(true);
}

}  // namespace game
