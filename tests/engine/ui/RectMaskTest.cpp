#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"

using namespace engine;

using RectMaskTest = UiFixture;

// A list's view clips its slots: a slot half in view is hit only on its part in view, and what
// lies beside the view under the clipped part takes that touch; nested masks clip to both.
TEST_F(RectMaskTest, AMaskClipsTheHitAreaOfWhatLiesUnderIt) {
    Button* beside = Place<Button>("Beside", {500, 100, 200, 100});
    Image* view = Place<Image>("View", {100, 100, 400, 100});
    view->gameObject()->AddComponent<RectMask>();
    Button* slot = Place<Button>("Slot", {300, 0, 200, 100}, view->gameObject());  // 400 … 600 on screen
    EXPECT_EQ(ui().Raycast({450, 150}), slot->gameObject());
    EXPECT_EQ(ui().Raycast({550, 150}), beside->gameObject());

    Image* inner = Place<Image>("Inner", {0, 0, 320, 100}, view->gameObject());
    inner->gameObject()->AddComponent<RectMask>();
    Image* deep = Place<Image>("Deep", {0, 0, 600, 100}, inner->gameObject());
    Rect clip;
    ASSERT_TRUE(RectMask::ClipOf(deep->gameObject(), clip));
    EXPECT_FLOAT_EQ(clip.x, 100);
    EXPECT_FLOAT_EQ(clip.width, 320);
    EXPECT_FALSE(RectMask::ClipOf(beside->gameObject(), clip));
}

// What the renderer draws of a clipped quad: the part inside, its texture cut to match.
TEST(RectMask, CutKeepsThePartInsideWithItsTextureCorners) {
    struct Case {
        Rect r, clip;
        bool left;
        Rect out;
        Vector2 uv0, uv1;
    } cases[] = {
        {{0, 0, 100, 50}, {50, 0, 200, 200}, true, {50, 0, 50, 50}, {0.5f, 0}, {1, 1}},
        {{0, 0, 100, 50}, {-10, 10, 60, 30}, true, {0, 10, 50, 30}, {0, 0.2f}, {0.5f, 0.8f}},
        {{0, 0, 100, 50}, {100, 0, 50, 50}, false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        Rect r = c.r;
        Vector2 uv0{0, 0}, uv1{1, 1};
        ASSERT_EQ(RectMask::Cut(r, uv0, uv1, c.clip), c.left);
        if (!c.left) continue;
        EXPECT_FLOAT_EQ(r.x, c.out.x);
        EXPECT_FLOAT_EQ(r.y, c.out.y);
        EXPECT_FLOAT_EQ(r.width, c.out.width);
        EXPECT_FLOAT_EQ(r.height, c.out.height);
        EXPECT_FLOAT_EQ(uv0.x, c.uv0.x);
        EXPECT_FLOAT_EQ(uv0.y, c.uv0.y);
        EXPECT_FLOAT_EQ(uv1.x, c.uv1.x);
        EXPECT_FLOAT_EQ(uv1.y, c.uv1.y);
    }
}
