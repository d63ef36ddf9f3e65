/*
 * Checks that a game that cannot write its saves logs the expected error and nothing else, and
 * that the right progress is on the disk afterwards. The trouble is a scope guard: its constructor
 * stops writing and its destructor allows it again. LaunchIn takes either guard as its template
 * argument, while FillDuringPlay puts a FullDisk round a single win. Progress::Now() is what the
 * running game holds, and Progress::In() what a folder holds.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "child.h"
#include "player.h"

namespace Stress {
namespace {

namespace fs = std::filesystem;

/// While it lasts, this process can write no byte to any file.
class FullDisk {
public:
    static constexpr const char *name = "full disk", *errorLine = "Not enough space storage";

    explicit FullDisk(const fs::path& /*folder*/) {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. A process without privileges cannot raise a lowered hard
        // limit, so the destructor could not undo that.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

/// While it lasts, the folder and its files may only be read, even by root.
class ReadOnlyFolder {
public:
    static constexpr const char *name = "read-only folder",
                                *errorLine = "You do not have permission in this folder";

    explicit ReadOnlyFolder(fs::path path) : folder(std::move(path)) { AllowWriting(false); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { AllowWriting(true); }

private:
    void AllowWriting(bool allowed) const {
        const auto change = allowed ? fs::perm_options::add : fs::perm_options::remove;
        // The folder's own bit stops files from being created or removed in it, and the files'
        // bits stop changes to their contents. Changing a mode takes ownership and not write
        // permission, so the order does no harm.
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& file : fs::directory_iterator(folder))
            fs::permissions(file, fs::perms::owner_write, change);

        // Root passes over permission bits by means of CAP_DAC_OVERRIDE, so that has to go too.
        // The 0 stands for the calling thread; threads that already run keep their own
        // capabilities.
        __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &self, powers);
        // The permitted set is left alone, which is what lets the destructor raise the bit again.
        // For an ordinary user that set is usually empty, and the result is 0 either way.
        powers[0].effective = powers[0].permitted & ~(allowed ? 0U : 1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &self, powers);
    }

    fs::path folder;
};

/// A data folder as an earlier launch left it.
struct Installation {
    std::string name;
    TempFolder folder;
    Progress progress;
};

// The same line may be logged many times, but at least once, and no other line with it.
void RequireOnlyError(const GameDriver& game, std::string_view expected) {
    Require(!game.errors.empty(), "\"{}\" was not logged", expected);
    for (const std::string& line : game.errors) Require(line == expected, "it logged \"{}\"", line);
}

/// The trouble is there at the launch, and goes away either before the game is quit or after.
template <class Trouble>
void LaunchIn(const Installation& earlier, Run& run) {
    const bool mends = run.dice.OneIn(2);
    const std::string story = fmt::format("{}, {}", Trouble::name, earlier.name);
    Doing(story);
    // The launch gets a copy, so the earlier folder stays as it was for the next rounds.
    const TempFolder folder;
    fs::copy(earlier.folder.Path(), folder.Path());

    // An optional, so that the trouble can end before its scope does. It is declared after the
    // folder, so that when a Require throws, writing is allowed again before the folder goes.
    std::optional<Trouble> trouble(std::in_place, folder.Path());
    Player player(folder.Path(), run.dice.Seed());
    Require(Progress::Now() == earlier.progress, "{} was read as {}", earlier.progress.ToString(),
            Progress::Now().ToString());
    do player.Win();
    while (!Player::CanAffordBooster());
    player.Purchase();
    RequireOnlyError(player.game, Trouble::errorLine);

    // If the trouble ends first, quitting must still save all that was won and bought. If not, the
    // folder must hold exactly what it held before the launch.
    const Progress expected = mends ? Progress::Now() : earlier.progress;
    if (mends) trouble.reset();
    player.game.Quit();
    // Does nothing if the trouble has gone already.
    trouble.reset();
    const Progress found = Progress::In(folder.Path());
    Require(found == expected, "{} should have been kept, not {}", expected.ToString(), found.ToString());
    ++run.tally[story];
}

/// The disk fills while the save file is open, and has room again before the next purchase.
void FillDuringPlay(Run& run) {
    constexpr const char* story = "full disk, in the middle of a launch";
    Doing(story);
    const TempFolder folder, afterCrash;
    Player player(folder.Path(), run.dice.Seed());
    player.Win();
    {
        const FullDisk trouble(folder.Path());
        player.Win();
    }
    player.Purchase();
    RequireOnlyError(player.game, FullDisk::errorLine);

    const Progress expected = Progress::Now();
    // Copied before the quit, so that only the purchase's own save can have made up for the lost
    // win, and not a save made on quitting.
    fs::copy(folder.Path(), afterCrash.Path());
    player.game.Quit();
    Require(Progress::In(afterCrash.Path()) == expected,
            "the next save did not make up for the one that failed");
    ++run.tally[story];
}

}  // namespace

void BadDisk(Run& run) {
    Installation fresh{"first launch"}, quit{"after a quit"}, crashed{"after a crash"};
    {
        Doing("earning some progress");
        Player player(quit.folder.Path(), run.dice.Seed());
        player.Win();
        // Both installations share this progress. They differ in that one folder is copied while
        // the player still runs, and the other is left to the end of the block.
        quit.progress = crashed.progress = Progress::Now();
        // The win is still in SQLite's write-ahead log.
        fs::copy(quit.folder.Path(), crashed.folder.Path());
    }
    // Each round makes seven launches: three installations with two troubles each, and one that
    // fills in the middle.
    for (int round = 0; round < run.size; ++round) {
        for (const Installation* earlier : {&fresh, &quit, &crashed}) {
            LaunchIn<FullDisk>(*earlier, run);
            LaunchIn<ReadOnlyFolder>(*earlier, run);
        }
        FillDuringPlay(run);
    }
}

}  // namespace Stress
