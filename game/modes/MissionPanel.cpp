#include "game/modes/MissionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/modes/Mission.h"
#include "game/modes/MissionManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

namespace {
void SetShown(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

void MissionPanel::Start() {
    if (!currentMission) currentMission = &MissionManager::Instance()->GetSelectedMission();
}

void MissionPanel::Show() { SetShown(panel, true); }

void MissionPanel::Hide() { SetShown(panel, false); }

void MissionPanel::ActivateMissionPanel() { StartCoroutine(Intro()); }

engine::Routine MissionPanel::Intro() {
    if (!currentMission) currentMission = &MissionManager::Instance()->GetSelectedMission();
    SetShown(missionInfo, false);
    SetShown(missionProgress, false);
    co_await engine::WaitForSeconds(2.5f);

    for (engine::RectTransform* cp : missionCheckpoints) SetShown(cp->gameObject(), false);
    if (titleInfo) titleInfo->text = LanguageHelper::GetMissionText();
    if (missionInfoTxt) missionInfoTxt->text = MissionManager::GetMissionDescription(*currentMission);
    SetShown(missionInfo, true);
    Show();
    co_await engine::WaitForSeconds(2);
    co_await engine::WaitForSeconds(1.5f);

    SetShown(missionInfo, false);
    switch (currentMission->missionType) {
        case MissionType::Finish_in_Time:
            SetShown(missionProgress, true);
            PlaceCheckpoints();
            if (titleInfo) titleInfo->text = LanguageHelper::GetProgressText();
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            SetShown(missionInfo, true);
            if (titleInfo) titleInfo->text = LanguageHelper::GetOvertakesLeftText();
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            // The combo left is a count like the others, so it shows in the info box.
            SetShown(missionInfo, true);
            if (titleInfo) titleInfo->text = LanguageHelper::GetComboLeftText();
            break;
        case MissionType::Y_Distance_in_X_Secs:
            SetShown(missionInfo, true);
            if (titleInfo) titleInfo->text = LanguageHelper::GetDistanceLeftText();
            break;
    }
    isMissionValueLabelReady = true;
}

void MissionPanel::PlaceCheckpoints() {
    const int count = currentMission->cpCount;
    const float y = missionCheckpoints.empty() ? 0 : missionCheckpoints.front()->anchoredPosition().y;
    for (size_t i = 0; i < missionCheckpoints.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        bool used = n <= count;
        SetShown(missionCheckpoints[i]->gameObject(), used);
        if (used)
            missionCheckpoints[i]->SetAnchoredPosition(
                {(missionTrackEndX - missionTrackStartX) / static_cast<float>(count + 1) * static_cast<float>(n) +
                     missionTrackStartX,
                 y});
    }
    if (missionFinishLine)
        missionFinishLine->SetAnchoredPosition({missionTrackEndX, missionFinishLine->anchoredPosition().y});
}

void MissionPanel::TrackMission() {
    if (!isMissionValueLabelReady || !currentMission) return;
    GameManager* run = GameManager::Instance();
    switch (currentMission->missionType) {
        case MissionType::Finish_in_Time:
            if (fillProgress) fillProgress->SetFillAmount(run->distanceInMeters / currentMission->totalDistanceInMeters);
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            if (missionInfoTxt) missionInfoTxt->text = std::to_string(currentMission->targetCount - run->overtakeCount);
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            if (missionInfoTxt) missionInfoTxt->text = std::to_string(currentMission->targetCount - run->combo);
            break;
        case MissionType::Y_Distance_in_X_Secs: {
            float km = (currentMission->totalDistanceInMeters - (run->motorMover ? run->motorMover->GetPosZ() : 0)) * 0.001f;
            if (Globals::speedUnit == SpeedUnit::Mph) km = Utility::KmToMiles(km);
            if (missionInfoTxt) missionInfoTxt->text = engine::NumberFormat::ToString(km, "F2");
            break;
        }
    }
}

}  // namespace game
