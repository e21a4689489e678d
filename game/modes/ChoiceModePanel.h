#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ChoiceModeItem;
class MenuScreen;
class MissionListPanel;

// The mode screen: one item per mode, the career's next mission and its goal. Choosing a mode
// starts a ride with the selected bike once the other items have faded.
class ChoiceModePanel : public engine::Component {
public:
    static constexpr float kPlayDelay = 0.7f;

    std::vector<ChoiceModeItem*> items;
    engine::Button* btnBack = nullptr;
    engine::GameObject* objContent = nullptr;
    MenuScreen* rootAnim = nullptr;
    engine::Text* txtMission = nullptr;
    engine::Text* txtMissionGoal = nullptr;
    engine::Button* btnMissionList = nullptr;
    MissionListPanel* missionList = nullptr;
    // Makes way for this screen and comes back after it, unless another screen (the garage)
    // was on top when it opened: that one does.
    MenuScreen* titleScreen = nullptr;

    void Awake() override;
    void Init();
    void Open();
    void Close();
    void Play(GameMode mode);
    bool IsStarting() const { return starting_; }

    // The stored career index when it names a mission or the end of the career; otherwise the
    // first mission, stored back.
    static int CorrectedMissionIndex();

private:
    engine::Routine StartRide();
    bool starting_ = false;
    MenuScreen* covered_ = nullptr;
};

}  // namespace game
