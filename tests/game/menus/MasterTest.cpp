/*
 * Pins down the small helpers the menus share in Master and CommonHelper, for numbers, colours,
 * visibility, input and text width. The plain conversions are checked by value alone, while tests
 * that build game objects first create an Engine and, for the tween, step its frames by hand. Time
 * scale and the text measuring function are global, so the tests that change them put them back at
 * their end.
 */
#include "game/menus/Master.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CommonHelper.h"

namespace game {
namespace {

using Morrel::Master;

// Below a million the fraction is dropped, so 2500.7 gives 2500; from a million on the number is
// divided by it and shown with two decimals, so 1005000 is 1.005 and reads 1.01M. Negative numbers
// are not abbreviated, and -1e12, too low for a 32-bit int, gives the lowest one.
TEST(Master, AbbreviateNumber) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {999999, "999999"},   {1000000, "1.00M"}, {1234567, "1.23M"},   {2500.7, "2500"},  {1500, "1500"},
        {-2500.7, "-2500"},   {0, "0"},           {25000000, "25.00M"}, {999990000, "999.99M"},
        {1005000, "1.01M"},   {-1e12, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Master::AbbreviateNumber(c.number), c.text) << c.number;
}

// From index 4 to 25 the suffix is the letter at that place in the alphabet, counted from a = 0.
// From 26 on there are two: index / 26 - 1 picks the first and index % 26 the second, so 103 gives
// 2 and 25, "cz".
TEST(Master, SuffixTables) {
    EXPECT_EQ(Master::suffixes[0], "");
    EXPECT_EQ(Master::suffixes[3], "T");
    EXPECT_EQ(Master::suffixes[4], "e");
    EXPECT_EQ(Master::suffixes[25], "z");
    EXPECT_EQ(Master::suffixes[26], "aa");
    EXPECT_EQ(Master::suffixes[52], "ba");
    EXPECT_EQ(Master::suffixes[103], "cz");
    EXPECT_EQ(CommonHelper::suffixes[1], "k");
    EXPECT_EQ(CommonHelper::suffixes[6], "E");
}

TEST(Master, ColourTexts) {
    EXPECT_EQ(Master::HexToColor("#FF0000"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Master::HexToColor("red"), (engine::Color{1, 0, 0, 1}));
    // Text that cannot be read as a colour, the empty one included, gives opaque black rather than
    // an error.
    EXPECT_EQ(Master::HexToColor("#GG0000"), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(Master::HexToColor(""), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(CommonHelper::HexToColor("#00FF0080").a, 128 / 255.0f);
    // Channels are rounded to the nearest byte: 0.5 * 255 is 127.5, which becomes 128, or 80 in
    // hex.
    EXPECT_EQ(Master::ColorToHex({1, 0.5f, 0, 1}), "#FF8000FF");
}

TEST(Master, ShowAndHideAcceptObjectsComponentsAndNothing) {
    engine::Engine engine;
    engine::GameObject* panel = engine::GameObject::Create("panel");
    Master::Hide(panel);
    EXPECT_FALSE(panel->activeSelf());
    Master::Show(panel);
    EXPECT_TRUE(panel->activeSelf());
    CommonHelper::HideObject(panel->transform());
    EXPECT_FALSE(panel->activeSelf());
    CommonHelper::ShowObject(panel->transform());
    EXPECT_TRUE(panel->activeSelf());
    // Null has no result to compare; the test passes if these calls simply return. The cast gives
    // the second null a type, so that it goes in as a component.
    Master::Show(nullptr);
    CommonHelper::HideObject(static_cast<engine::Component*>(nullptr));
}

TEST(Master, CanvasGroupStatesAndTriggerListeners) {
    engine::Engine engine;
    engine::GameObject* panel = engine::GameObject::Create("panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    struct Case {
        void (*apply)(engine::CanvasGroup*);
        float alpha;
        bool touches, interactable;
    };
    // The cases run in this order on one group, so each starts from the state the last one left:
    // InvCvg brings back only the alpha, leaving the group visible but deaf to input, and ShowCvg
    // then turns the input on.
    for (const Case& c : {Case{Master::HideCvg, 0, false, false}, Case{Master::InvCvg, 1, false, false},
                          Case{Master::ShowCvg, 1, true, true}}) {
        c.apply(group);
        EXPECT_EQ(group->alpha, c.alpha);
        EXPECT_EQ(group->blocksRaycasts, c.touches);
        EXPECT_EQ(group->interactable, c.interactable);
    }
    Master::ShowCvg(nullptr);

    auto* trigger = panel->AddComponent<engine::EventTrigger>();
    int downs = 0;
    Master::AddEventTriggerListener(trigger, engine::EventTriggerType::PointerDown, [&](engine::PointerEventData&) { ++downs; });
    Master::AddEventTriggerListener(trigger, engine::EventTriggerType::PointerDown, [&](engine::PointerEventData&) { downs += 10; });
    ASSERT_EQ(trigger->triggers.size(), 1u) << "the second listener joins the existing entry";
    engine::PointerEventData press;
    trigger->OnPointerDown(press);
    trigger->OnPointerUp(press);
    // One press runs both listeners once, 1 + 10; the release adds nothing, as no listener was
    // registered for it.
    EXPECT_EQ(downs, 11);
}

TEST(CommonHelper, ButtonTweenGrowsInRealTimeWhilePaused) {
    engine::Engine engine;
    engine::GameObject* button = engine::GameObject::Create("button");
    button->SetActive(false);
    // Game time all but stands still, so only a tween that runs on real time can finish within the
    // frames below.
    engine::Time::SetTimeScale(1e-7f);
    CommonHelper::ShowButtonTween(button->transform(), 0.5f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    // Four frames of 0.0625 s make 0.25 s, half the tween; the wide bounds leave the easing curve
    // open. Eight more bring it to 0.75 s, past the end, where the scale must be exactly 1.
    engine.RunFrames(4, 0.0625f);
    EXPECT_GT(button->transform()->localScale().x, 0.1f);
    EXPECT_LT(button->transform()->localScale().x, 0.99f);
    engine.RunFrames(8, 0.0625f);
    EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    engine::Time::SetTimeScale(1);
}

TEST(Master, ChangeTextWidthFitsTheRectangleToTheText) {
    engine::Engine engine;
    engine::Screen::SetSize(1280, 720);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* label = engine::GameObject::Create("label", canvas->transform());
    auto* own = label->AddComponent<engine::RectTransform>();
    auto* text = label->AddComponent<engine::Text>();
    text->text = "<color=red>1,250</color>";
    text->fontSize = 20;
    engine::Text::SetMeasure([](const std::vector<engine::Text::Run>& runs, float size, float) {
        float letters = 0;
        for (const auto& run : runs) letters += static_cast<float>(run.text.size());
        return engine::Text::Extent{letters * size, 1};
    });

    EXPECT_FLOAT_EQ(Master::ChangeTextWidth(text), 100);
    EXPECT_FLOAT_EQ(own->sizeDelta.x, 100);

    auto* frame = engine::GameObject::Create("frame", label->transform())->AddComponent<engine::RectTransform>();
    frame->anchorMin = {0, 0};
    frame->anchorMax = {1, 1};  // stretched over the label's 100
    text->enableAutoSizing = true;
    // Given a frame, the width goes to the frame and the label keeps its own 100. As the frame is
    // stretched over the label, its sizeDelta is an offset from 100, so the check reads the
    // resulting size instead.
    EXPECT_FLOAT_EQ(Master::ChangeTextWidth(text, frame), 50);
    EXPECT_FLOAT_EQ(frame->size().x, 50);
    EXPECT_FLOAT_EQ(own->sizeDelta.x, 100);
    EXPECT_FLOAT_EQ(Master::ChangeTextWidth(nullptr), 0);
    engine::Text::SetMeasure(nullptr);

    // Without a backend font the width is an estimate that still grows with the text.
    text->enableAutoSizing = false;
    const float shortWidth = text->preferredWidth();
    text->text = "1,250,000";
    // Only the order is checked, nine visible characters against five, since an estimate has no
    // exact width to expect.
    EXPECT_GT(text->preferredWidth(), shortWidth);
}

}  // namespace
}  // namespace game
