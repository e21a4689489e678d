/*
 * Keeps at most one mapped controller open and copies its state into the engine's input on each
 * Read. The constructor and OnEvent change the pad only through Open and Close, which keep pad_
 * and padId_ in step: a null pad_ goes with id -1. SDL names a device by its list index before it
 * is opened and by an instance id afterwards, and the two must not be mixed.
 */
#include "engine/platform/sdl_gl/SdlGamepads.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/platform/DeviceMapping.h"

namespace engine {

namespace {
float Axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
    // The raw range is -32768 to 32767, so full negative travel gives about -1.00003 and is held
    // at -1.
    return std::max(SDL_GameControllerGetAxis(pad, a) / 32767.0f, -1.0f);
}
Uint16 Motor(float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f); }
}  // namespace

SdlGamepads::SdlGamepads() { OpenFirst(-1); }

SdlGamepads::~SdlGamepads() { Close(); }

void SdlGamepads::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_JOYDEVICEADDED:
            if (!SDL_IsGameController(e.jdevice.which)) ReportUnmapped(e.jdevice.which);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // An added event carries a device index, a removed one an instance id, hence Open here
            // and the comparison with padId_ below.
            if (!pad_) Open(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && e.cdevice.which == padId_) {
                Close();
                Debug::Log("sdl_gl: gamepad disconnected");
                // The id of the pulled pad is passed on so that it is not taken again should SDL
                // still list it.
                OpenFirst(e.cdevice.which);
            }
            break;
        default: break;
    }
}

void SdlGamepads::OpenFirst(SDL_JoystickID except) {
    // A failed Open leaves pad_ null, so the loop goes on to the next device; the first success
    // ends it.
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
        if (!SDL_IsGameController(i)) {
            ReportUnmapped(i);
            continue;
        }
        if (SDL_JoystickGetDeviceInstanceID(i) != except) Open(i);
    }
}

void SdlGamepads::Open(int index) {
    pad_ = SDL_GameControllerOpen(index);
    if (!pad_) return;
    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    const char* name = SDL_GameControllerName(pad_);
    Debug::Log(std::string("sdl_gl: gamepad ") + (name ? name : "(unnamed)"));
}

void SdlGamepads::Close() {
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
}

void SdlGamepads::ReportUnmapped(int index) {
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    // Joysticks of one model can share a GUID, in which case the second is not reported.
    if (!reported_.insert(guid).second) return;
    const char* name = SDL_JoystickNameForIndex(index);
    Debug::LogWarning(std::string("sdl_gl: joystick '") + (name ? name : "(unnamed)") + "' (" + guid +
                      ") has no gamepad mapping; ignored");
}

void SdlGamepads::Read(bool focused) {
    GamepadState state;
    if (pad_ && focused) {
        auto held = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad_, b) != 0; };
        state.connected = true;
        state.dpadLeft = held(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        state.dpadRight = held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        state.dpadUp = held(SDL_CONTROLLER_BUTTON_DPAD_UP);
        state.dpadDown = held(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        state.leftStickX = Axis(pad_, SDL_CONTROLLER_AXIS_LEFTX);
        state.leftStickY = -Axis(pad_, SDL_CONTROLLER_AXIS_LEFTY);  // SDL counts down as positive
        state.leftTrigger = Axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
        state.rightTrigger = Axis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        state.south = held(SDL_CONTROLLER_BUTTON_A);
        state.east = held(SDL_CONTROLLER_BUTTON_B);
        state.west = held(SDL_CONTROLLER_BUTTON_X);
        state.north = held(SDL_CONTROLLER_BUTTON_Y);
        state.leftShoulder = held(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
        state.rightShoulder = held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        state.start = held(SDL_CONTROLLER_BUTTON_START);
    }
    DeviceMapping::ApplyGamepad(state);
    // Unfocused the pad still counts as connected: it is there, only not listened to.
    if (pad_ && !focused) Input::SetGamepadConnected(true);
    // Escape is written only when Start changes; writing it on each Read would overwrite an Escape
    // held on the keyboard. Losing the pad with Start down leaves state.start false, which
    // releases the key here.
    if (state.start != startHeld_) {
        startHeld_ = state.start;
        Input::SetKey(KeyCode::Escape, startHeld_);
    }
    // Seconds become whole milliseconds, 0.25 giving 250, and a negative length counts as 0.
    if (auto r = Input::TakeRumble(); r && pad_)
        SDL_GameControllerRumble(pad_, Motor(r->lowFrequency), Motor(r->highFrequency),
                                 static_cast<Uint32>(std::max(0.0f, r->seconds) * 1000.0f));
}

}  // namespace engine
