#pragma once

#include "services/game.h"

namespace Mossgrove {

/// An asset that can be heard through an emitter.
class AudioEvent : public Asset {
public:
    virtual void PlayEvent(const Ref<SoundEmitter>& source) = 0;
    virtual void StopEvent(const Ref<SoundEmitter>& source) = 0;
};

enum class SoundType {
    SFX = 0,    ///< every Play is a new one-shot, which runs to its end
    Music = 1,  ///< plays once at a time, until it ends or is stopped
};
DATA_ENUM(SoundType, SFX, Music)

/// One sound of the game, played through the AudioManager.
class Sound : public AudioEvent {
public:
    std::string EventReference;  ///< an event of a bank: "effects/click"
    SoundType soundType = SoundType::SFX;
    std::string tagClip;  ///< what it is registered under; no two sounds share one
    EmitterTrigger StartCond = EmitterTrigger::None, StopCond = EmitterTrigger::None;  ///< for music
    bool playOnce = false;                                                             ///< for music
    /// Kept for whoever mixes the sound; what is heard is set in the bank.
    float volume = 1, pitch = 1, stereoPan = 0;
    DATA_FIELDS(Sound, (Asset), EventReference, soundType, tagClip, StartCond, StopCond, playOnce, volume,
                pitch, stereoPan)

    /// The AudioManager gives a piece of music its emitter, and an effect its prepared instance.
    Ref<SoundEmitter> audioSource;
    SoundInstance EventInstance;

    float& Volume() { return volume; }
    float& Pitch() { return pitch; }
    float& StereoPan() { return stereoPan; }
    bool& PlayOnce() { return playOnce; }
    Ref<SoundEmitter>& AudioSource() { return audioSource; }

    void PlayEvent(const Ref<SoundEmitter>& source) override {
        if (source) source->Play();
    }
    void StopEvent(const Ref<SoundEmitter>& source) override {
        if (source) source->Stop();
    }
    void ResetValuesToDefault() { StopEvent(audioSource); }

protected:
    void OnUnload() override { StopEvent(audioSource); }
};

}  // namespace Mossgrove
