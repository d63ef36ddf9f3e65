/*
 * Draws numbers by stepping one 64-bit state; both Range forms go through Value(), so forced
 * values steer them too.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

float RandomStream::Value() {
    if (!forced.empty()) {
        const float value = forced.front();
        forced.pop_front();
        return value;
    }
    // SplitMix64, of which the top 24 bits are as many as a float holds.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<float>((bits ^ (bits >> 31)) >> 40) / 0xffffff;
}

int RandomStream::Range(int first, int second) {
    // In 64 bits, since the distance between two ints can exceed an int.
    const int64_t count = std::abs(int64_t{second} - first);
    if (count == 0) return first;
    // Value() may be exactly 1, and the cap then keeps `second` out: Range(5, 2) has count 3 and
    // gives 5, 4 or 3.
    const int64_t steps = std::min(count - 1, static_cast<int64_t>(Value() * static_cast<double>(count)));
    return static_cast<int>(first < second ? first + steps : first - steps);
}

float RandomStream::Range(float first, float second) { return first + (second - first) * Value(); }

}  // namespace Engine
