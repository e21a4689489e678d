#pragma once
#include <SDL.h>

#include <set>
#include <string>

namespace engine {

// The gamepads of an SDL session (SDL_INIT_GAMECONTROLLER is enough; no window needed). The
// first connected pad with a mapping is used; one plugged in later is taken when none is in
// use, and pulling it releases everything it held. A joystick without a gamepad mapping is
// reported once and ignored. Rumble asked through Input plays where the pad has motors.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Device arrivals and removals; other events are ignored.
    void OnEvent(const SDL_Event& e);
    // Feeds the pad in use into Input. Without the focus the pad reads as released: the window
    // gets no button-up while it is in the background.
    void Read(bool focused);

    bool connected() const { return pad_ != nullptr; }

private:
    void Open(int deviceIndex);
    void Close();
    // Takes the first connected pad with a mapping other than `except` (an instance id).
    void OpenFirst(SDL_JoystickID except);
    void ReportUnmapped(int deviceIndex);

    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
    std::set<std::string> reported_;  // joysticks already reported as unmapped, by GUID
    bool startHeld_ = false;
};

}  // namespace engine
