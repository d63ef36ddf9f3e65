#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Engine {

/// The sound device. Effects (.wav) play side by side from memory; music (.ogg) is streamed, one piece at a
/// time.
class Speaker {
public:
    /// Names one playing of a sound; 0 is none.
    using Ticket = int64_t;

    /// Null when there is no sound device.
    static std::unique_ptr<Speaker> Open(const std::filesystem::path& soundFolder);
    explicit Speaker(std::filesystem::path soundFolder);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    Ticket Play(const std::string& name, bool loop, float volume);
    bool IsPlaying(Ticket ticket) const;
    void Adjust(Ticket ticket, float volume, bool paused);
    void Stop(Ticket ticket, bool fadeOut);

private:
    struct Loaded;

    Ticket PlayMusic(const std::filesystem::path& file, bool loop, float volume);
    int ChannelOf(Ticket ticket) const;

    std::filesystem::path soundFolder;
    std::unique_ptr<Loaded> loaded;
    std::map<int, Ticket> channels;
    Ticket musicTicket = 0, lastTicket = 0;
};

}  // namespace Engine
