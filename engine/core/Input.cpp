/*
 * Keeps the shared input state and turns presses and releases into held, down and up flags.
 * Writers pass each change through InputEdge::Set and raise edgesPending_; queries read the flags
 * until the end-of-frame call spends them. A tap released in its own frame hands its up edge to
 * the next one. The state is static and has no lock, so readers and writers have to share one
 * thread.
 */
#include "engine/core/Input.h"

namespace engine {

namespace {
// No range check is made: k has to be below KeyCode::Count, the size of keys_.
int Index(KeyCode k) { return static_cast<int>(k); }
bool Valid(int button) { return button >= 0 && button < 3; }
}  // namespace

namespace detail {

void InputEdge::Set(bool pressed) {
    // Repeated reports of one state are dropped, so a repeating key raises no second down edge.
    if (pressed == held) {
        if (pressed) releaseAtEndOfFrame = false;  // let go and pressed again within the frame
        return;
    }
    if (pressed) {
        held = down = true;
    } else if (down) {
        // With press and release both in frame 1, held and down read true in frame 1, and up
        // without held in frame 2.
        releaseAtEndOfFrame = true;
    } else {
        held = false;
        up = true;
    }
}

bool InputEdge::EndFrame() {
    // The old edges go first: cleared after the delayed release, its new up edge would be lost at
    // once.
    down = up = false;
    if (!releaseAtEndOfFrame) return false;
    releaseAtEndOfFrame = false;
    held = false;
    up = true;
    return true;
}

}  // namespace detail

bool Input::GetKey(KeyCode k) { return keys_[Index(k)].held; }
// An edge is set only with edgesPending_: without it every down and up reads false.
bool Input::GetKeyDown(KeyCode k) { return edgesPending_ && keys_[Index(k)].down; }
bool Input::GetKeyUp(KeyCode k) { return edgesPending_ && keys_[Index(k)].up; }

bool Input::anyKey() {
    for (auto& k : keys_)
        if (k.held) return true;
    for (auto& m : mouse_)
        if (m.held) return true;
    return false;
}

bool Input::GetMouseButton(int b) { return Valid(b) && mouse_[b].held; }
bool Input::GetMouseButtonDown(int b) { return Valid(b) && mouse_[b].down; }
bool Input::GetMouseButtonUp(int b) { return Valid(b) && mouse_[b].up; }

float Input::GetAxis(std::string_view name) {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::GetButton(std::string_view name) {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool Input::GetButtonDown(std::string_view name) {
    if (!edgesPending_) return false;
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool Input::GetButtonUp(std::string_view name) {
    if (!edgesPending_) return false;
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

void Input::SetKey(KeyCode k, bool held) {
    keys_[Index(k)].Set(held);
    edgesPending_ = true;
}

void Input::SetMouseButton(int b, bool held) {
    if (!Valid(b)) return;
    mouse_[b].Set(held);
    edgesPending_ = true;
}

std::optional<GamepadRumble> Input::TakeRumble() {
    std::optional<GamepadRumble> r = rumble_;
    rumble_.reset();
    return r;
}

void Input::Reset() {
    // Unlike ReleaseAll, this drops the held state without raising an up edge.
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
    edgesPending_ = false;
}

void Input::ReleaseAll() {
    // A key pressed in this same frame stays held until EndFrame; Set only marks it for release.
    for (auto& k : keys_) k.Set(false);
    for (auto& m : mouse_) m.Set(false);
    touches_.clear();
    for (auto& [name, b] : buttons_) b.Set(false);
    for (auto& [name, v] : axes_) v = 0;
    edgesPending_ = true;
}

void Input::EndFrame() {
    gamepadUsed_ = false;
    if (!edgesPending_) return;
    bool pending = false;
    // The |= runs EndFrame on every entry; a short-circuiting || would stop at the first tap and
    // leave later edges set.
    for (auto& k : keys_) pending |= k.EndFrame();
    for (auto& m : mouse_) pending |= m.EndFrame();
    for (auto& [name, b] : buttons_) pending |= b.EndFrame();
    edgesPending_ = pending;
}

}  // namespace engine
