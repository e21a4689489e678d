/*
 * Drives a CameraTweener frame by frame on a bare engine and compares where it stands. The fixture
 * gives it three distinct positions and a half-second animation; each test asks for moves,
 * advances frames of kDt, and reads the position back. The callback counter shows when a move has
 * blocked the buttons.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ride/camera/CameraTweener.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CameraTweener;

// One sixteenth is exact in binary, so 0.25 s is four frames and 0.75 s twelve, without rounding.
constexpr float kDt = 0.0625f;

class CameraTweenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tweener = GameObject::Create("MenuCamera")->AddComponentWith<CameraTweener>([&](CameraTweener& t) {
            t.closePosition = {0, 1, 2};
            t.normalPosition = {0, 2, -4};
            t.farPosition = {0, 3, -9};
            t.animationDuration = 0.5f;
            t.blockButtons = [this] { ++blocks; };
        });
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    Vector3 Position() const { return tweener->transform()->position(); }

    engine::Engine engine;
    CameraTweener* tweener = nullptr;
    int blocks = 0;
};

TEST_F(CameraTweenerTest, AMoveAskedForBeforeTheFirstFrameStartsFromTheFarPosition) {
    tweener->MoveToNormal(0, false);
    tweener->MoveToClose(0, true);  // the latest request wins
    EXPECT_EQ(blocks, 0);
    engine.Frame(kDt);
    EXPECT_TRUE(tweener->isInitialied);
    // The block is held back along with the move: zero at the request, one after the first frame.
    EXPECT_EQ(blocks, 1);
    EXPECT_LT(Vector3::Distance(Position(), {0, 3, -9}), 0.5f);
    engine.RunFor(0.75f, kDt);
    EXPECT_LT(Vector3::Distance(Position(), {0, 1, 2}), 1e-4f);
}

TEST_F(CameraTweenerTest, LaterMovesWaitTheirDelayAndRunOnRealTimeWhenTheGameIsSlowed) {
    engine.Frame(kDt);
    ASSERT_EQ(Position(), Vector3(0, 3, -9));
    tweener->MoveToNormal(0.25f, false);
    EXPECT_EQ(blocks, 0);
    // Two frames make 0.125 s, half of the 0.25 s delay, so the camera must not have moved.
    engine.Frame(kDt);
    engine.Frame(kDt);
    EXPECT_EQ(Position(), Vector3(0, 3, -9));
    engine.RunFor(0.75f, kDt);
    EXPECT_LT(Vector3::Distance(Position(), {0, 2, -4}), 1e-4f);

    // Paused game: the move still completes in real time.
    engine::Time::SetTimeScale(1e-7f);
    tweener->MoveToClose(0, false);
    engine.RunFor(0.75f, kDt);
    EXPECT_LT(Vector3::Distance(Position(), {0, 1, 2}), 1e-4f);
}

}  // namespace
