#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace Engine {

class Speaker;
struct Voice;

/// The audio events of data/sound/<bank>.yaml. The event "effects/click" plays the rendered sound of that
/// name.
class AudioBank : public Asset {
public:
    struct Entry {
        std::string bus;
        bool loop = false;
        float volume = 1;
        DATA_FIELDS(Entry, (), bus, loop, volume)
    };

    std::map<std::string, Entry> events;
    DATA_FIELDS(AudioBank, (Asset), events)
};

/// A volume control over the events that name it.
struct AudioBus : Tracked {
    std::string path;
    float volume = 1;
};

enum class StopMode { AllowFadeOut = 0, Immediate = 1 };

/// One playing of an event, which can be started and stopped any number of times. Copies are the same
/// instance; an empty one does nothing.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::shared_ptr<Voice> voice) : voice(std::move(voice)) {}

    bool IsValid() const { return voice != nullptr; }
    /// From the beginning.
    void Start() const;
    /// False for an empty instance.
    bool Stop(StopMode mode) const;
    /// Gives back its mixer channel at once. It can still be started again.
    void Release() const { Stop(StopMode::Immediate); }
    void SetPaused(bool paused) const;
    bool IsPlaying() const;
    bool IsPaused() const;
    std::string EventName() const;

private:
    std::shared_ptr<Voice> voice;
};

/// Plays audio events. Without a sound device it keeps the same books in silence.
class AudioMixer : public Service<AudioMixer> {
public:
    explicit AudioMixer(bool useDevice);
    ~AudioMixer();

    /// Raised with the event's name whenever one starts.
    Event<std::string> onStarted;

    void LoadBank(const std::string& name);
    bool HasBanks() const { return !events.empty(); }
    /// Throws when no loaded bank has the event.
    SoundInstance CreateInstance(const std::string& event);
    void PlayOneShot(const std::string& event) { CreateInstance(event).Start(); }
    /// Empty when no loaded event names it.
    Ref<AudioBus> GetBus(const std::string& path);

    void PauseAll(bool pause) { allPaused = pause; }
    void MuteAll(bool mute) { allMuted = mute; }
    bool IsAllPaused() const { return allPaused; }
    bool IsAllMuted() const { return allMuted; }
    /// How many instances of the event are playing.
    int PlayingCount(const std::string& event) const;

    void Update();

private:
    friend class SoundInstance;
    void Start(const std::shared_ptr<Voice>& voice);
    void Stop(Voice& voice, StopMode mode);
    float VolumeOf(const Voice& voice) const;

    std::unique_ptr<Speaker> speaker;
    std::map<std::string, AudioBank::Entry> events;
    std::map<std::string, AudioBus> buses;
    std::vector<std::shared_ptr<Voice>> playing;
    bool allPaused = false, allMuted = false;
};

inline AudioMixer& Audio() { return AudioMixer::Current(); }

}  // namespace Engine
