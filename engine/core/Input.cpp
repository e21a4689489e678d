#include "engine/core/Input.h"

namespace engine {

namespace {
int Index(KeyCode k) { return static_cast<int>(k); }
bool Valid(int button) { return button >= 0 && button < 3; }
}  // namespace

bool Input::GetKey(KeyCode k) { return keys_[Index(k)].held; }
bool Input::GetKeyDown(KeyCode k) { return keys_[Index(k)].held && !keys_[Index(k)].prev; }
bool Input::GetKeyUp(KeyCode k) { return !keys_[Index(k)].held && keys_[Index(k)].prev; }

bool Input::anyKey() {
    for (auto& k : keys_)
        if (k.held) return true;
    for (auto& m : mouse_)
        if (m.held) return true;
    return false;
}

bool Input::GetMouseButton(int b) { return Valid(b) && mouse_[b].held; }
bool Input::GetMouseButtonDown(int b) { return Valid(b) && mouse_[b].held && !mouse_[b].prev; }
bool Input::GetMouseButtonUp(int b) { return Valid(b) && !mouse_[b].held && mouse_[b].prev; }

float Input::GetAxis(const std::string& name) {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::GetButton(const std::string& name) {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool Input::GetButtonDown(const std::string& name) {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held && !it->second.prev;
}

bool Input::GetButtonUp(const std::string& name) {
    auto it = buttons_.find(name);
    return it != buttons_.end() && !it->second.held && it->second.prev;
}

void Input::SetKey(KeyCode k, bool held) { keys_[Index(k)].held = held; }

void Input::SetMouseButton(int b, bool held) {
    if (Valid(b)) mouse_[b].held = held;
}

std::optional<GamepadRumble> Input::TakeRumble() {
    std::optional<GamepadRumble> r = rumble_;
    rumble_.reset();
    return r;
}

void Input::Reset() {
    for (auto& k : keys_) k = {};
    for (auto& m : mouse_) m = {};
    mousePosition_ = {};
    touches_.clear();
    acceleration_ = {0, 0, -1};
    accelerometerPresent_ = false;
    axes_.clear();
    buttons_.clear();
    gamepadConnected_ = gamepadUsed_ = false;
    rumble_.reset();
}

void Input::ReleaseAll() {
    for (auto& k : keys_) k.held = false;
    for (auto& m : mouse_) m.held = false;
    touches_.clear();
    for (auto& [name, b] : buttons_) b.held = false;
    for (auto& [name, v] : axes_) v = 0;
}

void Input::EndFrame() {
    for (auto& k : keys_) k.prev = k.held;
    for (auto& m : mouse_) m.prev = m.held;
    for (auto& [name, b] : buttons_) b.prev = b.held;
    gamepadUsed_ = false;
}

}  // namespace engine
