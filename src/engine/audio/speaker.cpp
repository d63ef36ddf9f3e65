/*
 * Plays sounds through SDL_mixer, effects on 24 channels and music on its own stream. Play hands
 * out a rising ticket, and the later calls find the channel or the music by it. A ticket goes
 * stale when its channel or the music is given to another sound, so an old holder cannot disturb
 * the new one.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int sampleRate = 44100, bufferSamples = 1024, channelCount = 24, fadeMilliseconds = 400;

// SDL_mixer takes whole numbers up to 128, so 0.5 becomes 64, and anything above 1 is held at 128.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

struct Speaker::Loaded {
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    Handle<Mix_Music, Mix_FreeMusic> music;
};

std::unique_ptr<Speaker> Speaker::Open(const std::filesystem::path& soundFolder) {
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialised && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0)
        return std::make_unique<Speaker>(soundFolder);
    Log::Warning("There is no sound device ({}); playing silently", SDL_GetError());
    // Undoes the initialisation above when only opening the mixer failed; otherwise the destructor
    // does it.
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Speaker::Speaker(std::filesystem::path soundFolder)
    : soundFolder(std::move(soundFolder)), loaded(std::make_unique<Loaded>()) {
    Mix_AllocateChannels(channelCount);
}

Speaker::~Speaker() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The chunks and the music must be freed while the mixer is still open.
    loaded.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Ticket Speaker::Play(const std::string& name, bool loop, float volume) {
    if (!loaded->effects.contains(name)) {
        if (const auto music = soundFolder / (name + ".ogg"); std::filesystem::exists(music))
            return PlayMusic(music, loop, volume);
        // A failed load leaves an empty handle under the name, so later calls return 0 without
        // trying the file or logging again.
        loaded->effects[name].reset(Mix_LoadWAV((soundFolder / (name + ".wav")).c_str()));
        if (!loaded->effects[name]) Log::Error("The sound \"{}\" cannot be played: {}", name, Mix_GetError());
    }
    // Gives -1 when all channels are busy, and the new sound is then dropped rather than cutting
    // off another.
    const int channel = Mix_GroupAvailable(-1);
    if (!loaded->effects[name] || channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, loaded->effects[name].get(), loop ? -1 : 0);
    return channels[channel] = ++lastTicket;
}

Speaker::Ticket Speaker::PlayMusic(const std::filesystem::path& file, bool loop, float volume) {
    // Otherwise the mixer would hold up the frame until the last piece has faded.
    Mix_HaltMusic();
    loaded->music.reset(Mix_LoadMUS(file.c_str()));
    Mix_VolumeMusic(MixerVolume(volume));
    // Music counts plays, so 1 is once through, while Mix_PlayChannel counts repeats and takes 0
    // for that. In both, -1 loops without end.
    if (loaded->music && Mix_PlayMusic(loaded->music.get(), loop ? -1 : 1) == 0)
        return musicTicket = ++lastTicket;
    Log::Error("The music \"{}\" cannot be played: {}", file.stem().string(), Mix_GetError());
    return 0;
}

int Speaker::ChannelOf(Ticket ticket) const {
    for (const auto& [channel, playing] : channels)
        if (playing == ticket) return channel;
    return -1;
}

bool Speaker::IsPlaying(Ticket ticket) const {
    // Before any music has played musicTicket is 0 too, so without the first test the empty ticket
    // would match it.
    if (ticket != 0 && ticket == musicTicket) return Mix_PlayingMusic() != 0;
    return ChannelOf(ticket) >= 0 && Mix_Playing(ChannelOf(ticket)) != 0;
}

void Speaker::Adjust(Ticket ticket, float volume, bool paused) {
    // Besides skipping stale tickets, this keeps ChannelOf from giving -1 below, which SDL_mixer
    // takes to mean every channel.
    if (!IsPlaying(ticket)) return;
    if (ticket == musicTicket) {
        Mix_VolumeMusic(MixerVolume(volume));
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    } else {
        Mix_Volume(ChannelOf(ticket), MixerVolume(volume));
        (paused ? Mix_Pause : Mix_Resume)(ChannelOf(ticket));
    }
}

void Speaker::Stop(Ticket ticket, bool fadeOut) {
    // The same guard as in Adjust: halting channel -1 would silence all effects.
    if (!IsPlaying(ticket)) return;
    if (ticket == musicTicket)
        fadeOut ? Mix_FadeOutMusic(fadeMilliseconds) : Mix_HaltMusic();
    else
        fadeOut ? Mix_FadeOutChannel(ChannelOf(ticket), fadeMilliseconds)
                : Mix_HaltChannel(ChannelOf(ticket));
}

}  // namespace Engine
