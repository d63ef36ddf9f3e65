/*
 * Plays one audio event through an instance that is replaced at each new start.
 */
#include "engine/audio/sound_emitter.h"

namespace Engine {

void SoundEmitter::Play() {
    // An instance becomes valid at the first start and stays so, which is how triggerOnce
    // remembers.
    if (IsPlaying() || (triggerOnce && instance.IsValid())) return;
    instance = Audio().CreateInstance(event);
    instance.Start();
}

void SoundEmitter::Stop() { instance.Stop(allowFadeOut ? StopMode::AllowFadeOut : StopMode::Immediate); }

void SoundEmitter::Trigger(EmitterTrigger moment) {
    if (moment == playTrigger) Play();
    if (moment == stopTrigger) Stop();
}

}  // namespace Engine
