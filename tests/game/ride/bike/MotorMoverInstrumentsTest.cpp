#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/ride/bike/BikeFixture.h"

namespace game::testing {

// The cockpit's needles and read-outs follow the bike every physics step.
TEST_F(BikeTest, InstrumentsFollowSpeedRpmAndGear) {
    ASSERT_TRUE(bike->hasAnalogSpeedIndicator);
    ASSERT_TRUE(bike->hasDigitalGearIndicator);
    engine::Input::SetKey(engine::KeyCode::UpArrow, true);
    Run(6);
    engine::Input::SetKey(engine::KeyCode::UpArrow, false);
    Steps(1);
    ASSERT_GT(bike->GetSpeedKmh(), 40);
    // The physics steps moved them off their resting read-outs...
    EXPECT_NE(bike->digitalSpeedIndicatorText->text, "0");
    EXPECT_NE(bike->digitalGearIndicatorText->text, "1");
    // ...and they show exactly what the bike has at a step.
    bike->HandleInstruments();
    const float kmh = bike->GetSpeedKmh();
    EXPECT_EQ(bike->digitalGearIndicatorText->text, std::to_string(bike->curGear - 1));
    EXPECT_EQ(bike->digitalSpeedIndicatorText->text, std::to_string(static_cast<int>(kmh)));
    EXPECT_EQ(bike->digitalRpmIndicatorText->text, std::to_string(static_cast<int>(bike->curRpm)));
    const float expected = bike->analogSpeedIndicatorAngleAtZero +
                           kmh * (bike->analogSpeedIndicatorAngleAtMax - bike->analogSpeedIndicatorAngleAtZero) /
                               bike->maxAnalogSpeedIndicatorValue;
    const engine::Vector3 needle = bike->analogSpeedIndicator->localEulerAngles();
    const float angle = needle.z > 180 ? needle.z - 360 : needle.z;
    EXPECT_NEAR(angle, expected, 1.0f);
}

}  // namespace game::testing
