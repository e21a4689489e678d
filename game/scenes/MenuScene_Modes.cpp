/*
 * Builds the two screens that lead to a ride: the choice of mode and the paged list of missions.
 * The screens hold only widgets, while the two components that drive them sit together on a
 * separate object. Those components point at each other, so the mode panel is made first and
 * receives its mission list afterwards. The title screen must already be stored in the controller,
 * as the mode panel keeps a pointer to it. Cards are appended in display order, and the first mode
 * card must be Career, because the mission texts are added to it.
 */
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/TitleController.h"
#include "game/modes/ChoiceModeItem.h"
#include "game/modes/ChoiceModePanel.h"
#include "game/modes/MissionListPanel.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/UiIcons.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;
using F = UiFactory;

engine::Button* BackButton(GameObject* screen, const std::string& name) {
    return F::MenuButton(name, screen, {100, 215}, {150, 56}, F::kNeutral, "Back", {0, 0.5f});
}

std::string ToLower(std::string s) {
    // Goes through unsigned char because tolower is undefined for negative values other than EOF,
    // which a plain char can hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Returns the label it was given, so it can wrap the call that creates one.
engine::Text* Left(engine::Text* t) {
    t->alignment = engine::TextAlignment::MiddleLeft;
    return t;
}

ChoiceModeItem* ModeCard(GameObject* screen, GameMode mode, float x, const std::string& descKey) {
    // The mode's name serves as object name suffix and localization key, and in lower case as the
    // end of the picture's name. Renaming a mode therefore means renaming its text and its picture
    // too.
    const std::string m = ToString(mode);
    GameObject* card = F::Panel("Card" + m, screen, {x, -30}, {250, 380}, F::kCard)->gameObject();
    auto* group = card->AddComponent<engine::CanvasGroup>();
    F::LocalizedLabel("txtMode" + m, card, {0, 150}, {230, 50}, 34, m);
    engine::Text* desc = F::LocalizedLabel("txtModeDesc" + m, card, {0, 85}, {226, 76}, 20, descKey);
    desc->wordWrap = true;
    desc->color = F::kMuted;
    // Career gets no picture, since BuildModes puts the current mission, its goal and the mission
    // list button in that space.
    if (mode != GameMode::Career)
        F::Picture("imgMode" + m, card, {0, -30}, {120, 120}, "mode_" + ToLower(m));
    engine::Button* play = F::MenuButton("btn" + m, card, {0, -150}, {210, 58}, F::kGo, "Play");
    return card->AddComponentWith<ChoiceModeItem>([&](ChoiceModeItem& i) {
        i.btnPlay = play;
        i.gameMode = mode;
        i.effect = group;
    });
}

void MissionCard(MissionListPanel& list, GameObject* screen, int i) {
    // Two columns, filled row by row: even numbers go left, odd ones right, and the integer
    // division gives the row. Card 5 is in the right column of row 2, at y 130 - 216 = -86. Cards
    // are 98 high on a step of 108, so rows are 10 apart.
    const float x = i % 2 == 0 ? -262 : 262, y = 130 - 108 * static_cast<float>(i / 2);
    const std::string n = std::to_string(i);
    GameObject* card = F::Panel("MissionCard" + n, screen, {x, y}, {510, 98}, F::kCard)->gameObject();
    MissionListPanel::Card c;
    c.root = card;
    c.txtTitle = Left(F::FitLabel("txtMissionTitle" + n, card, {-155, 27}, {180, 32}, 24));
    c.txtTitle->color = F::kGold;
    c.txtInfo = Left(F::FitLabel("txtMissionInfo" + n, card, {75, 27}, {250, 26}, 16));
    c.txtInfo->color = F::kMuted;
    c.txtGoal = Left(F::FitLabel("txtMissionGoal" + n, card, {-65, -3}, {360, 28}, 20));
    c.txtReward = Left(F::FitLabel("txtMissionReward" + n, card, {-65, -32}, {360, 26}, 19));
    c.txtReward->spriteSheet = UiIcons::kRewardSheet;
    c.btnPlay = F::MenuButton("btnPlayMission", card, {188, -18}, {116, 50}, F::kGo, "Play");
    // Takes the same spot as the play button, so a card should show one or the other; with both
    // visible they would overlap.
    c.txtState = F::FitLabel("txtMissionState" + n, card, {188, -18}, {116, 40}, 19);
    // Stored by value after all its pointers are set, since later changes to the local would not
    // reach the list.
    list.cards.push_back(c);
}

}  // namespace

void MenuScene::BuildModes(TitleController& title, GameObject* canvas) {
    MenuScreen* modes = F::Screen("ModeChoicePanel", canvas, "ModeChoice", false);
    modes->duration = 0.8f;
    modes->hideDelay = 0.3f;
    GameObject* g = modes->gameObject();
    F::LocalizedLabel("txtChooseMode", g, {0, 215}, {600, 56}, 40, "ChooseMode");
    // The mode and mission choice live on an object that stays active, so that a choice made on
    // either screen keeps its delayed start when the screen hides.
    GameObject* selection = F::Element("ModeSelection", canvas, {0, 0}, {0, 0});
    auto* panel = selection->AddComponentWith<ChoiceModePanel>([&](ChoiceModePanel& p) {
        p.rootAnim = modes;
        p.titleScreen = title.titleScreen;
        p.objContent = g;
        p.btnBack = BackButton(g, "btnBack");
        // The cards are 250 wide and 262 apart, which leaves gaps of 12 and centres the row of
        // four on the screen.
        p.items.push_back(ModeCard(g, GameMode::Career, -393, "ModeDescCareer"));
        p.items.push_back(ModeCard(g, GameMode::Endless, -131, "ModeDescEndless"));
        p.items.push_back(ModeCard(g, GameMode::TimeTrial, 131, "ModeDescTimeTrial"));
        p.items.push_back(ModeCard(g, GameMode::Relax, 393, "ModeDescRelax"));
        GameObject* career = p.items.front()->gameObject();
        p.txtMission = F::FitLabel("txtMission", career, {0, 10}, {226, 36}, 28);
        p.txtMission->color = F::kGold;
        p.txtMissionGoal = F::FitLabel("txtMissionGoal", career, {0, -40}, {226, 56}, 18, "", {0.5f, 0.5f}, true);
        p.btnMissionList = F::MenuButton("btnMissionList", career, {0, -93}, {210, 46}, F::kNeutral, "Missions");
        // Needs the cards to exist already. Focus starts on Career's play button when the screen
        // opens.
        modes->scope->firstSelected = p.items.front()->btnPlay;
    });
    title.choiceModePanel = panel;

    MenuScreen* missions = F::Screen("MissionListPanel", canvas, "MissionList", false);
    GameObject* m = missions->gameObject();
    F::LocalizedLabel("txtCareerTitle", m, {0, 215}, {600, 56}, 40, "Career");
    // Added to the same object as the mode panel, and only now, because it needs the finished
    // panel for its own link back.
    panel->missionList = selection->AddComponentWith<MissionListPanel>([&](MissionListPanel& l) {
        l.screen = missions;
        l.modes = panel;
        l.btnBack = BackButton(m, "btnMissionsBack");
        // Eight cards make four rows, the last one ending at y -243. A fifth row would be centred
        // at -302 and run into the page buttons.
        for (int i = 0; i < 8; ++i) MissionCard(l, m, i);
        // The page row just under the cards, clear of a banner's room at the bottom.
        constexpr float kPageRow = TitleController::kBannerRoom + 26 - 360;
        // Half the button's height is 26, so its lower edge rests on the banner's room, counted up
        // from -360, the bottom of a canvas 720 high. Its upper edge is at kBannerRoom - 308,
        // which clears the cards as long as the room is no more than 65.
        l.btnPrev = F::MenuButton("btnPrevPage", m, {-150, kPageRow}, {90, 52}, F::kNeutral, "");
        F::FitLabel("btnPrevPageLabel", l.btnPrev->gameObject(), {0, 0}, {80, 44}, 34, "←");
        l.txtPage = F::FitLabel("txtPage", m, {0, kPageRow}, {180, 44}, 26);
        l.btnNext = F::MenuButton("btnNextPage", m, {150, kPageRow}, {90, 52}, F::kNeutral, "");
        F::FitLabel("btnNextPageLabel", l.btnNext->gameObject(), {0, 0}, {80, 44}, 34, "→");
    });
}

}  // namespace game
