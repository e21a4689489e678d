#pragma once
#include <map>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

namespace detail {
// One key or button. Presses and releases are counted as they arrive, not sampled once a frame:
// a tap whose press and release fall within one frame is held for that frame and released at
// its end, so both edges and the held state see it.
struct InputEdge {
    bool held = false;
    bool down = false, up = false;  // since the last EndFrame
    bool releaseAtEndOfFrame = false;

    void Set(bool pressed);
    // True when it leaves an edge (the release of a tap) for the next frame to spend.
    bool EndFrame();
};
}  // namespace detail

// A rumble the game asked of the gamepad: motor strengths 0 … 1 for a time.
struct GamepadRumble {
    float lowFrequency = 0, highFrequency = 0;
    float seconds = 0;
};

// Device state as the game reads it. Backends (and tests) write it through the Set… calls;
// the engine derives the down/up edges once per frame.
class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKey();

    static Vector2 mousePosition() { return mousePosition_; }  // pixels, origin bottom-left
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount() { return static_cast<int>(touches_.size()); }
    static Touch GetTouch(int i) { return touches_.at(i); }
    static const std::vector<Touch>& touches() { return touches_; }

    static Vector3 acceleration() { return acceleration_; }
    // Whether a real accelerometer feeds acceleration() (set by its first reading).
    static bool accelerometerPresent() { return accelerometerPresent_; }

    // The gamepad as a device: connected, and used this frame (a stick or d-pad leaving its
    // rest, a trigger or button going down). The device mapping writes both.
    static bool gamepadConnected() { return gamepadConnected_; }
    static bool gamepadUsed() { return gamepadUsed_; }
    // Asks the connected gamepad to rumble; a backend or pad without motors ignores it.
    static void RumbleGamepad(GamepadRumble r) { rumble_ = r; }
    // The rumble asked for since the last call, for the backend to play.
    static std::optional<GamepadRumble> TakeRumble();

    // Named axes (−1 … 1) and buttons; unknown names read 0 / false.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Writers.
    static void SetKey(KeyCode k, bool held);
    static void SetMousePosition(Vector2 p) { mousePosition_ = p; }
    static void SetMouseButton(int button, bool held);
    static void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
    static void SetAcceleration(Vector3 a) {
        acceleration_ = a;
        accelerometerPresent_ = true;
    }
    static void SetGamepadConnected(bool connected) { gamepadConnected_ = connected; }
    static void NoteGamepadUsed() { gamepadUsed_ = true; }
    static void SetAxis(const std::string& name, float v) { axes_[name] = v; }
    static void SetButton(const std::string& name, bool held) {
        buttons_[name].Set(held);
        edgesPending_ = true;
    }
    static void Reset();
    // Lets go of every key, mouse button, touch and named button (the window lost the focus):
    // what was held reads as released this frame, so nothing stays stuck down.
    static void ReleaseAll();
    // Called by the engine at the end of each frame: the edges seen so far are spent, and a tap
    // that came and went within the frame is let go.
    static void EndFrame();

private:
    using Edge = detail::InputEdge;
    static inline Edge keys_[static_cast<int>(KeyCode::Count)];
    static inline Edge mouse_[3];
    static inline Vector2 mousePosition_{};
    static inline std::vector<Touch> touches_;
    static inline Vector3 acceleration_{0, 0, -1};
    static inline bool accelerometerPresent_ = false;
    static inline bool gamepadConnected_ = false;
    static inline bool gamepadUsed_ = false;
    static inline std::optional<GamepadRumble> rumble_;
    static inline std::map<std::string, float, std::less<>> axes_;
    static inline std::map<std::string, Edge, std::less<>> buttons_;
    // Some key or button may have an edge to spend: frames without input skip the walk.
    static inline bool edgesPending_ = false;
};

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) { width_ = w, height_ = h; }
    static float dpi() { return dpi_; }
    static inline int sleepTimeout = -2;  // -1 never sleep, -2 system setting
    static inline bool fullScreen = false;

private:
    static inline int width_ = 1280, height_ = 720;
    static inline float dpi_ = 96;
};

}  // namespace engine
