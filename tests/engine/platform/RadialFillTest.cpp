/*
 * Builds radial fills of a rectangle and checks them by geometry instead of by exact points: the
 * covered area gives the share, and the centroid of the fan tells which side is covered. The fan
 * is a centre point plus a row of edge points, each neighbouring pair forming a triangle with the
 * centre.
 */
#include <gtest/gtest.h>

#include "engine/platform/RadialFill.h"

using namespace engine;

namespace {
// Area-weighted centre of the fan, relative to the rectangle's centre.
Vector2 Centroid(const RadialFill& f, Rect r) {
    Vector2 sum{};
    float area = 0;
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // fan.
    for (std::size_t i = 0; i + 1 < f.edge.size(); ++i) {
        Vector2 p = f.edge[i] - f.centre, q = f.edge[i + 1] - f.centre;
        // Half the cross product is the triangle's area; the absolute value makes clockwise and
        // counter-clockwise fans count alike.
        float a = std::fabs(p.x * q.y - p.y * q.x) * 0.5f;
        // A triangle's centroid is the mean of its corners, hence a / 3 for the sum of three
        // points weighted by area.
        sum = sum + (f.centre + f.edge[i] + f.edge[i + 1]) * (a / 3);
        area += a;
    }
    // An empty fan has no area to divide by. The offset returned for it means nothing, so its row
    // in the table must keep both signs at 0.
    Vector2 c = area > 0 ? sum / area : Vector2{};
    return c - Vector2{r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

TEST(RadialFill, CoversTheRightShareOnTheRightSide) {
    const Rect r{10, 20, 100, 60};
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount, share;
        // A 0 also switches off the check on that axis. Y grows upwards, so lower left is (-1,
        // -1).
        int sx, sy;  // sign of the covered part's offset from the middle (0: centred)
    } cases[] = {
        {"full turn", FillMethod::Radial360, 0, true, 1, 1, 0, 0},
        {"quarter from bottom, clockwise: lower left", FillMethod::Radial360, 0, true, 0.25f, 0.25f, -1, -1},
        {"quarter from bottom, counter-clockwise: lower right", FillMethod::Radial360, 0, false, 0.25f, 0.25f, 1, -1},
        {"half from top, clockwise: right half", FillMethod::Radial360, 2, true, 0.5f, 0.5f, 1, 0},
        {"half-disc from bottom edge, clockwise: left first", FillMethod::Radial180, 0, true, 0.5f, 0.5f, -1, 0},
        {"corner sweep from bottom-left, complete", FillMethod::Radial90, 0, true, 1, 1, 0, 0},
        {"nothing", FillMethod::Radial360, 0, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RadialFill f = RadialFill::Of(r, c.method, c.origin, c.clockwise, c.amount);
        float share = f.Area() / (r.width * r.height);
        EXPECT_NEAR(share, c.share, 0.01f) << c.what;
        Vector2 at = Centroid(f, r);
        if (c.sx) {
            EXPECT_EQ(at.x > 0 ? 1 : -1, c.sx) << c.what;
        }
        if (c.sy) {
            EXPECT_EQ(at.y > 0 ? 1 : -1, c.sy) << c.what;
        }
        for (Vector2 p : f.edge) {
            EXPECT_GE(p.x, r.x - 1e-3f) << c.what;
            EXPECT_LE(p.y, r.y + r.height + 1e-3f) << c.what;
        }
    }
}

TEST(RadialFill, CornerSweepDirection) {
    const Rect r{0, 0, 100, 100};
    // From the bottom-left corner: clockwise starts along the left edge, so the first half
    // covers the triangle above the diagonal.
    RadialFill cw = RadialFill::Of(r, FillMethod::Radial90, 0, true, 0.5f);
    RadialFill ccw = RadialFill::Of(r, FillMethod::Radial90, 0, false, 0.5f);
    EXPECT_NEAR(cw.Area(), 5000, 1);
    EXPECT_NEAR(ccw.Area(), 5000, 1);
    Vector2 a = Centroid(cw, r), b = Centroid(ccw, r);
    // The upper triangle has its centroid at about (33, 67), which is (-17, 17) from the middle;
    // the other sweep mirrors it to (17, -17).
    EXPECT_GT(a.y, a.x);
    EXPECT_GT(b.x, b.y);
    // A straight fill is not a sweep, so it yields no fan even at half amount.
    EXPECT_TRUE(RadialFill::Of(r, FillMethod::Horizontal, 0, true, 0.5f).edge.empty());
}
