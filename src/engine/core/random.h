#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/per_launch.h"

namespace Engine {

/// A stream of random numbers that is the same for the same seed on every machine. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// From `first`, included, towards `second`, excluded, whichever is larger; `first` when they are equal.
    int Range(int first, int second);
    /// Between the bounds, both included.
    float Range(float first, float second);

    /// Makes the next draws take these as their Value(), for tests.
    void Force(std::initializer_list<float> values) { forced.insert(forced.end(), values); }

private:
    uint64_t state;
    std::deque<float> forced;
};

/// The App's two streams. Effects draw from their own, so that a change of look never changes a game.
struct RandomStreams : Service<RandomStreams> {
    explicit RandomStreams(uint64_t seed) : rules(seed), effects(~seed) {}
    RandomStream rules, effects;
};

inline RandomStream& Random() { return RandomStreams::Current().rules; }
inline RandomStream& EffectsRandom() { return RandomStreams::Current().effects; }

}  // namespace Engine
