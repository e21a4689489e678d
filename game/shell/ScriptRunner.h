#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Drives the whole app from a timed input script, one command a line ('#' starts a comment):
//   wait S                      let S seconds of real time pass
//   key NAME down|up|tap        keyboard key (A…Z, 0…9, Left, Right, Up, Down, Space, Return, Escape, …)
//   hold NAME S                 key down for S seconds
//   button NAME down|up         named input button; axis NAME VALUE sets a named axis
//   click NAME                  presses the active object of that name through the UI dispatch
//                               (once the menu buttons are unlocked, waiting up to 1 s)
//   mouse NAME down|up          the mouse's left button pressed (held) or let go over the centre of
//                               that shown object, as a player's mouse (one frame passes): hold
//                               an on-screen control
//   waitfor NAME [S]            until an active object of that name exists (default 30 s)
//   waitscene NAME [S]          until that scene is the active one
//   waitconfig [S]              until the remote configuration is in (fetched or given up on),
//                               at most S seconds of wall time (default 30), frames running meanwhile
//   load SCENE                  loads a scene directly; mode MODE picks the run's mode
//   mission N                   stores N as the current career mission
//   bike N                      rides catalogue bike N, lent for this app run (nothing stored)
//   clock DAYS                  moves the local date the daily reward reads by DAYS (may be negative)
//   grant cash|gold|level N     adds N cash or gold, or raises the level to N (stored)
//   autopilot [screen]          lets the autopilot ride the loaded ride, as a player would; with
//                               `screen` its thumbs press the on-screen buttons
//   print NAME                  prints the label of that object; state prints the summary
//   waitad FORMAT [S]           until an ad of that format (interstitial, rewarded, appopen) is ready
//   app pause|resume            the app goes to the background or comes back
//   ads                         prints what the ad networks did: requests, the full-screen ads shown
//   skipads on|off              closes interstitial and app-open ads as soon as they let you
//   waitclear [S]               until no full-screen ad covers the screen
//   screen                      prints which screen is showing ("screen: Settings")
//   shot FILE                   saves a screenshot as PNG (in a window only)
//   tree [NAME]                 prints the objects of the loaded scenes (or that object's), one a
//                               line, indented by depth, with their components' classes in brackets
// Numbers are plain decimals: seconds and timeouts 0 to 86400, a mission 0 to 77, an axis -1 to 1;
// anything else fails the parse. At the end it prints the summary: current scene and screen, run
// state, the stored totals and settings, as JSON.
class ScriptRunner {
public:
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
    };

    // False with the reason (line number included) on a line it cannot run.
    static bool Parse(const std::string& text, std::vector<Command>& out, std::string& error);

    // `stepFrame` runs one frame of the app and returns false once the app quits; `screenshot`
    // saves the last frame to a file (false when it cannot).
    using Screenshot = std::function<bool(const std::string&)>;
    ScriptRunner(std::function<bool()> stepFrame, std::ostream& out, Screenshot screenshot = {});

    // 0 when every command ran, 1 when one failed (the rest is still tried unless a wait timed out).
    int Run(const std::vector<Command>& commands);
    std::string Summary() const;

    // The screen on top: "Loading" while the loading overlay covers the screen, else the top-most
    // focus scope's name, else the active scene's name.
    static std::string CurrentScreen();
    // The scene tree as the `tree` verb prints it; from `root` only when given.
    static std::string Tree(const engine::GameObject* root = nullptr);

    // Reads, parses and runs a script file, printing to stdout; 2 for a missing or bad script.
    static int RunFile(const std::string& path, std::function<bool()> stepFrame, Screenshot screenshot = {});

private:
    bool Execute(const Command& c, bool& stop);
    bool Step();
    void Lend() const;
    bool WaitSeconds(float seconds);
    bool WaitFor(const std::function<bool()>& done, float timeout);

    std::function<bool()> stepFrame_;
    std::ostream& out_;
    Screenshot screenshot_;
    bool quit_ = false;
    bool skipAds_ = false;
    int lentBike_ = -1;
};

}  // namespace game
