#pragma once

#include "services/audio/sound.h"

namespace Mossgrove {

/// Thrown by AudioManager::TestSound.
struct MissingComponentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The one audio service of the launch. Looking up a tag that no sound has throws a std::out_of_range.
class AudioManager : public Component {
public:
    static constexpr const char* menuMusicTag = "music 1";

    std::vector<std::string> banksToLoad;
    std::vector<Ref<Sound>> sounds;
    float volume = 1;  ///< of the music and of the effects
    DATA_FIELDS(AudioManager, (Component), banksToLoad, sounds, volume)

    static inline Ref<AudioManager> instance;
    static Ref<AudioManager> Instance() { return instance; }

    void Play(const std::string& tag) { Play(GetSound(tag)); }
    /// A sound that is not in the table joins it, unless its tag is taken.
    void Play(const Ref<Sound>& keySound);
    static void PlayOneShot(const Ref<Sound>& sound) { Audio().PlayOneShot(sound->EventReference); }
    void Stop(const std::string& trackTag) { Stop(GetSound(trackTag)); }
    /// Stops music, or an effect's prepared instance; a one-shot runs on.
    void Stop(const Ref<Sound>& sound, StopMode stopMode = StopMode::Immediate);
    /// Runs on every scene change. The prepared instances can be started again afterwards.
    void StopAll();

    /// Both throw a MissingComponentError for a sound that is not registered.
    void TestSound(const Ref<Sound>& keySound) const;
    void TestSound(const std::string& trackTag) const;

    Ref<Sound> GetSound(const std::string& trackTag) const;
    SoundInstance GetEventInstance(const Ref<Sound>& sound) const {
        return GetSound(sound->tagClip)->EventInstance;
    }
    bool IsPlaying(const std::string& trackTag) const { return GetSound(trackTag)->audioSource->IsPlaying(); }

    /// What these make is stopped at every scene change.
    SoundInstance CreateEventInstance(const std::string& eventReference);
    SoundInstance CreateEventInstance(const Ref<Sound>& sound) {
        return CreateEventInstance(sound->EventReference);
    }
    Ref<SoundEmitter> InitializeEventEmitter(const std::string& eventReference);

    static void PauseAll() { Audio().PauseAll(true); }
    static void UnPauseAll() { Audio().PauseAll(false); }
    void PauseTheme(const std::string& trackTag) const { SetThemePaused(trackTag, true); }
    void UnPauseTheme(const std::string& trackTag) const { SetThemePaused(trackTag, false); }
    static void unMuteAll() { Audio().MuteAll(false); }
    static void ResumeAll() { unMuteAll(); }
    /// Stops all music.
    void ResetAll();

    int Order() const override { return -10; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(GetVca()); }
    void OnUpdate() override;

private:
    void Prepare(Sound& sound);
    bool IsRegistered(const Ref<Sound>& sound) const;
    void SetThemePaused(const std::string& trackTag, bool paused) const;
    Routine GetVca();

    std::map<std::string, Ref<Sound>> soundDictionary;
    Ref<AudioBus> sfx, Music;
    std::vector<SoundInstance> eventInstances;
    std::vector<Ref<SoundEmitter>> eventEmitters;
};

/// Stops the menu's music when its scene starts.
class StopAnnoyingSong : public Component {
public:
    DATA_FIELDS(StopAnnoyingSong, (Component))

protected:
    void OnFirstFrame() override { AudioManager::instance->Stop(AudioManager::menuMusicTag); }
};

}  // namespace Mossgrove
