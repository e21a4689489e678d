/*
 * Checks that a control kept down through a crash or a continue offer acts again once the ride is
 * running, with no new press. The throttle tests run for each entry of the device table, which
 * pairs a steering type with the input that drives it. The wheelie test uses the plain fixture and
 * the keyboard.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Input.h"
#include "game/modes/HudFixture.h"

using namespace game;
using namespace game::testing;

namespace {

// Throttle held the whole time, as a player keeps a key or trigger down through a crash.
struct Device {
    const char* name;
    SteeringType steering;
    void (*hold)();
};

const Device kDevices[] = {
    {"keyboard", SteeringType::Buttons, [] { engine::Input::SetKey(engine::KeyCode::UpArrow, true); }},
    {"gamepad", SteeringType::Gamepad, [] { engine::Input::SetButton("Throttle_Android", true); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Device& d, std::ostream* os) { *os << d.name; }

class HeldInput : public HudTest, public ::testing::WithParamInterface<Device> {};

TEST_P(HeldInput, ThrottleHeldThroughACrashDrivesOnOnceTheBikeIsBack) {
    StartHudRide({.mode = GameMode::TimeTrial, .steering = GetParam().steering});
    // Pressed once, before the countdown, and not touched again, so later movement can't come from
    // a fresh press.
    GetParam().hold();
    PastCountdown();
    Run(2);
    EXPECT_GT(bike->GetSpeedKmh(), 30);
    bike->Crash();
    Run(3.1f);  // revived with the clock's time left
    ASSERT_EQ(GameStateManager::gameState, GameState::Running);
    Run(2);
    EXPECT_GT(bike->GetSpeedKmh(), 30) << "the reset's 20 km/h must not stay";
}

TEST_P(HeldInput, ThrottleHeldThroughAContinueCountdownActsWhenItEnds) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = 4, .steering = GetParam().steering});
    GetParam().hold();
    PastCountdown();
    GameStateManager::lifeCount = 1;
    PlayerDataPref::SetTotalGem(5);
    gm->timeLeft = 0.005f;
    Run(3.2f + 1.1f);
    ASSERT_TRUE(Click("btnYes"));
    Run(3.5f);
    ASSERT_EQ(GameStateManager::gameState, GameState::Running);
    // The speed at the restart is not fixed, so the gain is measured from here: more than 10 km/h
    // in two seconds.
    const float atGo = bike->GetSpeedKmh();
    Run(2);
    EXPECT_GT(bike->GetSpeedKmh(), atGo + 10);
}

TEST_F(HudTest, WheelieKeyHeldThroughARevivePreparesTheWheelieAgain) {
    StartHudRide({.mode = GameMode::Relax});
    PastCountdown();
    engine::Input::SetKey(engine::KeyCode::W, true);
    Run(1);
    ASSERT_EQ(bike->wheelieState, WheelieState::Wheeling);
    bike->Crash();
    Run(3.1f);
    ASSERT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    engine::Input::SetKey(engine::KeyCode::W, false);
    Run(0.1f);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charged);  // and its release cancels it as usual
}

// The name becomes the end of the test's name, so it must be unique and hold letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Devices, HeldInput, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
