/*
 * Each update moves a playing timeline on and raises the due cues in turn, checking before each
 * whether the last one paused it.
 */
#include "engine/scene/timeline.h"

#include "engine/core/clock.h"

namespace Engine {

void Timeline::Play() {
    time = 0;
    nextCue = 0;
    begun = true;
    paused = false;
}

void Timeline::OnEnable() {
    if (playOnEnable) Play();
}

void Timeline::OnUpdate() {
    if (IsPlaying()) time += Time().Delta();
    while (IsLive() && IsPlaying() && cues[nextCue].at <= time) cues[nextCue++].run.Raise();
}

}  // namespace Engine
