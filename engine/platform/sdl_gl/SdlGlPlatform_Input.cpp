#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl_gl/SdlGlPlatform.h"

namespace engine {

namespace {

KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

}  // namespace

Vector2 SdlGlPlatform::ToPixels(int windowX, int windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(windowX) * sx, static_cast<float>(Screen::height()) - static_cast<float>(windowY) * sy};
}

bool SdlGlPlatform::PumpEvents() {
    EndTouchFrame();
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: keepRunning = false; break;
            case SDL_KEYDOWN: OnKey(e.key, true); break;
            case SDL_KEYUP: OnKey(e.key, false); break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::SetMousePosition(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Input::SetMousePosition(ToPixels(e.button.x, e.button.y));
                Input::SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(e.tfinger); break;
            case SDL_JOYDEVICEADDED:
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED: pads_->OnEvent(e); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    SDL_GL_GetDrawableSize(window_, &w, &h);
                    Screen::SetSize(w, h);
                    if (!Screen::fullScreen) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    SetBackground(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    SetBackground(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    SetFocused(false);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    SetFocused(true);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: SetBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetBackground(false); break;
            default: break;
        }
    }
    // Without a finger on the glass the touches are left alone, for a script's to stay put.
    if (!fingers_.empty() || hadFingers_) {
        std::vector<Touch> touches;
        for (auto& [id, t] : fingers_) touches.push_back(t);
        Input::SetTouches(std::move(touches));
    }
    hadFingers_ = !fingers_.empty();
    pads_->Read(focused_);
    ReadTilt();
    return keepRunning && !Application::quitRequested;
}

void SdlGlPlatform::SetBackground(bool background) {
    // A minimised window is the desktop's version of a phone app sent to the background.
    if (background == inBackground_) return;
    inBackground_ = background;
    if (Engine* e = Engine::Current()) e->SetApplicationPaused(background);
}

// Keys, buttons and fingers held when the focus goes never see their release: let go of them now.
void SdlGlPlatform::SetFocused(bool focused) {
    focused_ = focused;
    if (Engine* e = Engine::Current()) e->SetApplicationFocus(focused);
    if (focused) return;
    fingers_.clear();
    Input::ReleaseAll();
}

void SdlGlPlatform::OnKey(const SDL_KeyboardEvent& e, bool down) {
    if (e.keysym.sym == SDLK_F11 && down && !e.repeat) ToggleFullScreen();
    KeyCode k = ToKeyCode(e.keysym.sym);
    if (k != KeyCode::None) Input::SetKey(k, down);
}

// A desktop's window manager answers the full-screen request; without one nobody does, and SDL
// would draw a display-sized picture into the old window. So the window first covers the display
// itself, borderless, and asks after; on the way back it takes its windowed size again, centred
// (a window manager's frame would shift a place put back by hand on every switch).
void SdlGlPlatform::ToggleFullScreen() {
    Screen::fullScreen = !Screen::fullScreen;
    if (Screen::fullScreen) {
        if (SDL_Rect r; SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &r) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, r.x, r.y);
            SDL_SetWindowSize(window_, r.w, r.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Screen::SetSize(w, h);
}

void SdlGlPlatform::OnFinger(const SDL_TouchFingerEvent& e) {
    Vector2 p{e.x * static_cast<float>(Screen::width()), (1.0f - e.y) * static_cast<float>(Screen::height())};
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        int id = 0;  // lowest free finger id, as phones number them
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second.fingerId == id; }))
            ++id;
        fingers_[e.fingerId] = Touch{id, p, {}, TouchPhase::Began};
        endNextFrame_.erase(e.fingerId);
        return;
    }
    if (it == fingers_.end()) return;
    Touch& t = it->second;
    t.deltaPosition = p - t.position;
    t.position = p;
    if (e.type == SDL_FINGERUP) {
        // A tap that came and went within one frame still begins: it ends on the next one.
        if (t.phase == TouchPhase::Began)
            endNextFrame_.insert(e.fingerId);
        else
            t.phase = TouchPhase::Ended;
    } else if (t.phase != TouchPhase::Began)
        t.phase = TouchPhase::Moved;
}

void SdlGlPlatform::EndTouchFrame() {
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->second.phase == TouchPhase::Ended) {
            it = fingers_.erase(it);
            continue;
        }
        it->second.phase = endNextFrame_.erase(it->first) ? TouchPhase::Ended : TouchPhase::Stationary;
        it->second.deltaPosition = {};
        ++it;
    }
}

// Without an accelerometer nothing is written, and the game knows to stand in for it.
void SdlGlPlatform::ReadTilt() {
    if (!accelerometer_) return;
    float g[3] = {};
    if (SDL_SensorGetData(accelerometer_, g, 3) == 0)
        Input::SetAcceleration({g[0] / SDL_STANDARD_GRAVITY, g[1] / SDL_STANDARD_GRAVITY, g[2] / SDL_STANDARD_GRAVITY});
}

}  // namespace engine
