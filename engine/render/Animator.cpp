/*
 * Keeps animation parameters in one map keyed by name hash: setting creates an entry, while
 * reading an unset id gives default values and adds nothing.
 */
#include "engine/render/Animator.h"

#include <cstdint>

namespace engine {

int Animator::StringToHash(const std::string& name) {
    // FNV-1a: stable across runs and platforms, so stored ids stay valid.
    std::uint32_t h = 2166136261u;
    // Unsigned bytes keep characters above 127 from being sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

const Animator::Value& Animator::Find(int id) const {
    static const Value none;
    auto it = params_.find(id);
    return it != params_.end() ? it->second : none;
}

void Animator::SetTrigger(int id) {
    Value& v = Param(id);
    v.trigger = true;
    ++v.fired;
}

bool Animator::ConsumeTrigger(int id) {
    auto it = params_.find(id);
    if (it == params_.end() || !it->second.trigger) return false;
    it->second.trigger = false;
    return true;
}

}  // namespace engine
