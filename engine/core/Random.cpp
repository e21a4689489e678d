/*
 * Produces all random values from one shared state. Integer, float and vector draws all end in
 * Next, which advances that state, so adding or removing a single draw shifts every later result
 * until the state is set again. GetState and SetState let a caller save the sequence and return to
 * it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// splitmix64 spreads a small seed over the whole state, so seeds 1 and 2 do not start alike.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State Seeded(int seed) {
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    return {{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
             static_cast<std::uint32_t>(b >> 32)}};
}

// Uniform in [-1, 1].
float Signed() { return Random::Range(-1.0f, 1.0f); }

}  // namespace

Random::State Random::state_ = Seeded(0);

void Random::InitState(int seed) { state_ = Seeded(seed); }

Random::State Random::GetState() { return state_; }

void Random::SetState(const State& state) {
    // An all-zero state would yield zeros forever.
    if (state.s[0] == 0 && state.s[1] == 0 && state.s[2] == 0 && state.s[3] == 0) {
        state_ = Seeded(0);
        return;
    }
    state_ = state;
}

std::uint32_t Random::Next() {
    std::uint32_t* s = state_.s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow: from -2000000000 to 2000000000 the span is
    // 4000000000, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: unbiased for any span.
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the number of low values to reject so that each result is equally
        // likely. For span 6 it is 4. The division is reached only when low < span, which is rare
        // for small spans.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    // The high half of m lies in [0, span). For Range(1, 7), a draw of 0xC0000000 times 6 is 4.5 *
    // 2^32, so the high half is 4 and the result 5.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float max) { return std::lerp(min, max, value()); }

float Random::value() {
    constexpr float kSteps = 16777215.0f;  // 2^24 - 1, so the top draw is exactly 1
    // The shift keeps 24 bits, which a float holds exactly.
    return static_cast<float>(Next() >> 8) / kSteps;
}

// Draws from the enclosing cube until a point falls inside, about 52% of tries, so the number of
// draws used varies from call to call.
Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{Signed(), Signed(), Signed()};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Signed(), Signed()};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        const float sq = p.SqrMagnitude();
        // Points within about 0.001 of the centre are drawn again, because dividing by a length
        // near zero gives no reliable direction.
        if (sq > 1e-6f) return p / std::sqrt(sq);
    }
}

}  // namespace engine
