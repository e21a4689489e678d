/*
 * Drives the on-screen ride controls with simulated fingers, mouse, keys and pad, then checks what
 * is visible, what looks pressed and what the input controller reports. Each touch list replaces
 * the one before, so a finger lifts when its id is left out, and a step has to run before the
 * controls react to new input. Raw values such as handlebarTilt follow the finger within a step,
 * while the smoothed tilt needs a longer run to settle. The last test leaves input aside and
 * checks the layout at several screen sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/ride/controls/ControlsFixture.h"
#include "game/ride/controls/UIHandlebar.h"

namespace game::testing {
namespace {

using engine::Input;
using engine::Vector2;

class OnScreen : public ControlsTest {
protected:
    // True only with both arrows shown; false means that at least one is hidden.
    bool ArrowsShown() const { return Shown(Find("btnSteerLeft")) && Shown(Find("btnSteerRight")); }
    bool HandlebarShown() const { return Shown(Find("Handlebar")); }
    bool PedalsShown() const {
        return Shown(Find("btnThrottle")) && Shown(Find("btnBrake")) && Shown(Find("btnWheelie"));
    }
};

TEST_F(OnScreen, EachSteeringTypeShowsItsControlsAndASwitchShowsTheNewOnesAtOnce) {
    StartControlsRide(SteeringType::Tilt);
    struct Case {
        SteeringType type;
        bool arrows, handlebar;
    };
    // All four types are switched within one ride, and visibility is read with no step in between,
    // so the setter itself has to refresh the controls. The pedals stay through every switch.
    for (const Case c : {Case{SteeringType::Tilt, false, false}, Case{SteeringType::Buttons, true, false},
                         Case{SteeringType::Handlebar, false, true}, Case{SteeringType::Gamepad, false, false}}) {
        ControllerStates::SetSteeringType(c.type);  // as the pause settings do
        EXPECT_EQ(ArrowsShown(), c.arrows) << static_cast<int>(c.type);
        EXPECT_EQ(HandlebarShown(), c.handlebar) << static_cast<int>(c.type);
        EXPECT_TRUE(PedalsShown());
    }
    engine::PlayerPrefs::SetInt("SteeringType", 7);  // a stored type no one knows: the default
    // Writing the preference directly goes round the setter, so the buttons have to be told to
    // read it again.
    buttons->ActiveButton();
    EXPECT_TRUE(ArrowsShown());

    // The pad in hand puts the arrows away; a touch brings them back.
    engine::DeviceMapping::ApplyGamepad({.connected = true, .dpadLeft = true});
    Steps(1);
    EXPECT_FALSE(ArrowsShown());
    Fingers({{0, {640, 400}}});
    Steps(1);
    EXPECT_TRUE(ArrowsShown());
}

TEST_F(OnScreen, TwoThumbsSteerAndThrottleAndAButtonHeldByTwoFingersWaitsForTheLast) {
    StartControlsRide(SteeringType::Buttons, ThrottleType::Manual);
    // Positions are looked up after the ride has started, when the controls are laid out.
    const Vector2 gas = Centre("btnThrottle"), right = Centre("btnSteerRight");
    Fingers({{0, gas}, {1, right}});
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_TRUE(input->rightButtonPressed);
    EXPECT_TRUE(PressedLook("btnThrottle"));
    EXPECT_TRUE(PressedLook("btnSteerRight"));
    EXPECT_FALSE(PressedLook("btnSteerLeft"));

    Fingers({{0, gas}, {1, right}, {2, {gas.x + 20, gas.y}}});  // a second finger on the throttle
    Steps(1);
    // Finger 0 lifts while finger 2 is still on the throttle. The button must count its fingers:
    // releasing on the first lift would cut the gas here.
    Fingers({{1, right}, {2, {gas.x + 20, gas.y}}});
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_TRUE(PressedLook("btnThrottle"));
    Fingers({{1, right}});
    Steps(1);
    EXPECT_FALSE(input->gasPressed);
    EXPECT_FALSE(PressedLook("btnThrottle"));
    EXPECT_TRUE(input->rightButtonPressed);
    Fingers({});
    Steps(1);
    EXPECT_FALSE(input->rightButtonPressed);
    EXPECT_FALSE(PressedLook("btnSteerRight"));
}

// Like a held key, a thumb kept on a button through a crash acts again when the bike rides on.
TEST_F(OnScreen, ACrashSwitchesThePressedLooksOffAndAThumbHeldThroughItActsAgainAfterTheRevive) {
    StartControlsRide(SteeringType::Buttons, ThrottleType::Manual, GameMode::Relax);
    const Vector2 gas = Centre("btnThrottle"), left = Centre("btnSteerLeft");
    Fingers({{0, gas}, {1, left}});
    Steps(1);
    bike->Crash();
    // Read straight after the crash without a step, so the crash itself has to clear both the
    // looks and the input flags.
    EXPECT_FALSE(PressedLook("btnThrottle"));
    EXPECT_FALSE(PressedLook("btnSteerLeft"));
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(input->leftButtonPressed);
    Fingers({{1, left}});  // one thumb lifts while the bike is down; the other stays
    Run(1.5f);
    EXPECT_FALSE(input->leftButtonPressed);  // nothing acts while the controls are away
    // The crash is now 3.5 s old and the ride must be running again. The assert stops the test
    // here if it is not, since the checks below would mean nothing.
    Run(2);
    ASSERT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_TRUE(ArrowsShown());
    // Finger 1 never lifted, so no new press arrives; the button has to pick up the touch that is
    // already there. The throttle stays off because its finger left during the crash.
    EXPECT_TRUE(input->leftButtonPressed);
    EXPECT_TRUE(PressedLook("btnSteerLeft"));
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(PressedLook("btnThrottle"));
    Fingers({{1, left}, {2, left}});  // a second thumb joins and the first lifts: still held
    Steps(1);
    Fingers({{2, left}});
    Steps(1);
    EXPECT_TRUE(input->leftButtonPressed);
    Fingers({});
    Steps(1);
    EXPECT_FALSE(input->leftButtonPressed);
    EXPECT_FALSE(PressedLook("btnSteerLeft"));
}

TEST_F(OnScreen, TheHandlebarLocksAtAQuarterOfItsWidthAndItsThumbStopsAtFourTenths) {
    ControllerStates::SetSensitivity(0.5f);
    StartControlsRide(SteeringType::Handlebar);
    auto* bar = Find("Handlebar")->GetComponent<UIHandlebar>();
    engine::Transform* thumb = Find("HandlebarThumb")->transform();
    // Offsets are given as fractions of this width, so the cases hold whatever size the layout
    // gives the bar.
    const float w = bar->uiWidget->size().x;  // layout units are pixels on the 1280 x 720 screen
    const Vector2 c = Centre("Handlebar");
    struct Case {
        float offset;  // of the width, from the centre
        float tilt, thumb;
    };
    Fingers({{0, c}});
    Steps(1);
    EXPECT_TRUE(input->isHandlebarPressed);
    // At sensitivity 0.5 the tilt is four times the offset, limited to 1 either way: 0.125 gives
    // 0.5, -0.1 gives -0.4, and 0.45 would give 1.8 but stops at 1. The thumb has its own, wider
    // limit of 0.4, so it still moves after the steering has locked.
    for (const Case k : {Case{0.125f, 0.5f, 0.125f}, Case{0.25f, 1, 0.25f}, Case{0.45f, 1, 0.4f},
                         Case{-0.1f, -0.4f, -0.1f}, Case{-0.9f, -1, -0.4f}}) {
        Fingers({{0, {c.x + k.offset * w, c.y}}});
        Steps(1);
        EXPECT_NEAR(input->handlebarTilt, k.tilt, 1e-4) << k.offset;
        EXPECT_NEAR(thumb->localPosition().x, k.thumb * w, 1e-3) << k.offset;
    }
    // The second finger alone would ask for full right, so a reading of -1 shows that the first
    // one still steers.
    Fingers({{0, {c.x - w, c.y}}, {1, {c.x + 0.25f * w, c.y}}});  // a second finger is ignored
    Steps(1);
    EXPECT_NEAR(input->handlebarTilt, -1, 1e-4);
    // Half a second lets the smoothed tilt catch up with the raw value. Full left then turns the
    // graphic by +15 degrees, opposite in sign to the tilt.
    Run(0.5f);
    EXPECT_NEAR(input->tilt, -1, 1e-3);
    // The graphic turns with the smoothed steering.
    EXPECT_NEAR(bar->transform()->localEulerAngles().z, 15, 1e-2);
    // Finger 1 is still down on the bar but does not take over: the steering goes back to zero.
    Fingers({{1, {c.x + 0.25f * w, c.y}}});  // the steering finger lifts
    Run(0.5f);
    EXPECT_FALSE(input->isHandlebarPressed);
    EXPECT_NEAR(input->tilt, 0, 1e-3);
    EXPECT_NEAR(thumb->localPosition().x, 0, 1e-3);  // sprung back

    ControllerStates::SetSensitivity(1);
    // All fingers lift first, so the next touch is a fresh press and not the ignored finger
    // carrying on. At sensitivity 1 the factor is 5.6: 0.125 of the width gives 0.7.
    Fingers({});
    Steps(1);
    Fingers({{0, {c.x + 0.125f * w, c.y}}});
    Steps(1);
    EXPECT_NEAR(input->handlebarTilt, 0.7f, 1e-4);  // more sensitive: further for the same thumb
}

TEST_F(OnScreen, TheWheelieButtonLiftsTheBikeAndItsRingShowsTheCharge) {
    StartControlsRide(SteeringType::Buttons);
    auto* ring = Find("WheelieCharge")->GetComponent<engine::Image>();
    bike->curWheelieCharge = 0.6f;
    Steps(1);
    // A full charge fills three quarters of the ring, so 0.6 shows as 0.45. The tolerance leaves
    // room for the charge to change during the step.
    EXPECT_NEAR(ring->fillAmount(), 0.6f * 0.75f, 0.01f);
    Mouse(Centre("btnWheelie"), true);
    // One step only starts the lift; the wheelie itself is reached within the following second,
    // and the release sends the state back to charging.
    Steps(1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Preparing);
    Run(1);
    EXPECT_EQ(bike->wheelieState, WheelieState::Wheeling);
    Mouse(Centre("btnWheelie"), false);
    Steps(2);
    EXPECT_EQ(bike->wheelieState, WheelieState::Charging);
    EXPECT_NEAR(ring->fillAmount(), 0, 0.01f);
}

// A desktop without an accelerometer: the mouse pressing an on-screen pedal does not tilt.
TEST_F(OnScreen, AMouseHoldingAControlDoesNotTiltTheBike) {
    StartControlsRide(SteeringType::Tilt, ThrottleType::Manual);
    const Vector2 gas = Centre("btnThrottle");
    // The pointer starts beside the pedal so that reaching it is real sideways motion, which would
    // tilt the bike if the press were not on a control.
    Input::SetMousePosition({gas.x - 200, gas.y});
    Steps(1);
    Mouse(gas, true);  // moved onto the pedal and pressed it
    Run(1.5f);
    EXPECT_TRUE(input->gasPressed);
    EXPECT_NEAR(input->tilt, 0, 1e-3);
}

TEST_F(OnScreen, NothingStaysDownWhenTheWindowLosesTheFocusOrThePadIsPulled) {
    StartControlsRide(SteeringType::Buttons, ThrottleType::Manual);
    Input::SetKey(engine::KeyCode::LeftArrow, true);
    Mouse(Centre("btnThrottle"), true);
    Fingers({{0, Centre("btnBrake")}});
    Steps(1);
    // Key, mouse and finger each hold a different control, so the release has to clear all three
    // sources at once.
    ASSERT_TRUE(input->leftButtonPressed && input->leftThrottlePressed && input->leftBrakePressed);
    Input::ReleaseAll();  // what the window does when it loses the focus
    Steps(1);
    EXPECT_FALSE(input->leftButtonPressed);
    EXPECT_FALSE(input->leftThrottlePressed);
    EXPECT_FALSE(input->leftBrakePressed);
    EXPECT_FALSE(PressedLook("btnThrottle"));
    EXPECT_FALSE(PressedLook("btnBrake"));

    engine::DeviceMapping::ApplyGamepad({.connected = true, .leftStickX = -1, .rightTrigger = 1});
    Steps(1);
    EXPECT_TRUE(input->gasPressed);
    // A default state has connected false. The pad's last stick and trigger values must not live
    // on after it goes.
    engine::DeviceMapping::ApplyGamepad({});  // pulled out
    Run(0.5f);
    EXPECT_FALSE(input->gasPressed);
    EXPECT_NEAR(input->tilt, 0, 1e-3);
    EXPECT_EQ(ControllerStates::deviceInHand(), ControlDevice::None);
}

// The controls keep clear of the HUD's read-outs and stay on screen, wide, classic or tall.
TEST_F(OnScreen, TheControlsCoverNoReadOut) {
    StartControlsRide(SteeringType::Buttons);
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at x = 100 and one starting at x = 100 are clear of each other.
    auto overlap = [](engine::Rect a, engine::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Includes the handlebar, which button steering hides; its rectangle is measured all the same,
    // so one ride covers the controls of both steering types.
    const char* controls[] = {"btnSteerLeft", "btnSteerRight", "Handlebar", "HandlebarThumb", "btnThrottle", "btnBrake",
                              "btnWheelie"};
    const char* readOuts[] = {"SpeedBox", "objScore", "objDistance", "objTimeLeft", "btnPause", "MissionPanelBox"};
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1280, 720}, Size{1024, 768}, Size{2400, 1080}, Size{720, 1280}}) {
        engine::Screen::SetSize(size.w, size.h);
        for (const char* c : controls) {
            const engine::Rect r = engine::RectTransform::ScreenRectOf(Find(c));
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= size.w && r.y + r.height <= size.h)
                << c << " at " << size.w << "x" << size.h;
            for (const char* o : readOuts)
                EXPECT_FALSE(overlap(r, engine::RectTransform::ScreenRectOf(Find(o))))
                    << c << " covers " << o << " at " << size.w << "x" << size.h;
        }
    }
    // Puts back the size that the pixel positions in these tests count on.
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace game::testing
