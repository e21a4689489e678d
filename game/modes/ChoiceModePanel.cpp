/*
 * Drives the mode screen from its opening to the start of a ride. Open refreshes the mission
 * texts, restores the items and hides the screen it covers; Play records the mode, fades the other
 * items and starts StartRide, which after a delay either loads the scene or brings the items back.
 * During that delay starting_ is set, and both Play and Close return at once.
 */
#include "game/modes/ChoiceModePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/analytics/GameTracking.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"
#include "game/menus/Message.h"
#include "game/modes/ChoiceModeItem.h"
#include "game/modes/MissionListPanel.h"
#include "game/modes/MissionManager.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Utility.h"
#include "game/shell/LoadingScene.h"

namespace game {

void ChoiceModePanel::Awake() {
    for (ChoiceModeItem* item : items) {
        const GameMode mode = item->gameMode;
        MenuButton::OnClick(item->btnPlay, [this, mode] { Play(mode); });
    }
    MenuButton::OnClick(btnBack, [this] { Close(); });
    MenuButton::OnClick(btnMissionList, [this] {
        MenuSound::Click();
        if (missionList) missionList->Open();
    });
    if (rootAnim) rootAnim->onBack = [this] { Close(); };
}

int ChoiceModePanel::CorrectedMissionIndex() {
    const int index = PlayerDataPref::CurrentMission();
    // An index equal to the catalogue's size is valid and means that the career is finished: with
    // 50 missions 0 to 50 pass, while -1 or 51 is reset to 0.
    if (index >= 0 && index <= static_cast<int>(MissionManager::BuildCatalogue().size())) return index;
    PlayerDataPref::SetCurrentMission(0);
    return 0;
}

void ChoiceModePanel::Init() {
    const int index = CorrectedMissionIndex();
    const std::vector<Mission> missions = MissionManager::BuildCatalogue();
    // The stored index counts from 0 and the text from 1, so index 4 reads as mission 5. At the
    // end of the career the last line of the method replaces this text.
    if (txtMission) txtMission->text = LanguageHelper::GetMissionXText(index + 1);
    if (txtMissionGoal)
        txtMissionGoal->text = index < static_cast<int>(missions.size())
                                   ? MissionManager::GetMissionDescription(missions[static_cast<size_t>(index)])
                                   : LanguageHelper::GetMessageMissionsCompletedText();
    if (index >= static_cast<int>(missions.size()) && txtMission) txtMission->text = LanguageHelper::GetMissionCompletedText();
}

void ChoiceModePanel::Open() {
    Init();
    for (ChoiceModeItem* item : items) item->ResetShown();
    starting_ = false;
    MenuSound::Click();
    MenuScreen* top = MenuScreen::Top();
    // If this screen is already on top, covered_ keeps its value; otherwise the panel would record
    // itself as the screen to hide and to return to. With no screen on top, the title takes that
    // part.
    if (top != rootAnim) covered_ = top ? top : titleScreen;
    if (covered_) covered_->Hide();
    if (rootAnim) rootAnim->Show();
}

void ChoiceModePanel::Close() {
    if (starting_) return;
    MenuSound::Click();
    if (rootAnim) rootAnim->Hide();
    if (MenuScreen* back = covered_ ? covered_ : titleScreen) back->Show();
}

void ChoiceModePanel::Play(GameMode mode) {
    if (starting_) return;
    CallAdsManager::ShowInter("click_choice_modePlay");
    MenuSound::Click();
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    GameStateManager::gameMode = mode;
    GameTracking::PlayerPlayMode(ConstValue::GetGameModePos(), bike.newName);
    for (ChoiceModeItem* item : items)
        if (item->gameMode != mode) item->PlayHide();
    // Set before the coroutine starts, so that a second press within the 0.7 s cannot start
    // another ride or close the screen.
    starting_ = true;
    StartCoroutine(StartRide());
}

engine::Routine ChoiceModePanel::StartRide() {
    co_await engine::WaitForSeconds(kPlayDelay);
    // Ownership is looked up after the wait and not taken over from Play, so it holds for the bike
    // selected at this moment.
    if (MotorManager::Instance()->GetCurrentMotoDataIndex().isOwned) {
        AudioManager::Instance()->StopMenuMusic();
        LoadingScene::Instance()->LoadScene(Utility::SelectScene());
        co_return;
    }
    // A bike that is not the player's does not ride: the modes come back with the reason.
    starting_ = false;
    for (ChoiceModeItem* item : items) item->ResetShown();
    Message::Instance()->Show(LanguageHelper::GetTextFromKey("MessageBikeNotOwned"));
}

}  // namespace game
