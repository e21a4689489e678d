#pragma once
#include <string>
#include <vector>

#include "game/common/SingleComponent.h"
#include "game/modes/Mission.h"

namespace game {

// The career catalogue of the scene. The stored mission index picks the mission every ride uses.
class MissionManager : public SingleComponent<MissionManager> {
public:
    // Built with the component, so it is complete before anything in the scene wakes.
    std::vector<Mission> missionList = BuildCatalogue();

    // The 78 missions in play order, as a fresh install sees them: all locked but the first.
    static std::vector<Mission> BuildCatalogue();

    // Always names a mission: a stored index past the end replays the last one, a negative
    // one the first.
    Mission& GetSelectedMission();
    static int GetMissionIndex();

    // The goal in the player's language and speed unit; empty for an unknown type.
    static std::string GetMissionDescription(const Mission& mission);
};

}  // namespace game
