#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct Mission;

// The career mission on the HUD: an intro with its description, then its progress (a bar with
// checkpoint markers for a timed finish, a count or distance left for the others).
class MissionPanel : public engine::Component {
public:
    engine::GameObject* panel = nullptr;  // what Show and Hide bring up and take down
    engine::RectTransform* missionFinishLine = nullptr;
    std::vector<engine::RectTransform*> missionCheckpoints;
    engine::Text* titleInfo = nullptr;
    engine::Text* missionInfoTxt = nullptr;
    engine::GameObject* missionInfo = nullptr;
    engine::GameObject* missionProgress = nullptr;
    engine::Image* fillProgress = nullptr;
    Mission* currentMission = nullptr;
    float missionTrackStartX = -398;
    float missionTrackEndX = 398;
    bool isMissionValueLabelReady = false;

    void Start() override;
    Mission* CurrentMission() const { return currentMission; }
    void ActivateMissionPanel();
    void TrackMission();
    void Show();
    void Hide();

private:
    engine::Routine Intro();
    void PlaceCheckpoints();
};

}  // namespace game
