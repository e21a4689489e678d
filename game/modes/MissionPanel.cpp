/*
 * Runs the mission part of the ride HUD. A coroutine first shows the mission's description, then
 * sets the panel up for the kind of goal and raises a flag. From then on TrackMission, called
 * repeatedly by the ride's UI, writes the current figure into the bar or the text. Both halves
 * share the same title and info text, so the flag keeps progress from overwriting the description
 * while it is being read.
 */
#include "game/modes/MissionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/Master.h"
#include "game/modes/Mission.h"
#include "game/modes/MissionManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

void MissionPanel::Start() {
    // A mission assigned beforehand is kept; the manager's selected one is only the fallback.
    if (!currentMission) currentMission = &MissionManager::Instance()->GetSelectedMission();
}

void MissionPanel::Show() { Morrel::Master::Show(panel); }

void MissionPanel::Hide() { Morrel::Master::Hide(panel); }

void MissionPanel::ActivateMissionPanel() { StartCoroutine(Intro()); }

engine::Routine MissionPanel::Intro() {
    // Checked here too, as the intro dereferences the mission and may be started before Start has
    // run.
    if (!currentMission) currentMission = &MissionManager::Instance()->GetSelectedMission();
    Morrel::Master::Hide(missionInfo);
    Morrel::Master::Hide(missionProgress);
    co_await engine::WaitForSeconds(2.5f);

    // Markers stay hidden during the description; PlaceCheckpoints brings back the ones a timed
    // finish needs.
    for (engine::RectTransform* cp : missionCheckpoints) Morrel::Master::Hide(cp->gameObject());
    if (titleInfo) titleInfo->text = LanguageHelper::GetMissionText();
    if (missionInfoTxt) missionInfoTxt->text = MissionManager::GetMissionDescription(*currentMission);
    Morrel::Master::Show(missionInfo);
    Show();
    // The two waits add up: the description stays up for 3.5 s of game time, after the 2.5 s delay
    // above.
    co_await engine::WaitForSeconds(2);
    co_await engine::WaitForSeconds(1.5f);

    Morrel::Master::Hide(missionInfo);
    // The info box was just hidden, so each goal shows what it needs: the bar for a timed finish,
    // the same box again for the counts and the distance.
    switch (currentMission->missionType) {
        case MissionType::Finish_in_Time:
            Morrel::Master::Show(missionProgress);
            PlaceCheckpoints();
            if (titleInfo) titleInfo->text = LanguageHelper::GetProgressText();
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            Morrel::Master::Show(missionInfo);
            if (titleInfo) titleInfo->text = LanguageHelper::GetOvertakesLeftText();
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            // The combo left is a count like the others, so it shows in the info box.
            Morrel::Master::Show(missionInfo);
            if (titleInfo) titleInfo->text = LanguageHelper::GetComboLeftText();
            break;
        case MissionType::Y_Distance_in_X_Secs:
            Morrel::Master::Show(missionInfo);
            if (titleInfo) titleInfo->text = LanguageHelper::GetDistanceLeftText();
            break;
    }
    // Raised last, once title and box are set for progress; until then TrackMission returns
    // without touching the text.
    isMissionValueLabelReady = true;
}

// Spreads the mission's checkpoints evenly between the track's two ends and switches off the spare
// markers. The ends themselves get none: the span is cut into count + 1 gaps.
void MissionPanel::PlaceCheckpoints() {
    const int count = currentMission->cpCount;
    // All markers take the height of the first one; only x is worked out.
    const float y = missionCheckpoints.empty() ? 0 : missionCheckpoints.front()->anchoredPosition().y;
    for (size_t i = 0; i < missionCheckpoints.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        bool used = n <= count;
        // With the default track of -398 to 398 and 3 checkpoints, a gap is 796 / 4 = 199, so the
        // markers land at -199, 0 and 199 and a fourth marker is turned off.
        missionCheckpoints[i]->gameObject()->SetActive(used);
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
            // The fill is a fraction of the whole route: 500 m of 2000 m gives 0.25.
            if (fillProgress) fillProgress->SetFillAmount(run->distanceInMeters / currentMission->totalDistanceInMeters);
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            // Counts down what is left: a target of 20 with 7 overtakes shows 13.
            if (missionInfoTxt) missionInfoTxt->text = std::to_string(currentMission->targetCount - run->overtakeCount);
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            if (missionInfoTxt) missionInfoTxt->text = std::to_string(currentMission->targetCount - run->combo);
            break;
        case MissionType::Y_Distance_in_X_Secs: {
            // Metres left, turned into kilometres: 2000 m with the bike at z 500 gives 1.5, shown
            // as 1.50. Without a bike the full distance is shown.
            float km = (currentMission->totalDistanceInMeters - (run->motorMover ? run->motorMover->GetPosZ() : 0)) * 0.001f;
            if (Globals::speedUnit == SpeedUnit::Mph) km = Utility::KmToMiles(km);
            if (missionInfoTxt) missionInfoTxt->text = engine::NumberFormat::ToString(km, "F2");
            break;
        }
    }
}

}  // namespace game
