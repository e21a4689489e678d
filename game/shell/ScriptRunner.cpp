/*
 * Drives the live game from a text script. RunFile reads the file, Parse checks every line through
 * CheckArgs before anything is played, and Run hands the commands one by one to Execute, which
 * relies on those checks. Commands act on engine input, the UI and the game's shared state, and
 * time passes through stepFrame_, mostly by way of Step, WaitSeconds and WaitFor. A run ends early
 * on `stop`, set when a wait for a condition fails, or on `quit_`, set when a frame reports that
 * the game is ending.
 */
#include "game/shell/ScriptRunner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/StrictNumber.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/RemoteConfig.h"
#include "game/common/TypeName.h"
#include "game/menus/MenuGlobals.h"
#include "game/menus/TitleController.h"
#include "game/modes/MissionManager.h"
#include "game/progress/LocalClock.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/AutopilotRider.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/FullScreenAdView.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

using engine::KeyCode;

// The key names a script may use, built on the first call and kept. Case matters: "Space" is
// known, "space" is not.
const std::map<std::string, KeyCode>& KeyNames() {
    static const std::map<std::string, KeyCode> names = [] {
        std::map<std::string, KeyCode> m;
        // Counts on the letters, and the digits below, having consecutive key codes: i = 2 pairs
        // "C" with KeyCode::A + 2.
        for (int i = 0; i < 26; ++i)
            m[std::string(1, static_cast<char>('A' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
        for (int i = 0; i < 10; ++i)
            m[std::string(1, static_cast<char>('0' + i))] =
                static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
        m.insert({{"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
                  {"Down", KeyCode::DownArrow}, {"Space", KeyCode::Space}, {"Return", KeyCode::Return},
                  {"Escape", KeyCode::Escape}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
                  {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift},
                  {"LeftControl", KeyCode::LeftControl}, {"RightControl", KeyCode::RightControl}});
        return m;
    }();
    return names;
}

// Waits and timeouts: at most a day, so a typo cannot hang a run for ever.
constexpr float kMaxSeconds = 86400;

bool ToSeconds(const std::string& s, float& v) { return engine::StrictNumber::Parse(s, v, 0.0f, kMaxSeconds); }

// The catalogue is built once, just for its size. Valid mission indexes run from 0 to this count
// less one, in CheckArgs and Execute alike.
int MissionCount() {
    static const int count = static_cast<int>(MissionManager::BuildCatalogue().size());
    return count;
}

// Argument counts: minimum and maximum.
const std::map<std::string, std::pair<size_t, size_t>> kVerbs = {
    {"wait", {1, 1}},   {"key", {2, 2}},       {"hold", {2, 2}}, {"button", {2, 2}}, {"axis", {2, 2}},
    {"click", {1, 1}},  {"waitfor", {1, 2}},   {"waitscene", {1, 2}}, {"load", {1, 1}},
    {"mode", {1, 1}},   {"mission", {1, 1}},   {"print", {1, 1}},     {"state", {0, 0}},
    {"bike", {1, 1}},   {"autopilot", {0, 1}}, {"waitconfig", {0, 1}}, {"screen", {0, 0}},
    {"tree", {0, 1}},   {"shot", {1, 1}},      {"mouse", {2, 2}},     {"clock", {1, 1}},
    {"grant", {2, 2}},  {"waitad", {1, 2}},    {"app", {1, 1}},       {"ads", {0, 0}},
    {"skipads", {1, 1}}, {"waitclear", {0, 1}},
};

// The last line stands for "appopen" without testing for it, as CheckArgs lets only the three
// format names through.
bool AdReady(const std::string& format) {
    if (format == "interstitial") return AdsManager::IsInterstitialReady();
    if (format == "rewarded") return AdsManager::IsRewardedReady();
    return AdsManager::IsOpenAppReady();
}

// The ordered JSON type keeps keys as they are inserted, so reports of two runs can be compared as
// text. With no ad shown, "shown" is an empty array.
std::string AdsReport() {
    const services::AdHistory& history = services::AdNetworks::Current().history();
    nlohmann::ordered_json j;
    j["requests"] = history.Requests();
    j["interstitialCount"] = AdsManager::GetInterstitialCount();
    j["rewardCount"] = AdsManager::GetRewardCount();
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    for (const services::AdHistory::Shown& s : history.shown())
        shown.push_back({{"network", s.network}, {"format", services::ToString(s.format)}, {"placement", s.placement},
                         {"openedAt", s.openedAt}, {"closedAt", s.closedAt}, {"rewarded", s.rewarded}});
    j["shown"] = shown;
    return j.dump();
}

// A whole number, signed when `signedOk`.
bool ToInt(const std::string& s, int& v, bool signedOk) {
    // The range is 0 to the largest int, or the whole int range when signed, so the number Execute
    // reads again from the same text cannot overflow.
    return engine::StrictNumber::Parse(s, v, signedOk ? std::numeric_limits<int>::min() : 0,
                                       std::numeric_limits<int>::max());
}

// Returns why a command is refused, or an empty string when it may run. Execute indexes the
// arguments, looks up keys with at() and calls std::stoi without checking again, so a new verb
// needs its rules here as well as an entry in kVerbs.
std::string CheckArgs(const ScriptRunner::Command& c) {
    auto verb = kVerbs.find(c.verb);
    if (verb == kVerbs.end()) return "unknown command '" + c.verb + "'";
    // Must come before the value checks, which read args[0], args[1] or back() and would run past
    // the end of a shorter list.
    if (c.args.size() < verb->second.first || c.args.size() > verb->second.second)
        return "wrong number of arguments for '" + c.verb + "'";
    // These only receive the parsed values and are then dropped; Execute parses the text again
    // when the command runs.
    float v = 0;
    int index = 0;
    int n = 0;
    // The seconds are the last argument of both verbs: args[0] for wait, args[1] for hold.
    if ((c.verb == "wait" || c.verb == "hold") && !ToSeconds(c.args.back(), v))
        return "bad seconds '" + c.args.back() + "' (0 to 86400)";
    if (c.verb == "waitconfig" && c.args.size() == 1 && !ToSeconds(c.args[0], v))
        return "bad seconds '" + c.args[0] + "' (0 to 86400)";
    if ((c.verb == "waitfor" || c.verb == "waitscene") && c.args.size() == 2 && !ToSeconds(c.args[1], v))
        return "bad timeout '" + c.args[1] + "' (0 to 86400)";
    if ((c.verb == "key" || c.verb == "hold") && !KeyNames().count(c.args[0])) return "unknown key '" + c.args[0] + "'";
    if (c.verb == "key" && c.args[1] != "down" && c.args[1] != "up" && c.args[1] != "tap")
        return "key needs down, up or tap";
    if (c.verb == "autopilot" && !c.args.empty() && c.args[0] != "screen") return "autopilot takes only 'screen'";
    if ((c.verb == "button" || c.verb == "mouse") && c.args[1] != "down" && c.args[1] != "up")
        return c.verb + " needs down or up";
    if (c.verb == "mission" && !engine::StrictNumber::Parse(c.args[0], index, 0, MissionCount() - 1))
        return "bad mission index '" + c.args[0] + "' (0 to " + std::to_string(MissionCount() - 1) + ")";
    if (c.verb == "bike" && !engine::StrictNumber::Parse(c.args[0], index, 0, std::numeric_limits<int>::max()))
        return "bad bike index '" + c.args[0] + "'";
    if (c.verb == "clock" && !ToInt(c.args[0], n, true)) return "bad days '" + c.args[0] + "'";
    if (c.verb == "grant" && c.args[0] != "cash" && c.args[0] != "gold" && c.args[0] != "level")
        return "grant needs cash, gold or level";
    if (c.verb == "grant" && !ToInt(c.args[1], n, false)) return "bad amount '" + c.args[1] + "'";
    if (c.verb == "waitad" && c.args[0] != "interstitial" && c.args[0] != "rewarded" && c.args[0] != "appopen")
        return "waitad needs interstitial, rewarded or appopen";
    if (c.verb == "waitad" && c.args.size() == 2 && !ToSeconds(c.args[1], v))
        return "bad timeout '" + c.args[1] + "' (0 to 86400)";
    if (c.verb == "app" && c.args[0] != "pause" && c.args[0] != "resume") return "app needs pause or resume";
    if (c.verb == "skipads" && c.args[0] != "on" && c.args[0] != "off") return "skipads needs on or off";
    if (c.verb == "waitclear" && c.args.size() == 1 && !ToSeconds(c.args[0], v))
        return "bad timeout '" + c.args[0] + "' (0 to 86400)";
    if (c.verb == "mode" && c.args[0] != "Career" && c.args[0] != "Endless" && c.args[0] != "TimeTrial" &&
        c.args[0] != "Relax")
        return "unknown mode '" + c.args[0] + "'";
    if (c.verb == "axis" && !engine::StrictNumber::Parse(c.args[1], v, -1.0f, 1.0f))
        return "bad axis value '" + c.args[1] + "' (-1 to 1)";
    return {};
}

// A test setting: cash or gold added (up to the largest total), or the level raised, stored as
// a run's results are.
bool Grant(const std::string& what, int amount) {
    // Adds in 64 bits and then caps, since the sum of two ints may not fit an int: 2147483000 +
    // 1000 gives 2147483647.
    auto add = [amount](int total) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(total) + amount, INT32_MAX));
    };
    if (what == "cash") {
        PlayerDataPref::SetTotalCash(add(PlayerDataPref::totalCash()));
    } else if (what == "gold") {
        PlayerDataPref::SetTotalGem(add(PlayerDataPref::totalGem()));
    } else {
        // Raised, never lowered: at level 8 a grant of 5 leaves 8, and a grant of 12 sets 12.
        PlayerStats::level = std::max(PlayerStats::level, amount);
        SaveManager::SavePlayerStats();
    }
    SaveManager::SaveAllGameData();
    if (TitleController* title = engine::GameObject::FindObjectOfType<TitleController>()) title->UpdateUI();
    return true;
}

bool SetMode(const std::string& name) {
    // Compares with ToString, the same text Summary prints as gameMode, so a mode read from a
    // summary can be used in a script.
    for (GameMode m : {GameMode::Career, GameMode::Endless, GameMode::TimeTrial, GameMode::Relax})
        if (name == ToString(m)) {
            GameStateManager::gameMode = m;
            return true;
        }
    return false;
}

void AddRunState(nlohmann::ordered_json& j) {
    j["gameMode"] = ToString(GameStateManager::gameMode);
    j["gameState"] = GameStateManager::gameState == GameState::Running ? "Running" : "Finished";
    j["lifeCount"] = GameStateManager::lifeCount;
    j["usedLifeCount"] = GameStateManager::usedLifeCount;
    // The run's own figures exist only while a riding scene is loaded.
    if (GameManager* run = engine::GameObject::FindObjectOfType<GameManager>()) {
        j["score"] = run->score;
        j["timeLeft"] = run->timeLeft;
        j["distanceInMeters"] = run->distanceInMeters;
        j["overtakeCount"] = run->overtakeCount;
        j["topSpeedKmh"] = run->maxSpeedAchieved;
    }
}

}  // namespace

// Stops at the first bad line and puts its number into `error`. Commands of the lines before it
// are then already in `out`, so a caller must look at the result first, as RunFile does.
bool ScriptRunner::Parse(const std::string& text, std::vector<Command>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A hash cuts the line wherever it stands, so no argument can hold one. Lines left blank
        // are skipped but still counted, which keeps the numbers equal to those of the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command c;
        c.line = number;
        if (!(words >> c.verb)) continue;
        // Words are split at white space, so a name with a space in it cannot be given. A carriage
        // return is white space too, so Windows line ends do no harm.
        for (std::string w; words >> w;) c.args.push_back(w);
        if (std::string why = CheckArgs(c); !why.empty()) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

// `out` is kept by reference and must outlive the runner. `stepFrame` plays one frame and returns
// false when the game is to end; `screenshot` may be empty, and the shot command then fails.
ScriptRunner::ScriptRunner(std::function<bool()> stepFrame, std::ostream& out, Screenshot screenshot)
    : stepFrame_(std::move(stepFrame)), out_(out), screenshot_(std::move(screenshot)) {}

// Returns 0 when no command failed, otherwise 1. A failure alone does not end the run: after a
// click that hit nothing the next command still runs. The summary is printed in either case.
int ScriptRunner::Run(const std::vector<Command>& commands) {
    bool failed = false;
    for (const Command& c : commands) {
        bool stop = false;
        if (!Execute(c, stop)) {
            failed = true;
            out_ << "script line " << c.line << ": '" << c.verb << "' failed\n";
        }
        // `quit_` is tested on its own because a command can succeed although the game ended
        // during it: click ignores the result of its wait.
        if (stop || quit_) break;
    }
    out_ << Summary() << "\n";
    return failed ? 1 : 0;
}

// Returns whether the command worked; `stop` asks Run to drop the rest of the script. The results
// of the parsers are ignored in here because CheckArgs has already accepted the same texts.
bool ScriptRunner::Execute(const Command& c, bool& stop) {
    const auto& a = c.args;
    float seconds = 0;
    if (c.verb == "wait") {
        ToSeconds(a[0], seconds);
        return WaitSeconds(seconds);
    }
    if (c.verb == "key") {
        KeyCode k = KeyNames().at(a[0]);
        if (a[1] == "tap") {
            // Without the step in between, the release would overwrite the press before any frame
            // had run.
            engine::Input::SetKey(k, true);
            bool ok = Step();
            engine::Input::SetKey(k, false);
            // The comma expression notes that the game is ending and yields false, so the command
            // fails and Run leaves its loop. `!(quit_ = true)` further down does the same.
            return ok || (quit_ = true, false);
        }
        // No frame is stepped here, so several keys can be set before the next command that steps
        // one.
        engine::Input::SetKey(k, a[1] == "down");
        return true;
    }
    if (c.verb == "hold") {
        KeyCode k = KeyNames().at(a[0]);
        ToSeconds(a[1], seconds);
        engine::Input::SetKey(k, true);
        // The result is held back until the key is released, so a wait cut short does not leave it
        // down.
        bool ok = WaitSeconds(seconds);
        engine::Input::SetKey(k, false);
        return ok;
    }
    if (c.verb == "button") {
        engine::Input::SetButton(a[0], a[1] == "down");
        return true;
    }
    if (c.verb == "axis") {
        float value = 0;
        engine::StrictNumber::Parse(a[1], value, -1.0f, 1.0f);
        engine::Input::SetAxis(a[0], value);
        return true;
    }
    if (c.verb == "click") {
        // A player's tap during a screen's animation is dropped, and a closing popup still covers
        // what lies beneath it; a script waits both out.
        const std::string& name = a[0];
        // Waits one second at most, and running out of time is not a failure yet: ClickByName
        // below decides.
        WaitFor([&name] { return MenuGlobals::IsButtonsReady() && engine::UISystem::Current()->CanClick(name); }, 1);
        return engine::UISystem::Current()->ClickByName(a[0]);
    }
    if (c.verb == "mouse") {
        // The pointer goes where the window's mouse would, and the UI reads it next frame.
        engine::GameObject* target = engine::UISystem::Current()->ClickTarget(a[0]);
        if (!target) {
            engine::Debug::LogWarning("script: nothing named '" + a[0] + "' is shown for the mouse");
            return false;
        }
        // The pointer goes to the middle of the target: x 100 and width 40 give 120. This happens
        // for "up" as well, so a release also needs its target on show.
        const engine::Rect r = engine::RectTransform::ScreenRectOf(target);
        engine::Input::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
        engine::Input::SetMouseButton(0, a[1] == "down");
        // A frame for the UI to see it, so the next press is a press of its own.
        return stepFrame_() || (quit_ = true, false);
    }
    if (c.verb == "shot") return screenshot_ && screenshot_(a[0]);
    if (c.verb == "screen") {
        out_ << "screen: " << CurrentScreen() << "\n";
        return true;
    }
    if (c.verb == "tree") {
        const engine::GameObject* root = a.empty() ? nullptr : engine::GameObject::Find(a[0]);
        // A name that finds nothing is a failure; only a missing argument means the tree of all
        // loaded scenes.
        if (!a.empty() && !root) return false;
        out_ << Tree(root);
        return true;
    }
    if (c.verb == "waitfor" || c.verb == "waitscene") {
        // Used when the script gives no timeout. WaitFor measures it on engine::Time, unlike
        // waitconfig below.
        float timeout = 30;
        if (a.size() == 2) ToSeconds(a[1], timeout);
        std::string name = a[0];
        bool scene = c.verb == "waitscene";
        bool ok = WaitFor(
            [name, scene] {
                return scene ? engine::SceneManager::GetActiveScene()->name() == name
                             : engine::GameObject::Find(name) != nullptr;
            },
            timeout);
        // Whatever follows a wait that never ended would act on the wrong screen.
        if (!ok) stop = true;
        return ok;
    }
    if (c.verb == "waitconfig") {
        float timeout = 30;
        if (a.size() == 1) ToSeconds(a[0], timeout);
        // The fetch runs on the wall clock, which headless frames far outpace.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(timeout);
        // Ins() is asked again on each turn, since the component may not exist until some frame
        // has made it.
        while (!RemoteConfig::Ins() || !RemoteConfig::Ins()->isDataFetched) {
            if (std::chrono::steady_clock::now() >= giveUp) {
                stop = true;
                return false;
            }
            // Gives the fetch real time between frames; without the pause the loop would step as
            // many frames as it could until the deadline.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!Step()) return !(quit_ = true);
        }
        return true;
    }
    if (c.verb == "load") {
        // An unregistered scene fails here with the current one untouched, and the script goes on.
        if (!engine::SceneManager::IsRegistered(a[0])) return false;
        engine::SceneManager::LoadScene(a[0]);
        return Step() || (quit_ = true, false);
    }
    if (c.verb == "mode") return SetMode(a[0]);
    if (c.verb == "mission") {
        int index = 0;
        engine::StrictNumber::Parse(a[0], index, 0, MissionCount() - 1);
        PlayerDataPref::SetCurrentMission(index);
        return true;
    }
    if (c.verb == "clock") {
        // The local date moved by whole days: the next menu visit takes it for a new day (or not).
        const long long at = LocalClock::Now() + std::stoll(a[0]) * LocalClock::kTicksPerDay;
        // The moment is worked out once and captured, so the override returns the same value at
        // each call.
        LocalClock::nowOverride = [at] { return at; };
        return true;
    }
    if (c.verb == "grant") return Grant(a[0], std::stoi(a[1]));
    if (c.verb == "bike") {
        // CheckArgs only rules out negative numbers, as it does not look at the catalogue. A null
        // bike below therefore means a bad index: nothing is lent and the command fails.
        engine::StrictNumber::Parse(a[0], GameStateManager::selectedMotorIndex, 0, std::numeric_limits<int>::max());
        MotorProperties* bike = MotorManager::Instance()->GetMotoByIndex(GameStateManager::selectedMotorIndex);
        lentBike_ = bike ? GameStateManager::selectedMotorIndex : -1;
        // Lent at once, because the next command may use the bike before a frame is stepped.
        Lend();
        return bike != nullptr;
    }
    if (c.verb == "autopilot") {
        // Rides the loaded ride only: the rider goes with its scene.
        if (!engine::GameObject::FindObjectOfType<MotorMover>()) return false;
        // An argument can only be "screen" after CheckArgs, so its mere presence sets
        // throughScreen.
        engine::GameObject::Create("AutopilotRider")->AddComponentWith<AutopilotRider>(
            [&](AutopilotRider& r) { r.throughScreen = !a.empty(); });
        return true;
    }
    if (c.verb == "waitad") {
        float timeout = 30;
        if (a.size() == 2) ToSeconds(a[1], timeout);
        const std::string format = a[0];
        bool ok = WaitFor([format] { return AdReady(format); }, timeout);
        if (!ok) stop = true;
        return ok;
    }
    if (c.verb == "app") {
        engine::Engine::Current()->SetApplicationPaused(a[0] == "pause");
        return Step() || (quit_ = true, false);
    }
    if (c.verb == "skipads") {
        // Only sets the flag; Step does the closing, after each frame it plays.
        skipAds_ = a[0] == "on";
        return true;
    }
    if (c.verb == "waitclear") {
        float timeout = 30;
        if (a.size() == 1) ToSeconds(a[0], timeout);
        bool ok = WaitFor([] { return !services::AdNetworks::Current().screen().IsCovered(); }, timeout);
        if (!ok) stop = true;
        return ok;
    }
    if (c.verb == "ads") {
        out_ << "ads: " << AdsReport() << "\n";
        return true;
    }
    if (c.verb == "print") {
        engine::GameObject* g = engine::GameObject::Find(a[0]);
        engine::Text* label = g ? g->GetComponentInChildren<engine::Text>() : nullptr;
        if (!label) return false;
        out_ << a[0] << ": " << label->text << "\n";
        return true;
    }
    // Reached by "state" alone, as the other verbs of kVerbs have returned above. A verb added
    // there without a branch here would print the summary and count as a success.
    out_ << Summary() << "\n";  // state
    return true;
}

// The lent bike stays the rider's through every reload of the catalogue, and is never stored.
void ScriptRunner::Lend() const {
    // -1 means no bike is lent. IsNull is asked before Instance(), so frames without a
    // MotorManager are passed over.
    if (lentBike_ < 0 || MotorManager::IsNull()) return;
    // Looked up by index each time instead of keeping a pointer, so that a reloaded catalogue has
    // its new entry marked.
    if (MotorProperties* bike = MotorManager::Instance()->GetMotoByIndex(lentBike_)) bike->isOwned = true;
}

// Plays one frame, then marks the lent bike again and, if asked, closes ads. False means the game
// is ending: nothing more is touched, and the callers set `quit_`.
bool ScriptRunner::Step() {
    if (!stepFrame_()) return false;
    Lend();
    // As an impatient player: the close button of an interstitial or app-open ad, once it shows.
    if (skipAds_)
        for (services::FullScreenAdView* ad : engine::GameObject::FindObjectsOfType<services::FullScreenAdView>())
            if (ad->format() != services::AdFormat::Rewarded && ad->canClose())
                engine::UISystem::Current()->ClickByName("btnCloseAd");
    return true;
}

bool ScriptRunner::WaitSeconds(float seconds) {
    // The small slack absorbs rounding in the summed frame times, which could otherwise cost one
    // frame more: a clock at 0.9999999 passes for a wait of 1 from 0. A wait of 0 steps no frame.
    double until = engine::Time::realtimeAsDouble() + seconds - 1e-6;
    while (engine::Time::realtimeAsDouble() < until)
        if (!Step()) return !(quit_ = true);
    return true;
}

// The condition is tested before the clock, so a timeout of 0 still gives it one chance and a
// condition met by the last frame counts. False means a timeout or the end of the game; only the
// latter sets `quit_`.
bool ScriptRunner::WaitFor(const std::function<bool()>& done, float timeout) {
    double until = engine::Time::realtimeAsDouble() + timeout;
    while (!done()) {
        if (engine::Time::realtimeAsDouble() >= until) return false;
        if (!Step()) return !(quit_ = true);
    }
    return true;
}

// The first match wins: a visible loading overlay, then the top focus scope if it has a screen
// name, then the active scene. LoadingScene::Cover switches `content` on and its Opening routine
// switches it off, so a scene still opening reads as "Loading".
std::string ScriptRunner::CurrentScreen() {
    for (LoadingScene* l : engine::GameObject::FindObjectsOfType<LoadingScene>())
        if (l->content && l->content->activeInHierarchy()) return "Loading";
    if (engine::UISystem* ui = engine::UISystem::Current())
        if (engine::FocusScope* top = ui->focus().TopScope(); top && !top->screenName.empty()) return top->screenName;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
}

namespace {
// Prints an object, then its children one level deeper, two spaces per level: depth 3 starts with
// six. Activity is taken over the whole hierarchy, so objects below an inactive one are marked
// too.
void PrintObject(std::ostream& out, const engine::GameObject* g, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << g->name();
    if (!g->activeInHierarchy()) out << " (inactive)";
    out << " [";
    bool first = true;
    for (const auto& c : g->components()) {
        // Skipped before `first` changes, so a destroyed component at the front leaves no stray
        // comma.
        if (c->IsDestroyed()) continue;
        out << (first ? "" : ", ") << UnqualifiedTypeName(typeid(*c));
        first = false;
    }
    out << "]\n";
    for (const engine::Transform* child : g->transform()->children()) PrintObject(out, child->gameObject(), depth + 1);
}
}  // namespace

std::string ScriptRunner::Tree(const engine::GameObject* root) {
    std::ostringstream out;
    if (root) {
        PrintObject(out, root, 0);
        return out.str();
    }
    // Without a root, each loaded scene gets a heading and its root objects start at depth 1
    // beneath it.
    for (engine::Scene* s : engine::SceneManager::LoadedScenes()) {
        out << "scene " << s->name() << "\n";
        for (engine::GameObject* g : s->RootObjects())
            if (!g->IsDestroyed()) PrintObject(out, g, 1);
    }
    return out.str();
}

// Steps no frame, so it shows the game as the last command left it. Keys come out in the order
// they are added here.
std::string ScriptRunner::Summary() const {
    nlohmann::ordered_json j;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    j["scene"] = scene ? scene->name() : "";
    j["screen"] = CurrentScreen();
    j["paused"] = Utility::IsGamePaused();
    j["buttonsLocked"] = !MenuGlobals::IsButtonsReady();
    AddRunState(j);
    // The bike that rides next, as the garage left it.
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    j["bike"] = bike.newName;
    j["bikeColor"] = bike.currentColorIndex;
    // -1 tells a bike whose decalOwned is empty from one that has decal 0 selected.
    j["bikeDecal"] = bike.decalOwned.empty() ? -1 : bike.currentDecalIndex;
    j["glove"] = Globals::selectedGloveIndex;
    j["totalCash"] = PlayerDataPref::totalCash();
    j["totalGem"] = PlayerDataPref::totalGem();
    j["currentMission"] = PlayerDataPref::CurrentMission();
    j["level"] = PlayerStats::level;
    j["experience"] = PlayerStats::experience;
    j["lifetimePlayCount"] = PlayerStats::lifetimePlayCount;
    j["lifetimeCash"] = PlayerStats::lifetimeCash;
    // The settings as stored.
    j["settings"] = {{"musicVolume", PlayerDataPref::MusicVolume()},
                     {"sfxVolume", PlayerDataPref::SFXVolume()},
                     {"steeringType", PlayerDataPref::SteeringType()},
                     {"sensitivity", PlayerDataPref::Sensitivity()},
                     {"graphics", PlayerDataPref::GameGraphicSetting()},
                     {"language", SaveHelper::LoadString(SaveConstants::language, "")},
                     {"speedUnit", SaveHelper::LoadInt(SaveConstants::speedUnit, 0)},
                     {"driveOnLeft", SaveHelper::LoadBool(SaveConstants::driveOnLeft, false)}};
    return j.dump();
}

// Returns 2 when the script cannot be read or parsed, with the reason on stderr, and otherwise the
// 0 or 1 of Run. In the first case no command has been played.
int ScriptRunner::RunFile(const std::string& path, std::function<bool()> stepFrame, Screenshot screenshot) {
    // A directory opens as a stream too, and reads as nothing.
    std::error_code ec;
    // The overload with an error code returns false where the other could throw, so a bad path
    // ends in a message.
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::cerr << "lanesplit: cannot read script " << path << ": "
                  << (std::filesystem::is_directory(path, ec) ? "it is a directory" : "no such file") << "\n";
        return 2;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Tests the file and not `text`: copying an empty file sets the fail bit on `text` alone. Such
    // a file passes as a script without commands, which prints the summary and returns 0.
    if (!file) {
        std::cerr << "lanesplit: cannot read script " << path << "\n";
        return 2;
    }
    std::vector<Command> commands;
    std::string error;
    if (!Parse(text.str(), commands, error)) {
        std::cerr << "lanesplit: " << path << ": " << error << "\n";
        return 2;
    }
    return ScriptRunner(std::move(stepFrame), std::cout, std::move(screenshot)).Run(commands);
}

}  // namespace game
