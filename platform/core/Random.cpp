/*
 * Derives numbers from a 64-bit state that advances with each draw; both ranges map one draw onto
 * their interval. An empty integer range draws nothing and leaves the sequence where it was.
 */
#include "platform/core/Random.h"

namespace Platform {

// SplitMix64.
uint64_t RandomSequence::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSequence::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because the distance between two `int`s can exceed what an `int` holds.
    auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomSequence::Range(float min, float max) {
    // The top 24 bits are as many as a float holds exactly, so the quotient can reach both 0 and
    // 1.
    constexpr float largest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / largest);
}

}  // namespace Platform
