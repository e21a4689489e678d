#include "game/modes/MissionManager.h"

#include <algorithm>

#include "engine/data/NumberFormat.h"
#include "game/menus/LanguageHelper.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

Mission& MissionManager::GetSelectedMission() {
    const int index = std::clamp(GetMissionIndex(), 0, static_cast<int>(missionList.size()) - 1);
    return missionList[static_cast<size_t>(index)];
}

int MissionManager::GetMissionIndex() { return PlayerDataPref::CurrentMission(); }

std::string MissionManager::GetMissionDescription(const Mission& mission) {
    switch (mission.missionType) {
        case MissionType::Finish_in_Time: return LanguageHelper::GetMissionFinishInTimeText();
        case MissionType::Y_Overtakes_in_X_Secs:
            return LanguageHelper::GetMissionOvertakeText(mission.duration, mission.targetCount);
        case MissionType::Y_MaxCombo_in_X_Secs:
            return LanguageHelper::GetMissionMaxComboText(mission.duration, mission.targetCount);
        case MissionType::Y_Distance_in_X_Secs: {
            const bool miles = Globals::speedUnit == SpeedUnit::Mph;
            const std::string distance =
                miles ? engine::NumberFormat::ToString(Utility::KmToMiles(static_cast<float>(mission.totalDistanceInKm)), "F1")
                      : std::to_string(mission.totalDistanceInKm);
            return LanguageHelper::Fill(
                LanguageHelper::GetTextFromKey(miles ? "Y_Distance_in_X_Secs_Miles" : "Y_Distance_in_X_Secs"),
                {std::to_string(mission.duration), distance});
        }
    }
    return "";
}

}  // namespace game
