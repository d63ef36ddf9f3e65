#pragma once

#include <cstdint>

#include "engine/core/per_launch.h"

namespace Engine {

/// The game's time, in seconds. It moves only when the App is given a frame. Game time is real time
/// multiplied by `scale`.
class Clock : public Service<Clock> {
public:
    static constexpr float fixedDelta = 0.02f;

    float scale = 1;

    float Delta() const { return delta; }
    float RealDelta() const { return realDelta; }
    double Now() const { return now; }
    double RealNow() const { return realNow; }
    int64_t Frame() const { return frame; }

    void Advance(float realSeconds) {
        realDelta = realSeconds;
        delta = realSeconds * scale;
        realNow += realDelta;
        now += delta;
        ++frame;
    }

private:
    float delta = 0, realDelta = 0;
    double now = 0, realNow = 0;
    int64_t frame = 0;
};

inline Clock& Time() { return Clock::Current(); }

}  // namespace Engine
