#pragma once
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/DeviceMapping.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/HudFixture.h"
#include "game/ride/controls/MotoControlButton.h"
#include "game/ride/traffic/TrafficManager.h"

namespace game::testing {

inline engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
// The centre of a shown object on screen.
inline engine::Vector2 Centre(const std::string& name) {
    engine::Rect r = engine::RectTransform::ScreenRectOf(Find(name));
    return {r.x + r.width / 2, r.y + r.height / 2};
}
// The mouse's left button held over a point, or let go.
inline void Mouse(engine::Vector2 at, bool held) {
    engine::Input::SetMousePosition(at);
    engine::Input::SetMouseButton(0, held);
}

// A riding scene with its HUD and on-screen controls on an empty road, past the countdown,
// driven through the devices as the backends feed them into the input model.
class ControlsTest : public HudTest {
public:
    // Open to the device tables of the tests.
    using HudTest::Run;
    using HudTest::Steps;

protected:
    void TearDown() override {
        engine::DeviceMapping::ApplyGamepad({});  // the mapping remembers the last pad
        HudTest::TearDown();
    }

    void StartControlsRide(SteeringType steering, ThrottleType throttle = ThrottleType::Auto,
                           GameMode mode = GameMode::Endless) {
        GameStateManager::gameMode = mode;
        ControllerStates::SetThrottleType(throttle);
        ControllerStates::SetSteeringType(steering);
        RideScene::Build(*engine::SceneManager::GetActiveScene(), RideScene::LoadData());
        TrafficManager::Instance()->SetEnabled(false);
        gm = GameManager::Instance();
        hud = UIController::Instance();
        bike = gm->motorMover;
        input = InputController::Instance();
        buttons = hud->motoControlButton;
        world.Frame(kStep);
        PastCountdown();
    }

public:
    bool PressedLook(const std::string& name) const { return Shown(Find(name + "Pressed")); }
    // Fingers on the screen this frame; a finger missing from the list has lifted.
    void Fingers(const std::vector<std::pair<int, engine::Vector2>>& down) {
        std::vector<engine::Touch> touches;
        for (auto [id, at] : down) {
            bool known = false;
            for (const engine::Touch& t : engine::Input::touches()) known |= t.fingerId == id;
            touches.push_back({id, at, {}, known ? engine::TouchPhase::Stationary : engine::TouchPhase::Began});
        }
        engine::Input::SetTouches(touches);
    }

protected:
    MotoControlButton* buttons = nullptr;
};

}  // namespace game::testing
