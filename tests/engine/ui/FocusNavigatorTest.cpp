/*
 * Checks keyboard and gamepad focus on a laid-out screen: which widget is focused, how directions
 * and Tab move it, and what submitting does. The fixture builds the screen, and the tests feed
 * Input and run a frame, after which the navigator's state is read through nav(). Button clicks
 * are collected in `clicked`, so tests can tell moving the focus from pressing. A FocusScope marks
 * the part of the screen that takes part, and a second scope on top shows how a popup covers the
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A screen with a scope: a 2 x 2 grid of buttons, a slider under it and a toggle.
class FocusTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = Place<Image>("Panel", {0, 0, 1280, 720});
        scope = panel->gameObject()->AddComponent<FocusScope>();
        // Rects are x, y, width, height with y growing upwards, so the buttons at 500 are the
        // upper row and those at 350 the lower.
        topLeft = Place<Button>("TopLeft", {100, 500, 200, 80}, panel->gameObject());
        topRight = Place<Button>("TopRight", {500, 500, 200, 80}, panel->gameObject());
        bottomLeft = Place<Button>("BottomLeft", {100, 350, 200, 80}, panel->gameObject());
        bottomRight = Place<Button>("BottomRight", {500, 350, 200, 80}, panel->gameObject());
        slider = Place<Slider>("Slider", {100, 200, 600, 40}, panel->gameObject());
        toggle = Place<Toggle>("Toggle", {900, 200, 80, 80}, panel->gameObject());
        for (Button* b : {topLeft, topRight, bottomLeft, bottomRight})
            b->onClick.AddListener([this, b] { clicked.push_back(b); });
        // Starts the slider mid-range so that steps both ways are visible.
        slider->SetValueWithoutNotify(0.5f);
        eng.Frame(1.0f / 60);
    }

    // Down for one frame and up for the next. Without the released frame, two taps of the same key
    // would look like one long hold.
    void Tap(KeyCode k) {
        Input::SetKey(k, true);
        eng.Frame(1.0f / 60);
        Input::SetKey(k, false);
        eng.Frame(1.0f / 60);
    }
    void TapButton(const char* name) {
        Input::SetButton(name, true);
        eng.Frame(1.0f / 60);
        Input::SetButton(name, false);
        eng.Frame(1.0f / 60);
    }
    FocusNavigator& nav() { return ui().focus(); }

    Image* panel = nullptr;
    FocusScope* scope = nullptr;
    Button *topLeft = nullptr, *topRight = nullptr, *bottomLeft = nullptr, *bottomRight = nullptr;
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    std::vector<Button*> clicked;
};

TEST_F(FocusTest, FirstKeyShowsTheFocusThenArrowsMoveByPlace) {
    // The focus starts hidden, and the first navigation input only reveals it.
    EXPECT_FALSE(nav().visible());
    Tap(KeyCode::DownArrow);
    ASSERT_TRUE(nav().visible());
    EXPECT_EQ(nav().focused(), topLeft);  // shown, not moved
    // The steps form a chain, each starting where the one before landed. The slider's centre, x =
    // 400, is equally far from both lower buttons (200 and 600), and going up picks the left one.
    // A direction with nothing beyond it leaves the focus where it is.
    struct Step {
        KeyCode key;
        Selectable* lands;
    } steps[] = {
        {KeyCode::RightArrow, topRight}, {KeyCode::DownArrow, bottomRight}, {KeyCode::LeftArrow, bottomLeft},
        {KeyCode::DownArrow, slider},    {KeyCode::UpArrow, bottomLeft},    {KeyCode::LeftArrow, bottomLeft},  // edge
    };
    for (const Step& s : steps) {
        Tap(s.key);
        EXPECT_EQ(nav().focused(), s.lands) << static_cast<int>(s.key);
    }
    EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusTest, TabWalksReadingOrderAndWrapsShiftTabGoesBack) {
    // This first Tab only shows the focus on topLeft; the six in the loop then visit the other
    // five widgets and wrap.
    Tap(KeyCode::Tab);
    std::vector<Selectable*> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(nav().focused());
        Tap(KeyCode::Tab);
    }
    EXPECT_EQ(seen, (std::vector<Selectable*>{topLeft, topRight, bottomLeft, bottomRight, slider, toggle}));
    EXPECT_EQ(nav().focused(), topLeft);  // wrapped
    // Shift stays down across both frames of the tap, since the navigator has to see it held when
    // Tab goes down.
    Input::SetKey(KeyCode::LeftShift, true);
    Tap(KeyCode::Tab);
    Input::SetKey(KeyCode::LeftShift, false);
    EXPECT_EQ(nav().focused(), toggle);
}

TEST_F(FocusTest, SubmitPressesButtonsAndTogglesAndSlidersTakeLeftRight) {
    nav().Focus(topRight);
    Tap(KeyCode::Return);
    EXPECT_EQ(clicked, std::vector<Button*>{topRight});
    nav().Focus(toggle);
    Tap(KeyCode::Space);
    EXPECT_TRUE(toggle->isOn());
    nav().Focus(slider);
    // Left and right change a focused slider by 0.05 instead of moving the focus: one step up
    // gives 0.55, two down 0.45.
    Tap(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.55f);
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.45f);
    Tap(KeyCode::Return);  // a press at the centre would set 0.5
    EXPECT_FLOAT_EQ(slider->value(), 0.45f);
    EXPECT_EQ(nav().focused(), slider);
}

TEST_F(FocusTest, GamepadButtonsNavigateAndSubmit) {
    TapButton(FocusNavigator::kDown);  // shows
    TapButton(FocusNavigator::kRight);
    TapButton(FocusNavigator::kSubmit);
    EXPECT_EQ(clicked, std::vector<Button*>{topRight});
}

TEST_F(FocusTest, AHeldDirectionRepeatsAfterADelay) {
    nav().Focus(slider);
    Input::SetKey(KeyCode::RightArrow, true);
    eng.Frame(1.0f / 60);                   // one step at the press
    for (int i = 0; i < 20; ++i) eng.Frame(0.01f);  // 0.2 s: still inside the delay
    EXPECT_FLOAT_EQ(slider->value(), 0.55f);
    // Counted from the press, repeats fall at 0.4 s and 0.52 s, and the next would come at 0.64 s,
    // after the release. Two repeats on top of the first step give 0.55 + 2 * 0.05 = 0.65.
    for (int i = 0; i < 40; ++i) eng.Frame(0.01f);  // 0.6 s: at 0.4 s, then 0.12 s later
    Input::SetKey(KeyCode::RightArrow, false);
    eng.Frame(0.01f);
    EXPECT_NEAR(slider->value(), 0.65f, 1e-4f);
}

TEST_F(FocusTest, APopupOverTheScreenTakesTheFocusAndGivesItBack) {
    nav().Focus(bottomRight);
    Image* backdrop = Place<Image>("Backdrop", {0, 0, 1280, 720});
    backdrop->gameObject()->AddComponent<FocusScope>();
    Button* ok = Place<Button>("Ok", {540, 300, 200, 80}, backdrop->gameObject());
    Button* cancel = Place<Button>("Cancel", {800, 300, 200, 80}, backdrop->gameObject());
    // Reading order would choose `ok`; firstSelected overrides it.
    backdrop->gameObject()->GetComponent<FocusScope>()->firstSelected = cancel;
    eng.Frame(1.0f / 60);
    EXPECT_EQ(nav().focused(), cancel);
    EXPECT_EQ(nav().Candidates(), (std::vector<Selectable*>{ok, cancel}));  // the screen below is covered
    // The popup has nothing above `cancel`, and the buttons higher up belong to the covered
    // screen, so the focus must not move.
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(nav().focused(), cancel);
    backdrop->gameObject()->SetActive(false);
    eng.Frame(1.0f / 60);
    // The screen's scope starts again at its first widget; the earlier focus on bottomRight is not
    // remembered.
    EXPECT_EQ(nav().focused(), topLeft);
}

TEST_F(FocusTest, NothingOutsideANavigableScopeTakesTheFocus) {
    scope->navigable = false;
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(nav().focused(), nullptr);
    EXPECT_TRUE(clicked.empty());
    // The scope still counts as the top one when it is not navigable; it just offers nothing to
    // focus.
    EXPECT_EQ(nav().TopScope(), scope);
    scope->navigable = true;
    topLeft->interactable = false;
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(nav().focused(), topRight);  // locked widgets are skipped
}

TEST_F(FocusTest, AMousePressHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
    nav().Focus(bottomRight);
    Rect frame;
    EXPECT_TRUE(nav().FocusRect(frame));
    EXPECT_FLOAT_EQ(frame.x, 500);
    // The point (10, 10) lies on the bare panel, so the press touches no widget.
    Mouse({10, 10}, true);
    Mouse({10, 10}, false);
    EXPECT_FALSE(nav().visible());
    EXPECT_FALSE(nav().FocusRect(frame));
    // Left would lead to bottomLeft, but the key that brings the focus back only shows it.
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(nav().focused(), bottomRight);
    EXPECT_TRUE(nav().visible());
}

}  // namespace
