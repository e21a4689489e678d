/*
 * Follows script text from Parse, which turns it into commands or one error with a line number, to
 * Run, which carries the commands out and calls back for each frame. The callback steps an engine
 * by 0.02 s, so script waits can be checked by counting frames. Run's messages go to a string
 * stream, and its return value is 1 when a command failed. A failed command ends the script, so
 * the scripts run here either end with the expected failure or follow it with a wait that must not
 * run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ScriptRunner.h"

using game::ScriptRunner;

TEST(ScriptRunner, ParseNamesTheFirstBadLine) {
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
    } cases[] = {
        {"# only a comment\n\n  wait 0.5  # trailing comment\nkey Space tap\nclick btnHome\n", ""},
        {"waitfor btnNo 110\nwaitscene Menu\nbutton Throttle_Android down\naxis HorizontalStick -0.5\n", ""},
        {"wait\n", "line 1: wrong number of arguments for 'wait'"},
        {"wait 1\nwait -2\n", "line 2: bad seconds '-2' (0 to 86400)"},
        {"key F13 down\n", "line 1: unknown key 'F13'"},
        {"key A press\n", "line 1: key needs down, up or tap"},
        {"waitfor btnNo soon\n", "line 1: bad timeout 'soon' (0 to 86400)"},
        {"axis HorizontalStick left\n", "line 1: bad axis value 'left' (-1 to 1)"},
        {"jump 3\n", "line 1: unknown command 'jump'"},
        {"mode TimeTrial\nmode Sprint\n", "line 2: unknown mode 'Sprint'"},
        {"mission 4\nmission 2.5\n", "line 2: bad mission index '2.5' (0 to 77)"},
        {"mouse btnThrottle down\nautopilot screen\nmouse btnBrake press\n", "line 3: mouse needs down or up"},
        {"autopilot fast\n", "line 1: autopilot takes only 'screen'"},
        // Numbers are whole plain decimals in range: nothing that would hang a run or store a
        // value other than the one written.
        {"wait 1e1\nmission 77\nbike 0\naxis Throttle 1\n", ""},
        {"wait inf\n", "line 1: bad seconds 'inf' (0 to 86400)"},
        {"wait nan\n", "line 1: bad seconds 'nan' (0 to 86400)"},
        {"wait 1e30\n", "line 1: bad seconds '1e30' (0 to 86400)"},
        {"hold Space 86401\n", "line 1: bad seconds '86401' (0 to 86400)"},
        {"wait 0x10\n", "line 1: bad seconds '0x10' (0 to 86400)"},
        {"wait  +1\n", "line 1: bad seconds '+1' (0 to 86400)"},
        {"waitscene Menu 1e30\n", "line 1: bad timeout '1e30' (0 to 86400)"},
        {"mission 1e1\n", "line 1: bad mission index '1e1' (0 to 77)"},
        {"mission 0x10\n", "line 1: bad mission index '0x10' (0 to 77)"},
        {"mission 78\n", "line 1: bad mission index '78' (0 to 77)"},
        {"mission -1\n", "line 1: bad mission index '-1' (0 to 77)"},
        {"bike 99999999999\n", "line 1: bad bike index '99999999999'"},
        {"bike 1.0\n", "line 1: bad bike index '1.0'"},
        {"axis Throttle 1.5\n", "line 1: bad axis value '1.5' (-1 to 1)"},
        {"clock 1\nclock -3\ngrant cash 8000\ngrant level 2\ngrant gold 0\n", ""},
        {"clock tomorrow\n", "line 1: bad days 'tomorrow'"},
        {"grant cash -5\n", "line 1: bad amount '-5'"},
        {"grant keys 3\n", "line 1: grant needs cash, gold or level"},
        {"waitad rewarded 5\nwaitad appopen\nskipads on\nwaitclear 3\napp pause\nads\n", ""},
        {"waitad banner\n", "line 1: waitad needs interstitial, rewarded or appopen"},
        {"waitad interstitial later\n", "line 1: bad timeout 'later' (0 to 86400)"},
        {"skipads maybe\n", "line 1: skipads needs on or off"},
        {"waitclear -1\n", "line 1: bad timeout '-1' (0 to 86400)"},
        {"app quit\n", "line 1: app needs pause or resume"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptRunner::Command> commands;
        std::string error;
        bool ok = ScriptRunner::Parse(c.text, commands, error);
        // Result and message must agree: an accepted script leaves the error empty, a refused one
        // fills it.
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ScriptRunner, WaitsInRealTimeDrivesKeysAndStopsAfterAWaitThatNeverEnds) {
    engine::Engine eng;
    engine::SceneManager::Register("Scripted", [](engine::Scene&) {});
    int frames = 0;
    bool keyHeldDuringHold = false;
    std::ostringstream out;
    ScriptRunner runner(
        [&] {
            ++frames;
            // Sampled inside the frames, because the hold has let the key go by the time Run
            // returns.
            keyHeldDuringHold |= engine::Input::GetKey(engine::KeyCode::Space);
            eng.Frame(0.02f);
            return true;
        },
        out);
    std::vector<ScriptRunner::Command> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse("wait 1\nhold Space 0.5\nload Scripted\nwaitfor nothingNamedSo 0.2\nwait 5\n",
                                    commands, error));
    engine::Time::SetTimeScale(1e-7f);  // waits follow real time, not the game's clock
    int code = runner.Run(commands);
    // The scale is not tied to the runner, so it goes back to 1 before anything is checked.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(keyHeldDuringHold);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Space));
    // 1 s + 0.5 s + one frame for the load + 0.2 s of waiting; the final wait never ran.
    EXPECT_NEAR(frames, 50 + 25 + 1 + 10, 2);
    EXPECT_NE(out.str().find("script line 4: 'waitfor' failed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"scene\":\"Scripted\""), std::string::npos) << out.str();
}

TEST(ScriptRunner, ScreenAndTreeReportWhatIsShowingForBugReports) {
    engine::Engine eng;
    engine::SceneManager::Register("Tour", [](engine::Scene& scene) {
        auto* canvas = engine::GameObject::Create("Canvas", &scene);
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* hud = engine::GameObject::Create("Hud", canvas->transform());
        hud->AddComponentWith<engine::FocusScope>([](engine::FocusScope& s) { s.screenName = "Ride"; });
        auto* pause = engine::GameObject::Create("Pause", canvas->transform());
        pause->AddComponentWith<engine::FocusScope>([](engine::FocusScope& s) { s.screenName = "Pause"; });
        engine::GameObject::Create("Resume", pause->transform())->AddComponent<engine::Button>();
        // Hidden at first, so Ride is the screen reported until the end of the test shows this
        // one.
        pause->SetActive(false);
    });
    std::ostringstream out;
    // The comma runs the frame, drops its result and returns true whatever it was.
    ScriptRunner runner([&] { return eng.Frame(0.02f), true; }, out);
    std::vector<ScriptRunner::Command> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse("load Tour\nscreen\ntree Canvas\ntree Nowhere\n", commands, error));
    EXPECT_EQ(runner.Run(commands), 1);  // the last tree names nothing shown
    const std::string text = out.str();
    EXPECT_NE(text.find("screen: Ride\n"), std::string::npos) << text;
    // Two spaces mark each level, and hidden objects are listed too. Resume is marked inactive
    // though only its parent was switched off, so the mark follows the parents as well as the
    // object's own flag.
    EXPECT_NE(text.find("Canvas [RectTransform, Canvas]\n"
                        "  Hud [FocusScope]\n"
                        "  Pause (inactive) [FocusScope]\n"
                        "    Resume (inactive) [Button]\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("script line 4: 'tree' failed"), std::string::npos) << text;

    // Pause was created last, so it is the last child. Hud stays active beside it, so with both
    // showing it is Pause that names the screen.
    engine::GameObject::Find("Canvas")->transform()->children().back()->gameObject()->SetActive(true);
    EXPECT_EQ(ScriptRunner::CurrentScreen(), "Pause");
    // Called without a name, Tree starts at the scene, which pushes Canvas one level in.
    EXPECT_NE(ScriptRunner::Tree().find("scene Tour\n  Canvas [RectTransform, Canvas]\n"), std::string::npos);
}
