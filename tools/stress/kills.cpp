#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>

#include "child.h"
#include "engine/net/descriptor.h"
#include "player.h"

namespace Stress {
namespace {

/// A kill at any moment of a level would nearly always fall between two saves, and prove little. So the fuse
/// burns by the writes to the save file, and the SIGKILL comes at the last, or some microseconds after it.
struct Fuse {
    static inline int writesLeft = 0;
    static inline long microseconds = 0;

    static void Light(Dice& dice, int mostWrites) {
        writesLeft = 1 + dice.Below(mostWrites);
        microseconds = dice.OneIn(2) ? 0 : dice.Below(300);
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        for (const char* call : {"pwrite", "pwrite64"})
            files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }

    static ssize_t Write(int file, const void* bytes, size_t count, off_t offset) {
        if (--writesLeft == 0) Kill();
        return pwrite(file, bytes, count, offset);
    }

    static void Kill() {
        if (microseconds == 0) raise(SIGKILL);
        sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
        const itimerspec delay{.it_value = {.tv_nsec = microseconds * 1000}};
        timer_t timer{};
        timer_create(CLOCK_MONOTONIC, &kill, &timer);
        timer_settime(timer, 0, &delay, nullptr);
    }
};

/// A launch that wins or buys, and quits if it lives that long. After each frame it tells `witness` of any
/// progress, which the player has then seen.
void PlayUntilKilled(const std::filesystem::path& folder, Dice dice, int witness) {
    constexpr int writesOfADeed = 16, writesOfALaunch = 60;
    const bool early = dice.OneIn(8);
    if (early) Fuse::Light(dice, writesOfALaunch);
    Player player(folder, dice.Seed());
    const bool buys = Player::CanAffordBooster() && !dice.OneIn(4);
    buys ? player.ChooseBooster() : player.PlayToWin();

    player.game.afterFrame = [witness, told = Progress::Now()]() mutable {
        if (const Progress now = Progress::Now(); now != std::exchange(told, now))
            Require(write(witness, &now, sizeof now) == sizeof now, "the witness is gone");
    };
    Doing(buys ? "a purchase" : "a win");
    if (!early) Fuse::Light(dice, writesOfADeed);
    buys ? player.Buy() : player.AwaitPayOut();
    RequireNoFault(player.game);
}

}  // namespace

void Kills(Run& run) {
    constexpr int launchesOfAnInstallation = 12, killedStatus = 128 + SIGKILL;
    int ends[2];
    Require(pipe2(ends, O_NONBLOCK) == 0, "cannot make a pipe");
    const Descriptor heard(ends[0]), told(ends[1]);

    // A launch that is killed cannot remove its temporary folders.
    const TempFolder litter;
    setenv("TMPDIR", litter.Path().c_str(), 1);

    std::optional<TempFolder> folder;
    Progress confirmed;
    for (int launch = 0, kills = 0; kills < run.size; ++launch) {
        Require(launch < 10 * (kills + 1), "the kills do not come");
        if (launch % launchesOfAnInstallation == 0) {
            folder.emplace();
            confirmed = {};
        }
        Doing("the way there");
        const int status =
            InChild([&, seed = run.dice.Seed()] { PlayUntilKilled(folder->Path(), Dice(seed), told.Get()); });
        const std::string deed = LastDoing();
        Doing(fmt::format("launch {}, {}", launch, deed));
        Require(status == killedStatus || status == EXIT_SUCCESS, "the game failed by itself");

        const Progress before = confirmed;
        while (read(heard.Get(), &confirmed, sizeof confirmed) > 0) continue;
        const Progress found = Progress::In(folder->Path());
        const bool whole = found == before || found.IsWinAfter(before) || found.IsPurchaseAfter(before);
        Require(whole, "half made: from {} to {}", before.ToString(), found.ToString());
        Require(confirmed == before || found == confirmed, "lost: {} became {}", confirmed.ToString(),
                found.ToString());

        if (status == killedStatus) {
            ++kills;
            ++run.tally[fmt::format("killed in {}, {}", deed,
                                    found == before      ? "not made"
                                    : found == confirmed ? "made and shown"
                                                         : "made but not yet shown")];
        }
        confirmed = found;
    }
}

}  // namespace Stress
