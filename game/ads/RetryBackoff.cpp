/*
 * Computes a capped power-of-two delay and runs delayed actions as coroutines on the persistent
 * root.
 */
#include "game/ads/RetryBackoff.h"

#include <algorithm>
#include <cmath>

#include "game/common/DDOL.h"
#include "game/common/DelayCallMaster.h"

namespace game {

// The clamp keeps the result between 1 and 64: 3 attempts give 8 seconds, 10 give 64.
float RetryBackoff::DelayFor(int attempts) { return std::pow(2.0f, static_cast<float>(std::clamp(attempts, 0, 6))); }

void RetryBackoff::After(float seconds, std::function<void()> action) {
    DDOL::Instance()->StartCoroutine(DelayCallMaster::WaitAndDoIE(seconds, std::move(action), true));
}

}  // namespace game
