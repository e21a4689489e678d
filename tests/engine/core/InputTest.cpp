#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace engine;

namespace {
class InputModel : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};
}  // namespace

// Losing the focus lets go of everything held: each reads released, with its up edge.
TEST_F(InputModel, ReleaseAllLetsGoOfEveryKeyButtonTouchAndNamedControl) {
    Input::SetKey(KeyCode::LeftArrow, true);
    Input::SetMouseButton(1, true);
    Input::SetTouches({{0, {10, 10}, {}, TouchPhase::Stationary}});
    Input::SetButton("Throttle_Android", true);
    Input::SetAxis("HorizontalStick_Android", -0.7f);
    Input::EndFrame();
    Input::ReleaseAll();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetButton("Throttle_Android"));
    EXPECT_TRUE(Input::GetButtonUp("Throttle_Android"));
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalStick_Android"), 0);
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputModel, DeviceFactsTheBackendsReport) {
    EXPECT_FALSE(Input::accelerometerPresent());  // nothing has read one
    Input::SetAcceleration({0.1f, 0, -1});
    EXPECT_TRUE(Input::accelerometerPresent());

    Input::NoteGamepadUsed();
    EXPECT_TRUE(Input::gamepadUsed());
    Input::EndFrame();
    EXPECT_FALSE(Input::gamepadUsed());  // only for the frame it happened in

    EXPECT_FALSE(Input::TakeRumble().has_value());
    Input::RumbleGamepad({0.5f, 0.25f, 0.3f});
    auto r = Input::TakeRumble();
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->highFrequency, 0.25f);
    EXPECT_FALSE(Input::TakeRumble().has_value());  // taken once

    Input::Reset();
    EXPECT_FALSE(Input::accelerometerPresent());
}
