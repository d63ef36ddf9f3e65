/*
 * Registers sounds under their tags when the manager is created, prepares a way to play each, and
 * routes later requests by sound type. Effects play as one-shots and also own a prepared instance,
 * while music plays through an emitter on this object. What the two creating methods make is also
 * kept in lists, which StopAll walks at each scene change. The volume reaches the buses only after
 * GetVca has found them, shortly after the first frame.
 */
#include "services/audio/audio_manager.h"

#include "services/scenes/scene_transition_manager.h"

namespace Mossgrove {
namespace {

constexpr const char* unregisteredSound = "Sound reference is null";

std::string UnknownTag(const std::string& tag) { return "Sound with " + tag + " not found"; }

}  // namespace

void AudioManager::OnCreate() {
    // A second manager removes itself before it loads banks or subscribes, so the first one keeps
    // its table and its playing sounds.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    SceneTransitionManager::OnSceneChanged.Subscribe(this, [this] { StopAll(); });

    // Banks come first because Prepare makes instances and emitters from events that live in them.
    for (const std::string& bank : banksToLoad) Audio().LoadBank(bank);
    for (const Ref<Sound>& sound : sounds) {
        Prepare(*sound);
        // An untagged sound is prepared but stays out of the table. For a taken tag, emplace keeps
        // the old entry and returns false, so listing the same sound twice throws too.
        if (!sound->tagClip.empty() && !soundDictionary.emplace(sound->tagClip, sound).second)
            throw std::invalid_argument(fmt::format("two sounds have the tag \"{}\"", sound->tagClip));
    }
    Log::Info("Master Banks {}", Audio().HasBanks() ? "True" : "False");
}

void AudioManager::Prepare(Sound& sound) {
    if (sound.soundType == SoundType::SFX) {
        sound.EventInstance = CreateEventInstance(sound.EventReference);
        return;
    }
    sound.audioSource = InitializeEventEmitter(sound.EventReference);
    sound.audioSource->playTrigger = sound.StartCond;
    sound.audioSource->stopTrigger = sound.StopCond;
    sound.audioSource->triggerOnce = sound.playOnce;
    // The emitter was enabled before it knew its triggers.
    if (sound.StartCond == EmitterTrigger::ObjectEnable) sound.audioSource->Play();
}

// Until both waits are over the two buses are empty, which is why OnUpdate tests them before
// setting a volume.
Routine AudioManager::GetVca() {
    co_await NextFrame();
    co_await RealSeconds(1);
    sfx = Audio().GetBus("vca:/sfx");
    Music = Audio().GetBus("vca:/music");
    Log::Info("vcas set {}", sfx ? sfx->path : "");
}

void AudioManager::OnUpdate() {
    if (sfx) sfx->volume = volume;
    if (Music) Music->volume = volume;
}

void AudioManager::Play(const Ref<Sound>& keySound) {
    // Here emplace both looks up and registers: it returns the existing entry if the tag is taken,
    // or else the new one. If "click" already belongs to sound A, playing a different sound B
    // tagged "click" logs the error and leaves A in place.
    if (!keySound || soundDictionary.emplace(keySound->tagClip, keySound).first->second != keySound) {
        Log::Error("{}", unregisteredSound);
    } else if (keySound->soundType == SoundType::SFX) {
        PlayOneShot(keySound);
    } else {
        // Music that joined the table just now, and was not in the list at creation, has no
        // emitter yet.
        if (!keySound->audioSource) Prepare(*keySound);
        keySound->PlayEvent(keySound->audioSource);
    }
}

void AudioManager::Stop(const Ref<Sound>& sound, StopMode stopMode) {
    if (!sound || !soundDictionary.contains(sound->tagClip)) {
        Log::Error("Sound {} is null", sound ? sound->tagClip : "");
        return;
    }
    // The tag decides what stops: a different object with the same tag stops the registered sound.
    // The stop mode matters for effects only.
    Sound& registered = *GetSound(sound->tagClip);
    if (registered.soundType == SoundType::Music)
        registered.StopEvent(registered.audioSource);
    else
        Log::Info("{}", registered.EventInstance.Stop(stopMode) ? "OK" : "invalid instance");
}

void AudioManager::StopAll() {
    for (const SoundInstance& effect : eventInstances) {
        Log::Info("{}", effect.EventName());
        effect.Release();
    }
    for (const Ref<SoundEmitter>& emitter : eventEmitters) {
        Log::Info("{}", emitter->event);
        emitter->Stop();
    }
}

void AudioManager::ResetAll() {
    // Effects pass through unharmed, since Prepare gives them no emitter and StopEvent skips an
    // empty one.
    for (const auto& [tag, sound] : soundDictionary) sound->ResetValuesToDefault();
}

bool AudioManager::IsRegistered(const Ref<Sound>& sound) const {
    // The order matters: the null test guards the tag, and the lookup guards GetSound, which
    // throws for an unknown tag.
    return sound && soundDictionary.contains(sound->tagClip) && GetSound(sound->tagClip) == sound;
}

void AudioManager::TestSound(const Ref<Sound>& keySound) const {
    if (!IsRegistered(keySound)) throw MissingComponentError(unregisteredSound);
}

void AudioManager::TestSound(const std::string& trackTag) const {
    if (!soundDictionary.contains(trackTag)) throw MissingComponentError(UnknownTag(trackTag));
}

Ref<Sound> AudioManager::GetSound(const std::string& trackTag) const {
    const auto entry = soundDictionary.find(trackTag);
    if (entry == soundDictionary.end()) throw std::out_of_range(UnknownTag(trackTag));
    return entry->second;
}

SoundInstance AudioManager::CreateEventInstance(const std::string& eventReference) {
    return eventInstances.emplace_back(Audio().CreateInstance(eventReference));
}

Ref<SoundEmitter> AudioManager::InitializeEventEmitter(const std::string& eventReference) {
    return eventEmitters.emplace_back(
        Object().Add<SoundEmitter>([&](SoundEmitter& emitter) { emitter.event = eventReference; }));
}

void AudioManager::SetThemePaused(const std::string& trackTag, bool paused) const {
    // The tag must belong to prepared music, as Prepare gives an emitter to nothing else.
    GetSound(trackTag)->audioSource->Instance().SetPaused(paused);
}

}  // namespace Mossgrove
