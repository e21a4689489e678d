/*
 * Checks the state rules of toggles, sliders and canvas groups, and the layout arithmetic of rect
 * transforms and canvas scaling. Toggles and sliders are changed both from code and through
 * simulated clicks and drags, which must lead to the same values and events. The layout tests
 * compare screen rectangles with values worked out by hand. Screen size is static, so a test that
 * changes it sets it back.
 */
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

using Widgets = UiFixture;

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        t.push_back(Place<Toggle>("T" + std::to_string(i), {i * 200.0f, 0, 100, 100}));
        // The check mark's enabled state follows the toggle, which the test uses to see that the
        // display changed too.
        t[i]->graphic = Place("Check" + std::to_string(i), {0, 0, 10, 10}, t[i]->gameObject());
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    }
    t[0]->SetIsOn(true);
    // The second toggle spans x 200 to 300. Switching it on makes the group switch the first one
    // off.
    ui().Click({250, 50});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_TRUE(t[1]->graphic->enabled());
    EXPECT_FALSE(t[0]->graphic->enabled());
    ui().Click({250, 50});
    EXPECT_TRUE(t[1]->isOn()) << "the only one on cannot be clicked off";
    // The first toggle changed twice, on and then off through the group. The second changed once,
    // as the refused click sends no event.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));

    group->allowSwitchOff = true;
    ui().Click({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    // This skips the event but still changes the state, so the group reports the toggle as active.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes[2], 0);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t[2]}));
}

TEST_F(Widgets, SliderClampsRoundsAndFollowsThePointer) {
    auto* s = Place<Slider>("Volume", {100, 100, 400, 40});
    s->fillRect = Place("Fill", {0, 0, 0, 40}, s->gameObject())->rectTransform();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->minValue = 0;
    s->maxValue = 10;
    s->SetValue(25);
    EXPECT_FLOAT_EQ(s->value(), 10);
    s->SetValue(10);  // unchanged: no event
    s->wholeNumbers = true;
    s->SetValue(3.6f);
    // 25 is clamped to 10 and 3.6 is rounded to 4. Setting 10 again adds nothing, so there are two
    // events for three calls.
    EXPECT_EQ(seen, (std::vector<float>{10, 4}));
    EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 0.4f);

    // Press at a quarter, drag to three quarters (no threshold for sliders), past the end.
    Mouse({200, 120}, true);
    // (200 - 100) / 400 is a quarter of the range, 2.5, and rounds up to 3. The drag to 400 gives
    // 7.5, which becomes 8.
    EXPECT_FLOAT_EQ(s->value(), 3);
    Mouse({400, 120}, true);
    EXPECT_FLOAT_EQ(s->value(), 8);
    Mouse({900, 120}, false);
    EXPECT_FLOAT_EQ(s->value(), 10);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

TEST_F(Widgets, CanvasGroupsCombineDownTheHierarchy) {
    Image* panel = Place("Panel", {0, 0, 500, 500});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    Image* inner = Place("Inner", {0, 0, 100, 100}, panel->gameObject());
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    inner->color = {1, 0, 0, 0.8f};
    // Alphas multiply down the tree: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(inner->drawnColor().a, 0.2f);
    outer->interactable = false;
    EXPECT_FALSE(CanvasGroup::InteractableAt(inner->gameObject()));
    innerGroup->ignoreParentGroups = true;
    // The outer group no longer counts for either alpha or interactability, which leaves 0.8 *
    // 0.5.
    EXPECT_FLOAT_EQ(inner->drawnColor().a, 0.4f);
    EXPECT_TRUE(CanvasGroup::InteractableAt(inner->gameObject()));
    // The disabled group loses its alpha and its ignoreParentGroups together. The outer group
    // applies again, so the result is 0.4 once more, but from the other factor.
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(inner->drawnColor().a, 0.4f) << "a disabled group does not count";
}

TEST_F(Widgets, LayoutFromAnchorsPivotAndScale) {
    // Stretched panel with 20 px margins, a child centred in it, a corner child anchored top right.
    auto* panelObj = GameObject::Create("Panel", canvas->transform());
    auto* panel = panelObj->AddComponent<RectTransform>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    // Between stretched anchors sizeDelta is added to the parent's size, so -40 leaves 1240 x 680
    // with a 20 px margin on each side.
    panel->sizeDelta = {-40, -40};
    auto* centre = GameObject::Create("Centre", panelObj->transform())->AddComponent<RectTransform>();
    centre->sizeDelta = {100, 50};
    centre->SetAnchoredPosition({10, 0});
    auto* corner = GameObject::Create("Corner", panelObj->transform())->AddComponent<RectTransform>();
    corner->anchorMin = corner->anchorMax = {1, 1};
    corner->pivot = {1, 1};
    corner->sizeDelta = {30, 30};
    corner->transform()->SetLocalScale({2, 2, 1});

    auto near = [](Rect a, Rect b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.width - b.width) < 1e-3f &&
               std::fabs(a.height - b.height) < 1e-3f;
    };
    EXPECT_TRUE(near(panel->screenRect(), {20, 20, 1240, 680}));
    // The child's centre is 10 px right of the screen's centre, at (650, 360), and half its size
    // is taken off to get the corner.
    EXPECT_TRUE(near(centre->screenRect(), {600, 335, 100, 50}));
    EXPECT_TRUE(near(corner->screenRect(), {1200, 640, 60, 60})) << "scaled about its top-right pivot";
    Vector2 local;
    // The pivot is at (1260, 700) on screen. The point is (-30, -50) from it, and dividing by the
    // local scale of 2 gives (-15, -25).
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(corner, {1230, 650}, local));
    EXPECT_NEAR(local.x, -15, 1e-4);
    EXPECT_NEAR(local.y, -25, 1e-4);
    auto* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(loose, {0, 0}, local)) << "not under a canvas";

    // A canvas scaled for an 640 x 360 reference doubles every layout unit on this screen.
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {640, 360};
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    // Offsets double along with sizes: the centre moves to 640 + 2 * 10 = 660, and half of 200 x
    // 100 is taken off.
    EXPECT_TRUE(near(centre->screenRect(), {560, 310, 200, 100}));

    // Expanded, the whole reference stays on screen whichever way the screen is narrower.
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->screenMatchMode = ScreenMatchMode::Expand;
    struct Fit {
        int w, h;
        float scale;
    };
    // Expand takes the smaller of the two ratios and ignores the match value set above. For 1024 x
    // 768 these are 0.8 and about 1.07, so the scale is 0.8 and the canvas becomes 1280 x 960.
    for (const Fit f : {Fit{1280, 720, 1}, Fit{1024, 768, 0.8f}, Fit{2560, 1080, 1.5f}, Fit{1920, 1080, 1.5f}}) {
        Screen::SetSize(f.w, f.h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), f.scale) << f.w << "x" << f.h;
        EXPECT_GE(canvas->size().x, 1280 - 1e-3f);
        EXPECT_GE(canvas->size().y, 720 - 1e-3f);
    }
    Screen::SetSize(1280, 720);
}

TEST_F(Widgets, ATurnedElementIsDrawnTurnedAboutItsPivot) {
    auto* bar = GameObject::Create("Bar", canvas->transform())->AddComponent<RectTransform>();
    bar->anchorMin = bar->anchorMax = {0, 0};
    bar->pivot = {0.25f, 0.5f};
    bar->sizeDelta = {200, 20};
    bar->SetAnchoredPosition({300, 100});
    const auto frame = RectTransform::FrameOf(bar->gameObject());
    struct Case {
        float degrees;
        Vector2 bottomLeft, topRight;
    };
    // The pivot (300, 100) stays put; the corners swing round it.
    for (const Case c : {Case{0, {250, 90}, {450, 110}}, Case{90, {310, 50}, {290, 250}}, Case{180, {350, 110}, {150, 90}}}) {
        // Corner 0 is the bottom left and corner 2 the top right, named for the unturned bar.
        // Positive angles turn counter-clockwise: the offset (-50, -10) from the pivot becomes
        // (10, -50) at 90 degrees, which is (310, 50) on screen.
        const auto q = frame.Corners(c.degrees);
        EXPECT_NEAR(q[0].x, c.bottomLeft.x, 1e-3) << c.degrees;
        EXPECT_NEAR(q[0].y, c.bottomLeft.y, 1e-3) << c.degrees;
        EXPECT_NEAR(q[2].x, c.topRight.x, 1e-3) << c.degrees;
        EXPECT_NEAR(q[2].y, c.topRight.y, 1e-3) << c.degrees;
    }
}
