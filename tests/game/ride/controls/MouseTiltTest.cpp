#include <gtest/gtest.h>

#include "game/ride/controls/MouseTilt.h"

namespace game::testing {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(MouseTilt, APointerTiltsOnlyWhileItMovesOrIsHeld) {
    MouseTilt m;
    m.Update({1280, 300}, false, kFrame, 1280);  // wherever it rests at first: no motion
    EXPECT_FALSE(m.engaged());
    EXPECT_FLOAT_EQ(m.x(), 0);
    m.Update({960, 300}, false, kFrame, 1280);
    EXPECT_TRUE(m.engaged());
    EXPECT_FLOAT_EQ(m.x(), 0.2f);  // three quarters across: half way to the edge's 0.4 g
    EXPECT_FLOAT_EQ(m.movedX(), 320);
    for (int i = 0; i < 40; ++i) m.Update({960, 300}, false, kFrame, 1280);
    EXPECT_FALSE(m.engaged());
    EXPECT_LT(m.x(), 0.2f);  // settling
    for (int i = 0; i < 20; ++i) m.Update({960, 300}, false, kFrame, 1280);
    EXPECT_FLOAT_EQ(m.x(), 0);
    m.Update({960, 300}, true, kFrame, 1280);  // a held button tilts from where it rests
    EXPECT_FLOAT_EQ(m.x(), 0.2f);
    m.Update({-500, 300}, true, kFrame, 1280);  // outside the window: the edge
    EXPECT_FLOAT_EQ(m.x(), -0.4f);
    m.Update({10, 300}, true, kFrame, 0);  // no width yet: no division by zero
    EXPECT_FLOAT_EQ(m.x(), 0.4f);
    m.Reset();
    m.Update({100, 300}, false, kFrame, 1280);
    EXPECT_FALSE(m.engaged());
}

}  // namespace
}  // namespace game::testing
