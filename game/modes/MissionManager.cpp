/*
 * Links the stored progress index to the catalogue and turns a mission's goal into text. The index
 * is read afresh on each call, so a change in progress shows at once.
 */
#include "game/modes/MissionManager.h"

#include <algorithm>

#include "game/menus/LanguageHelper.h"
#include "game/progress/PlayerDataPref.h"

namespace game {

// Returns a reference into missionList, so changes stay in the list, and resizing it may
// invalidate the reference. The list must not be empty, or clamp's bounds would cross.
Mission& MissionManager::GetSelectedMission() {
    const int index = std::clamp(GetMissionIndex(), 0, static_cast<int>(missionList.size()) - 1);
    return missionList[static_cast<size_t>(index)];
}

// The raw stored value, not limited to the list; GetSelectedMission does that.
int MissionManager::GetMissionIndex() { return PlayerDataPref::CurrentMission(); }

std::string MissionManager::GetMissionDescription(const Mission& mission) {
    switch (mission.missionType) {
        case MissionType::Finish_in_Time: return LanguageHelper::GetMissionFinishInTimeText();
        case MissionType::Y_Overtakes_in_X_Secs:
            return LanguageHelper::GetMissionOvertakeText(mission.duration, mission.targetCount);
        case MissionType::Y_MaxCombo_in_X_Secs:
            return LanguageHelper::GetMissionMaxComboText(mission.duration, mission.targetCount);
        case MissionType::Y_Distance_in_X_Secs:
            return LanguageHelper::GetMissionDistanceText(mission.duration, static_cast<float>(mission.totalDistanceInKm));
    }
    return "";
}

}  // namespace game
