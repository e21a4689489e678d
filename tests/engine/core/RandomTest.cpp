/*
 * Checks the random generator for repeatable sequences, bounds and even spread. All callers share
 * one state, so tests that need a known sequence seed it first, which also makes the statistical
 * checks give the same result on each run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Moves the shared state on by count draws. The range is wide so that two different sequences are
// most unlikely to match by chance.
std::vector<int> Draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000000));
    return out;
}

}  // namespace

TEST(RandomTest, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(42);
    const auto first = Draws(50);
    Random::InitState(42);
    EXPECT_EQ(Draws(50), first);

    Random::InitState(43);
    EXPECT_NE(Draws(50), first);

    Random::InitState(7);
    Draws(10);
    // Saved ten draws after seeding, so restoring has to return to the middle of the sequence and
    // not to its start.
    const Random::State saved = Random::GetState();
    const auto after = Draws(20);
    Draws(5);
    Random::SetState(saved);
    EXPECT_EQ(Draws(20), after);
}

TEST(RandomTest, AllZeroStateDoesNotStickAtZero) {
    // Some generators turn an all-zero state into itself and would repeat one value for ever.
    Random::SetState(Random::State{{0, 0, 0, 0}});
    std::set<int> seen;
    for (int v : Draws(20)) seen.insert(v);
    EXPECT_GT(seen.size(), 10u);
}

TEST(RandomTest, IntegerRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 1}, Case{0, 5}, Case{-3, 3}, Case{10, 13}}) {
        Random::InitState(1);
        std::set<int> seen;
        // No case has more than six values, so the chance that 2000 even draws miss one is
        // negligible.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed pair counts as empty here, whereas the float Range takes (4, 1) as the span from
    // 1 to 4.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-1, -7), -1);
}

TEST(RandomTest, WidestIntegerRangeStaysInsideAndSpansBothSigns) {
    Random::InitState(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which an int cannot hold, so the draw must not
        // compute it as one.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, IntegerRangeIsUniform) {
    Random::InitState(11);
    constexpr int kBuckets = 6, kDraws = 60000;
    int counts[kBuckets] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, kBuckets)];
    // Sums squared deviation over expected count. With 60000 / 6 = 10000 expected, a bucket
    // holding 10100 adds 100 x 100 / 10000 = 1.
    double chi = 0;
    for (int c : counts) chi += std::pow(c - kDraws / kBuckets, 2) / (kDraws / kBuckets);
    EXPECT_LT(chi, 20.5);  // p ~ 0.001 for 5 degrees of freedom
}

TEST(RandomTest, FloatDrawsStayInsideInclusiveBounds) {
    Random::InitState(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        const float r = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
        const float reversed = Random::Range(4.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 4.0f);
    }
    // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, SpherePointsAndCirclePoints) {
    Random::InitState(9);
    engine::Vector3 mean{};
    for (int i = 0; i < 5000; ++i) {
        const engine::Vector3 in = Random::insideUnitSphere();
        ASSERT_LE(in.SqrMagnitude(), 1.0f);
        mean += in / 5000.0f;
        ASSERT_NEAR(Random::onUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const engine::Vector2 c = Random::insideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
    }
    // Not crowded into one side or octant.
    EXPECT_LT(mean.Magnitude(), 0.05f);
}
