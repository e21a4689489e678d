/*
 * Builds the settings panel, which doubles as the pause screen of a ride, together with its
 * language chooser. Each row is a caption on the left with controls at the same height, and a
 * right column holds the key help, the ad slot and the exit buttons. The row helpers store their
 * widgets in SettingPanel, directly or through reference parameters, which is how the panel
 * reaches them later. The inRide flag selects the names, the title, the exit buttons and the first
 * selection.
 */
#include "game/scenes/SettingPanelBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/Languages.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/SettingPanel.h"
#include "game/menus/TitleController.h"
#include "game/menus/ToggleQuality.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/UiIcons.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using F = UiFactory;

// Centres of the two left columns in box coordinates. Captions are 190 wide and run from -500 to
// -310; the widest control, the 490-wide quality hint, runs from -310 to 180, short of the right
// column's edge at 195.
constexpr float kCaptionX = -405;
constexpr float kControlsX = -65;

void Caption(GameObject* box, const std::string& name, float y, const std::string& key) {
    engine::Text* t = F::LocalizedLabel(name, box, {kCaptionX, y}, {190, 44}, 24, key);
    // Translations differ in length; left alignment gives all captions the same starting edge.
    t->alignment = engine::TextAlignment::MiddleLeft;
}

// Returns the slider and hands back its value label through the reference, so one call fills two
// fields of the panel. The slider ends at x 95 and the label begins at 98, so neither can grow
// without moving the other.
engine::Slider* PercentSlider(GameObject* box, const std::string& name, float y, engine::Text*& value) {
    engine::Slider* s = F::Slider(name, box, {kControlsX - 40, y}, {400, 20}, F::kTrack, F::kGo);
    value = F::FitLabel(name + "Value", box, {138, y}, {80, 40}, 24, "");
    return s;
}

void BuildSteering(SettingPanel& p, GameObject* box, float y) {
    // Both arrays are indexed up to kSteeringTypes and follow the same order as
    // UiIcons::SteeringPicture(), so a further steering type needs an entry in each.
    static const char* kKeys[] = {"SteeringTilt", "SteeringButtons", "SteeringHandlebar", "SteeringGamepad"};
    static const char* kNames[] = {"btnSteerTilt", "btnSteerButtons", "btnSteerHandlebar", "btnSteerGamepad"};
    for (int i = 0; i < SettingPanel::kSteeringTypes; ++i) {
        // Cards 112 wide at steps of 122 leave gaps of 10: the first four centres are -250, -128,
        // -6 and 116.
        const float x = -250 + 122 * static_cast<float>(i);
        engine::Button* card = F::MenuButton(kNames[i], box, {x, y}, {112, 120}, F::kNeutral, "");
        GameObject* g = card->gameObject();
        // The selection frame is a gold overlay with a 104 by 112 panel inside the 112 by 120
        // card, which leaves a rim 4 units wide. The inner panel is a child of the mark, so hiding
        // the mark removes both, and the picture and label come afterwards so that they stay on
        // top.
        engine::Image* mark = F::Overlay(std::string(kNames[i]) + "On", g, F::kGold);
        mark->raycastTarget = false;
        F::Panel(std::string(kNames[i]) + "Inner", mark->gameObject(), {0, 0}, {104, 112}, F::kNeutral)
            ->raycastTarget = false;
        F::Picture(std::string(kNames[i]) + "Picture", g, {0, 14}, {76, 76}, UiIcons::SteeringPicture(i));
        F::LocalizedLabel(std::string(kNames[i]) + "Label", g, {0, -40}, {104, 30}, 17, kKeys[i]);
        p.steeringPictures[static_cast<size_t>(i)] = card;
        p.steeringMarks[static_cast<size_t>(i)] = mark->gameObject();
    }
}

void BuildQuality(SettingPanel& p, GameObject* box, float y) {
    // An object of no size that only carries the ToggleGroup, which makes the choices exclude one
    // another.
    auto* group = F::Element("QualityGroup", box, {0, 0}, {0, 0})->AddComponent<engine::ToggleGroup>();
    // The order here must match the High, Medium, Low keys chosen by the same index in the loop,
    // or a toggle would set a level other than the one it names.
    const GraphicsQuality levels[] = {GraphicsQuality::High, GraphicsQuality::Medium, GraphicsQuality::Low};
    for (int i = 0; i < 3; ++i) {
        const std::string key = i == 0 ? "High" : i == 1 ? "Medium" : "Low";
        engine::Toggle* t = F::Choice("toggleQuality" + key, box, {-230 + 160 * static_cast<float>(i), y}, {150, 48}, key, group);
        // The toggle's own graphic also serves as the selected mark, so no second image is needed.
        p.qualityToggles.push_back(t->gameObject()->AddComponentWith<ToggleQuality>([&](ToggleQuality& q) {
            q.type = levels[i];
            q.toggle = t;
            q.selectedMark = t->graphic->gameObject();
        }));
    }
    engine::Text* hint = F::LocalizedLabel("txtQualityHint", box, {kControlsX, y - 38}, {490, 22}, 16, "QualityNextStart");
    hint->color = F::kMuted;
}

// Automatic, then the fixed scales as percentages of the window (the same in every language).
void BuildRenderScale(SettingPanel& p, GameObject* box, float y) {
    auto* group = F::Element("RenderScaleGroup", box, {0, 0}, {0, 0})->AddComponent<engine::ToggleGroup>();
    for (size_t i = 0; i < SettingPanel::kRenderScales.size(); ++i) {
        const float scale = SettingPanel::kRenderScales[i];
        // Rounds instead of truncating, because a float product can land just below a whole
        // number: 74.99999 becomes 75 and not 74.
        const std::string percent = std::to_string(static_cast<int>(std::lround(scale * 100))) + "%";
        // A scale of 0 or less stands for the automatic choice and gets a name without a number.
        const std::string name = scale > 0 ? "toggleRenderScale" + std::to_string(static_cast<int>(std::lround(scale * 100)))
                                           : std::string("toggleRenderScaleAuto");
        engine::Toggle* t = F::Choice(name, box, {-250 + 122 * static_cast<float>(i), y}, {112, 48}, scale > 0 ? "" : "Auto", group);
        if (scale > 0) F::FitLabel(name + "Label", t->gameObject(), {0, 0}, {96, 40}, 24, percent);
        // Kept at the same index as in kRenderScales, so a toggle's position tells which scale it
        // stands for.
        p.renderScaleToggles[i] = t;
    }
}

// Builds a two-way choice in one group and returns both toggles through the references. Their
// object names come from the text keys, so the key Kmh gives toggleKmh; renaming a key renames the
// object too.
void Pair(GameObject* box, float y, const std::string& name, const std::string& keyA, const std::string& keyB,
          engine::Toggle*& a, engine::Toggle*& b) {
    auto* group = F::Element(name + "Group", box, {0, 0}, {0, 0})->AddComponent<engine::ToggleGroup>();
    a = F::Choice("toggle" + keyA, box, {-230, y}, {150, 48}, keyA, group);
    b = F::Choice("toggle" + keyB, box, {-70, y}, {150, 48}, keyB, group);
}

void BuildLanguages(SettingPanel& p, GameObject* canvas) {
    // Placed on the canvas and not inside the settings box, so it is a screen of its own with its
    // own size and focus.
    MenuScreen* screen = F::Screen("LanguagePanel", canvas, "Languages", true);
    GameObject* box = F::Panel("LanguageBox", screen->gameObject(), {0, 0}, {900, 580}, F::kPopup)->gameObject();
    F::LocalizedLabel("txtLanguageTitle", box, {0, 245}, {500, 56}, 40, "Language");
    const auto& all = Languages::All();
    for (size_t i = 0; i < all.size(); ++i) {
        // Fills three columns row by row: i = 4 gives x 0 and y 89, the middle of the second row.
        // Six rows, or 18 languages, fit the 580-high box; a seventh would fall below its edge.
        const float x = -285 + 285 * static_cast<float>(i % 3), y = 165 - 76 * static_cast<float>(i / 3);
        engine::Button* b = F::MenuButton("btnLanguage" + all[i].name, box, {x, y}, {270, 62}, F::kNeutral, "");
        F::FitLabel("btnLanguage" + all[i].name + "Label", b->gameObject(), {0, 0}, {250, 54}, 26, all[i].nativeName);
        // Added in the order of Languages::All(), so a button's index is also the index of its
        // language.
        p.languageButtons.push_back(b);
    }
    p.languagePanel = screen;
}

}  // namespace

SettingPanel* SettingPanelBuilder::Build(GameObject* canvas, bool inRide) {
    MenuScreen* screen = F::Screen(inRide ? "PausePanel" : "SettingsPanel", canvas, inRide ? "Pause" : "Settings", true);
    GameObject* root = screen->gameObject();
    // A banner may take the bottom of the window: the box stands clear of it.
    constexpr float kHalfHeight = 320;
    // The box already leaves 360 - 320 = 40 units free below it, so only the rest of the banner's
    // room is added: a room of 100 would lift it by 60. A room under 40 would make the lift
    // negative and push the box down.
    const float lift = CallAdsManager::IsBannerEnabled() ? TitleController::kBannerRoom - (360 - kHalfHeight) : 0;
    GameObject* box = F::Panel("SettingBox", root, {0, lift}, {1040, 2 * kHalfHeight}, F::kPopup)->gameObject();
    // The component goes on the screen's root and not on the box, while the widgets go on the box
    // so that they move with the lift.
    auto* panel = root->AddComponentWith<SettingPanel>([&](SettingPanel& p) {
        p.isInRide = inRide;
        p.screen = screen;
        F::LocalizedLabel("settingTitle", box, {0, 272}, {600, 56}, 44, inRide ? "Paused" : "Settings");

        Caption(box, "txtVolumeCaption", 212, "Volume");
        p.sliderVolume = PercentSlider(box, "sliderVolume", 212, p.txtVolume);
        Caption(box, "txtSteeringCaption", 118, "Steering");
        BuildSteering(p, box, 118);
        Caption(box, "txtSensitivityCaption", 26, "Sensitivity");
        p.sliderSensitivity = PercentSlider(box, "sliderSensitivity", 26, p.txtSensitivity);
        Caption(box, "txtGraphicsCaption", -34, "Graphics");
        BuildQuality(p, box, -34);
        Caption(box, "txtRenderScaleCaption", -114, "RenderScale");
        BuildRenderScale(p, box, -114);
        Caption(box, "txtLanguageCaption", -172, "Language");
        p.btnLanguage = F::MenuButton("btnLanguage", box, {-155, -172}, {310, 50}, F::kNeutral, "");
        p.txtLanguage = F::FitLabel("txtLanguage", p.btnLanguage->gameObject(), {0, 0}, {290, 44}, 26);
        Caption(box, "txtSpeedCaption", -228, "SpeedUnit");
        Pair(box, -228, "SpeedUnit", "Kmh", "Mph", p.toggleKmh, p.toggleMph);
        Caption(box, "txtDriveCaption", -284, "DriveOn");
        Pair(box, -284, "DriveSide", "DriveRight", "DriveLeft", p.toggleDriveRight, p.toggleDriveLeft);

        // The right column: what the keys do (covered by the ad when one is shown), then the way out.
        p.mrecHolder = F::Element("MrecHolder", box, {345, 130}, {300, 250})->GetComponent<engine::RectTransform>();
        engine::Text* keys = F::LocalizedLabel("txtKeysHelp", box, {345, 150}, {290, 200}, 22, "KeysHelp");
        keys->wordWrap = true;
        keys->color = F::kMuted;
        // Only one set of exit buttons is made, and the fields of the other set are not assigned
        // here, so code using them has to consider isInRide.
        if (inRide) {
            p.btnContinue = F::MenuButton("btnContinue", box, {345, -130}, {300, 70}, F::kGo, "Continue");
            p.btnRestart = F::MenuButton("btnRestart", box, {345, -210}, {300, 62}, F::kNeutral, "Restart");
            p.btnHome = F::MenuButton("btnHome", box, {345, -284}, {300, 62}, F::kNeutral, "Home");
        } else {
            p.btnClose = F::MenuButton("btnClose", box, {345, -284}, {300, 62}, F::kNeutral, "Close");
        }
        BuildLanguages(p, canvas);
    });
    // Has to follow the setup above, which creates both widgets. The cast is needed because a
    // button pointer and a slider pointer share no type in a conditional expression until one is
    // converted to their base. A paused ride starts on Continue, so a single confirm resumes it.
    screen->scope->firstSelected = inRide ? static_cast<engine::Selectable*>(panel->btnContinue) : panel->sliderVolume;
    return panel;
}

}  // namespace game
