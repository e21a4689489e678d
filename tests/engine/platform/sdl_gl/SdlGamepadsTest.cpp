/*
 * Drives the gamepad reader with virtual devices and checks what reaches Input. A test plugs a
 * device in, may move its axes through SDL, then calls Frame, which hands SDL's queued events to
 * the reader before the pad is read, so a change shows only after the next Frame. SDL, Input and
 * the device mapping are global state, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Input.h"
#include "engine/data/LogCapture.h"
#include "engine/platform/DeviceMapping.h"
#include "engine/platform/sdl_gl/SdlGamepads.h"

using namespace engine;

namespace {

// SDL's virtual joysticks stand in for devices plugged in and pulled out.
class SdlGamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    // The reader goes first, while SDL is still running; the mapping and Input are then reset for
    // the next test.
    void TearDown() override {
        pads.reset();
        SDL_Quit();
        DeviceMapping::ApplyGamepad({});
        Input::Reset();
    }

    // A virtual pad with every gamepad control (SDL maps it), or a bare joystick without a mapping.
    static int Plug(const char* name, bool mapped) {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
        d.naxes = mapped ? SDL_CONTROLLER_AXIS_MAX : 2;
        d.nbuttons = mapped ? SDL_CONTROLLER_BUTTON_MAX : 3;
        d.name = name;
        d.Rumble = [](void*, Uint16 low, Uint16 high) {
            lastRumble = {low, high};
            return 0;
        };
        // Returns the device index, or -1 on failure. The index is a position in the list, not a
        // lasting id, so it shifts when an earlier device leaves.
        return SDL_JoystickAttachVirtualEx(&d);
    }
    // The events of the frame, then the pad read into Input, as the window's frame does.
    void Frame(bool focused = true) {
        Input::EndFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) pads->OnEvent(e);
        pads->Read(focused);
    }
    static void Set(SDL_Joystick* j, SDL_GameControllerAxis axis, Sint16 v) { SDL_JoystickSetVirtualAxis(j, axis, v); }

    std::unique_ptr<SdlGamepads> pads;
    // Static because the rumble callback is a plain function pointer and cannot capture the
    // fixture.
    static inline std::pair<Uint16, Uint16> lastRumble{};
};

TEST_F(SdlGamepadsTest, APadPluggedInMidRideSteersAndPullingItReleasesEverything) {
    pads = std::make_unique<SdlGamepads>();
    Frame();
    EXPECT_FALSE(pads->connected());
    const int first = Plug("First Pad", true);
    Frame();
    ASSERT_TRUE(pads->connected());
    SDL_Joystick* j = SDL_JoystickOpen(first);
    Set(j, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    Set(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalStick_Android"), -1);
    EXPECT_TRUE(Input::GetButton("Throttle_Android"));
    EXPECT_TRUE(Input::gamepadUsed());

    // A window without the focus hears nothing from the pad.
    Frame(false);
    // The trigger is still held at 32767 here; only the focus flag differs from the frame before.
    EXPECT_FALSE(Input::GetButton("Throttle_Android"));
    EXPECT_TRUE(Input::gamepadConnected());

    const int second = Plug("Second Pad", true);
    Frame();
    SDL_JoystickClose(j);
    SDL_JoystickDetachVirtual(first);
    Frame();
    EXPECT_FALSE(Input::GetButton("Throttle_Android"));
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalStick_Android"), 0);
    EXPECT_TRUE(pads->connected()) << "the pad still plugged in takes over";
    SDL_JoystickDetachVirtual(second - 1);  // indices close up when one goes
    Frame();
    EXPECT_FALSE(pads->connected());
    EXPECT_FALSE(Input::gamepadConnected());
}

TEST_F(SdlGamepadsTest, AJoystickWithoutAMappingIsReportedOnceAndIgnored) {
    LogCapture log;
    Plug("Odd Stick", false);
    pads = std::make_unique<SdlGamepads>();
    Frame();
    Frame();
    EXPECT_FALSE(pads->connected());
    EXPECT_EQ(log.Count(LogCapture::Level::Warning), 1);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "'Odd Stick'"));
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "no gamepad mapping"));
    SDL_JoystickDetachVirtual(0);
    Frame();
    Plug("Odd Stick", false);  // the same kind plugged in again
    Frame();
    // Still one: the warning is not repeated for the replugged stick, though SDL announces it as a
    // new device.
    EXPECT_EQ(log.Count(LogCapture::Level::Warning), 1);
}

TEST_F(SdlGamepadsTest, ARumbleAskedForReachesThePadsMotors) {
    Plug("Rumble Pad", true);
    pads = std::make_unique<SdlGamepads>();
    Frame();
    lastRumble = {};
    Input::RumbleGamepad({1, 0.5f, 0.4f});
    Frame();
    EXPECT_EQ(lastRumble.first, 65535);
    // Half of 65535 is 32767.5, so the margin of 1 admits rounding either way.
    EXPECT_NEAR(lastRumble.second, 32767, 1);
    // The request is taken out when it is passed on, so it cannot play again next frame.
    EXPECT_FALSE(Input::TakeRumble().has_value());
}

}  // namespace
