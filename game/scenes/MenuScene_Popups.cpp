/*
 * Assembles the menu's popups on one canvas: a message box, a level-up reward and a feature-unlock
 * notice, then hands them to the TitleController. Each popup pairs a MenuScreen host, which
 * carries focus and back handling, with a box that holds the visible content. The message gets its
 * component straight away, while the two reward boxes are wired together by a single RewardPanel.
 * The order matters: the panel takes the finished popups, and closing the feature notice needs the
 * panel.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"
#include "game/menus/Message.h"
#include "game/menus/TitleController.h"
#include "game/modes/RewardPanel.h"
#include "game/modes/RewardPopup.h"
#include "game/progress/UnlockFeaturePopup.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/UiIcons.h"

namespace game {

namespace {

using engine::GameObject;
using F = UiFactory;

Message* BuildMessage(GameObject* canvas) {
    MenuScreen* screen = F::Screen("MessagePopup", canvas, "Message", true);
    GameObject* box = F::Panel("MessageBox", screen->gameObject(), {0, 0}, {640, 320}, F::kPopup)->gameObject();
    // On an object that stays active, so that the message is found while it is hidden.
    GameObject* holder = F::Element("Message", canvas, {0, 0}, {0, 0});
    return holder->AddComponentWith<Message>([&](Message& m) {
        m.screen = screen;
        m.txtMessage = F::FitLabel("txtMessage", box, {0, 45}, {580, 170}, 30, "", {0.5f, 0.5f}, true);
        // Ok covers x -110 to 110 and overlaps both Yes (-235 to -15) and No (15 to 235). The
        // single button and the pair are alternatives for the same row and must not be shown
        // together.
        m.btnOk = F::MenuButton("btnMessageOk", box, {0, -105}, {220, 64}, F::kGo, "OkShort");
        m.btnYes = F::MenuButton("btnMessageYes", box, {-125, -105}, {220, 64}, F::kStop, "Yes");
        m.btnNo = F::MenuButton("btnMessageNo", box, {125, -105}, {220, 64}, F::kNeutral, "No");
    });
}

// The popups start at scale 0 on their hosts; the reward panel grows them in and out.
GameObject* PopupBox(MenuScreen* host, const std::string& name) {
    GameObject* box = F::Panel(name, host->gameObject(), {0, 0}, {660, 440}, F::kPopup)->gameObject();
    // Switches off the box alone, not its host, so whoever opens the popup needs both objects;
    // RewardPanel is given both below.
    box->SetActive(false);
    return box;
}

}  // namespace

void MenuScene::BuildPopups(TitleController& title, GameObject* canvas) {
    title.message = BuildMessage(canvas);

    MenuScreen* levelHost = F::Screen("LevelUpPopup", canvas, "LevelUp", true);
    GameObject* levelBox = PopupBox(levelHost, "RewardPopup");
    F::LocalizedLabel("txtLevelUpTitle", levelBox, {0, 175}, {560, 54}, 40, "LevelUp")->color = F::kGold;
    F::Panel("LevelBadge", levelBox, {0, 95}, {110, 80}, F::kGo);
    auto* reward = levelBox->AddComponentWith<RewardPopup>([&](RewardPopup& r) {
        r.txtLevel = F::FitLabel("txtLevelUpLevel", levelBox, {0, 95}, {100, 70}, 52);
        r.txtContent = F::FitLabel("txtLevelUpContent", levelBox, {0, -35}, {600, 150}, 26, "", {0.5f, 0.5f}, true);
        r.txtContent->spriteSheet = UiIcons::kRewardSheet;
        r.btnClaim = F::MenuButton("btnClaim", levelBox, {0, -170}, {240, 66}, F::kGold, "Claim");
    });
    // The focus scope belongs to the host, so the first selection is set there and not on the box.
    levelHost->scope->firstSelected = reward->btnClaim;
    // Going back runs Claim() instead of merely closing the screen, so leaving by key or pad still
    // goes through the claim.
    levelHost->onBack = [reward] { reward->Claim(); };

    MenuScreen* featureHost = F::Screen("UnlockPopup", canvas, "Unlock", true);
    GameObject* featureBox = PopupBox(featureHost, "UnlockFeaturePopup");
    auto* feature = featureBox->AddComponentWith<UnlockFeaturePopup>([&](UnlockFeaturePopup& u) {
        u.icon = F::Picture("imgFeatureIcon", featureBox, {0, 90}, {200, 150}, "");
        u.txtContent = F::FitLabel("txtFeatureContent", featureBox, {0, -55}, {600, 130}, 26, "", {0.5f, 0.5f}, true);
    });
    engine::Button* ok = F::MenuButton("btnFeatureOk", featureBox, {0, -170}, {220, 64}, F::kGo, "OkShort");
    featureHost->scope->firstSelected = ok;

    // Sits on the canvas, outside the boxes it manages, so that deactivating a box cannot
    // deactivate the panel as well.
    auto* panel = canvas->AddComponentWith<RewardPanel>([&](RewardPanel& p) {
        p.rewardPopup = levelBox;
        p.rewardHost = levelHost->gameObject();
        p.levelUpPopup = reward;
        p.unlockFeaturePopup = feature;
        p.featureHost = featureHost->gameObject();
    });
    // Shared by the Ok button and the back action, so both ways out click and hide alike. It
    // captures the panel pointer by value because it runs long after this function has returned.
    auto hideFeature = [panel] {
        MenuSound::Click();
        panel->HideFeature();
    };
    MenuButton::OnClick(ok, hideFeature);
    featureHost->onBack = hideFeature;
    title.rewardPanel = panel;
}

}  // namespace game
