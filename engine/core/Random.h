#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// The game's shared random source (xoshiro128**). It starts from a fixed seed rather than the
// clock so that a ride seeded through InitState replays exactly; only game code draws from it.
class Random {
public:
    struct State {
        std::uint32_t s[4];
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State GetState();
    static void SetState(const State& state);

    // [min, max) for integers; `min` when the range is empty.
    static int Range(int min, int max);
    // [min, max], both ends reachable.
    static float Range(float min, float max);
    // [0, 1], both ends reachable.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();

private:
    static std::uint32_t Next();
    static State state_;
};

}  // namespace engine
