/*
 * Keeps the books on which audio events are playing, and passes the work to a speaker if there is
 * one. Banks supply the events and their buses; CreateInstance copies an event's entry into a
 * voice, which the handles share. Start puts the voice in the playing list, and Update, called
 * each frame, adjusts volumes and pauses and drops the voices that have ended.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/data/content.h"

namespace Engine {
namespace {

/// How long a sound that does not loop counts as playing when there is no device to play it.
constexpr float silentSeconds = 1;

}  // namespace

struct Voice {
    std::string event;
    AudioBank::Entry entry;
    Speaker::Ticket ticket = 0;
    float played = 0;
    bool playing = false, paused = false;
};

void SoundInstance::Start() const {
    if (voice) Audio().Start(voice);
}

bool SoundInstance::Stop(StopMode mode) const {
    if (voice) Audio().Stop(*voice, mode);
    return IsValid();
}

void SoundInstance::SetPaused(bool paused) const {
    if (voice) voice->paused = paused;
}

bool SoundInstance::IsPlaying() const { return voice && voice->playing; }
bool SoundInstance::IsPaused() const { return voice && voice->paused; }
std::string SoundInstance::EventName() const { return voice ? voice->event : ""; }

AudioMixer::AudioMixer(bool useDevice)
    : speaker(useDevice ? Speaker::Open(Content().Folder() / "sound") : nullptr) {}
AudioMixer::~AudioMixer() = default;

void AudioMixer::LoadBank(const std::string& name) {
    for (const auto& [event, entry] : Assets().Load<AudioBank>("sound/" + name)->events) {
        events[event] = entry;
        // Only the path is written, so a bus that is already known keeps the volume it was set to.
        buses[entry.bus].path = entry.bus;
    }
}

SoundInstance AudioMixer::CreateInstance(const std::string& event) {
    if (!events.contains(event)) throw std::out_of_range(fmt::format("no audio event \"{}\"", event));
    return SoundInstance(std::make_shared<Voice>(Voice{event, events.at(event)}));
}

Ref<AudioBus> AudioMixer::GetBus(const std::string& path) {
    // A std::map never moves its elements, so loading more banks leaves the buses already handed
    // out in place.
    return buses.contains(path) ? &buses.at(path) : nullptr;
}

int AudioMixer::PlayingCount(const std::string& event) const {
    // A stopped voice stays in the list until the next Update, so being listed is not enough.
    return static_cast<int>(std::ranges::count_if(
        playing, [&](const auto& voice) { return voice->playing && voice->event == event; }));
}

void AudioMixer::Start(const std::shared_ptr<Voice>& voice) {
    // Silences the previous playing, whose ticket is about to be replaced, and clears the pause.
    Stop(*voice, StopMode::Immediate);
    voice->playing = true;
    voice->played = 0;
    if (speaker) voice->ticket = speaker->Play(voice->event, voice->entry.loop, VolumeOf(*voice));
    // A voice stopped and started again before Update is still listed, and a second entry would
    // make its time run double.
    if (std::ranges::count(playing, voice) == 0) playing.push_back(voice);
    onStarted.Raise(voice->event);
}

void AudioMixer::Stop(Voice& voice, StopMode mode) {
    // A paused sound would never get to the end of its fade.
    if (speaker) speaker->Stop(voice.ticket, mode == StopMode::AllowFadeOut && !voice.paused && !allPaused);
    voice.playing = voice.paused = false;
}

float AudioMixer::VolumeOf(const Voice& voice) const {
    // An event at 0.8 on a bus at 0.5 plays at 0.4. The lookup cannot fail, as LoadBank makes a
    // bus for each entry.
    return allMuted ? 0 : voice.entry.volume * buses.at(voice.entry.bus).volume;
}

void AudioMixer::Update() {
    for (const auto& voice : playing) {
        if (!voice->playing) continue;
        const bool paused = voice->paused || allPaused;
        if (!paused) voice->played += Time().RealDelta();
        if (speaker) speaker->Adjust(voice->ticket, VolumeOf(*voice), paused);
        // In silence a loop plays until it is stopped, and other sounds until they have run for
        // silentSeconds without counting pauses.
        voice->playing =
            speaker ? speaker->IsPlaying(voice->ticket) : voice->entry.loop || voice->played < silentSeconds;
    }
    std::erase_if(playing, [](const auto& voice) { return !voice->playing; });
}

}  // namespace Engine
