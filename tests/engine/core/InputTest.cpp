/*
 * Feeds events to the static Input class and checks the held state and the down and up edges read
 * back. A frame here is a batch of Set calls, then the reads, then EndFrame, which drops the old
 * edges and lets a release that was put off take effect. Input's state is shared between tests, so
 * they reset it before and after. The later tests cover letting go of all controls at once and
 * what backends report or collect, such as rumble.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"

using namespace engine;

namespace {

// What the game reads of one key in one frame.
struct Seen {
    bool held, down, up;
    bool operator==(const Seen&) const = default;
};

// Words a reading for failure messages: {true, true, false} gives "held down", {false, false,
// true} gives "free up".
std::string Show(const Seen& s) {
    return std::string(s.held ? "held" : "free") + (s.down ? " down" : "") + (s.up ? " up" : "");
}

// Each frame's events (true = press, false = release) arrive before the game reads the key.
struct EdgeCase {
    const char* name;
    // The outer index is the frame and the inner lists keep arrival order. There must be one
    // expected reading per frame, as the test indexes both lists with the same f.
    std::vector<std::vector<bool>> events;
    std::vector<Seen> seen;
};

class InputModel : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

}  // namespace

TEST(InputEdges, EveryPressAndReleaseIsSeenWhateverFrameItFallsIn) {
    // In the tap case press and release both arrive in frame 0, which still reads held and down;
    // the up edge follows in frame 1. Without that delay, code that polls GetKey once a frame
    // would miss the tap. A release followed by a press shows both edges while the key stays held.
    const std::vector<EdgeCase> cases = {
        {"press, hold, release", {{true}, {}, {false}, {}},
         {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
        {"tap within one frame is held for it and let go after", {{true, false}, {}, {}},
         {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"tap in the frame after a release", {{true}, {false}, {true, false}, {}},
         {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}}},
        {"let go and pressed again within a frame", {{true}, {false, true}, {}},
         {{true, true, false}, {true, true, true}, {true, false, false}}},
        {"two taps in one frame stay one press", {{true, false, true, false}, {}},
         {{true, true, false}, {false, false, true}}},
        {"a repeated press changes nothing", {{true}, {true, true}, {false, false}},
         {{true, true, false}, {true, false, false}, {false, false, true}}},
    };
    for (const EdgeCase& c : cases) {
        // A case may end with the key still held, as the one let go and pressed again does, and
        // that must not leak into the next.
        Input::Reset();
        for (size_t f = 0; f < c.events.size(); ++f) {
            for (bool press : c.events[f]) Input::SetKey(KeyCode::UpArrow, press);
            const Seen key{Input::GetKey(KeyCode::UpArrow), Input::GetKeyDown(KeyCode::UpArrow),
                           Input::GetKeyUp(KeyCode::UpArrow)};
            EXPECT_EQ(key, c.seen[f]) << c.name << ", frame " << f << ": " << Show(key);

            // Mouse buttons and named buttons keep the same books.
            for (bool press : c.events[f]) Input::SetMouseButton(1, press);
            for (bool press : c.events[f]) Input::SetButton("Throttle_Android", press);
            // The extra parentheses keep the macro from splitting its arguments at the commas
            // inside the braces.
            EXPECT_EQ((Seen{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)}), c.seen[f])
                << c.name << ", mouse, frame " << f;
            EXPECT_EQ((Seen{Input::GetButton("Throttle_Android"), Input::GetButtonDown("Throttle_Android"),
                            Input::GetButtonUp("Throttle_Android")}),
                      c.seen[f])
                << c.name << ", button, frame " << f;
            // One call moves keys, mouse and named buttons on together, so all three are fed and
            // read before it.
            Input::EndFrame();
        }
    }
    Input::Reset();
}

// Losing the focus lets go of everything held: each reads released, with its up edge.
TEST_F(InputModel, ReleaseAllLetsGoOfEveryKeyButtonTouchAndNamedControl) {
    Input::SetKey(KeyCode::LeftArrow, true);
    Input::SetMouseButton(1, true);
    Input::SetTouches({{0, {10, 10}, {}, TouchPhase::Stationary}});
    Input::SetButton("Throttle_Android", true);
    Input::SetAxis("HorizontalStick_Android", -0.7f);
    // Puts the presses in an earlier frame, so that ReleaseAll meets controls already held and not
    // fresh presses.
    Input::EndFrame();
    Input::ReleaseAll();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetButton("Throttle_Android"));
    EXPECT_TRUE(Input::GetButtonUp("Throttle_Android"));
    // An axis has no edges; letting go simply takes it from -0.7 back to 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("HorizontalStick_Android"), 0);
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputModel, DeviceFactsTheBackendsReport) {
    EXPECT_FALSE(Input::accelerometerPresent());  // nothing has read one
    // Delivering a reading is what marks the sensor as present, until a Reset.
    Input::SetAcceleration({0.1f, 0, -1});
    EXPECT_TRUE(Input::accelerometerPresent());

    Input::NoteGamepadUsed();
    EXPECT_TRUE(Input::gamepadUsed());
    Input::EndFrame();
    EXPECT_FALSE(Input::gamepadUsed());  // only for the frame it happened in

    EXPECT_FALSE(Input::TakeRumble().has_value());
    // The request waits inside Input until it is taken; an empty optional means there is nothing
    // to play.
    Input::RumbleGamepad({0.5f, 0.25f, 0.3f});
    auto r = Input::TakeRumble();
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->highFrequency, 0.25f);
    EXPECT_FALSE(Input::TakeRumble().has_value());  // taken once

    Input::Reset();
    EXPECT_FALSE(Input::accelerometerPresent());
}

