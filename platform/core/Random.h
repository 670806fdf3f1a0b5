#pragma once

#include <cstdint>

#include "platform/core/Service.h"

namespace Platform {

/// A sequence of random numbers that depends only on its seed, on every machine.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed) : _state(seed) {}

    uint64_t Next();

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t _state;
};

/// The game's one random source.
class Random final : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _sequence(seed) {}

    static int Range(int min, int max) { return Get()._sequence.Range(min, max); }
    static float Range(float min, float max) { return Get()._sequence.Range(min, max); }
    static float Value() { return Range(0.0f, 1.0f); }

    /// A sequence of its own for an effect whose number of draws must not disturb the game.
    static RandomSequence Fork() { return RandomSequence(Get()._sequence.Next()); }

private:
    RandomSequence _sequence;
};

}  // namespace Platform
