#pragma once
#include <functional>

namespace game {

// When a format that failed to load tries again: 2, 4, 8, 16, 32, 64, 64 … seconds after the
// 1st, 2nd, 3rd … consecutive failure, counted in real time on the persistent root.
class RetryBackoff {
public:
    static float DelayFor(int attempts);
    static void After(float seconds, std::function<void()> action);
};

}  // namespace game
