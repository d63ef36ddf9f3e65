/*
 * Damages the bytes of a healthy save file, opens the result as storage and saves new progress in
 * it. A second opening must find that progress. Whether older values survived is only counted, as
 * the damage may have taken them.
 */
#include <fstream>

#include "child.h"
#include "engine/storage/save_file.h"
#include "mutation.h"

namespace Stress {
namespace {

namespace fs = std::filesystem;

/// The bytes of a save file with enough in it to fill several pages.
std::string HealthyFile() {
    const TempFolder folder;
    const fs::path path = folder.Path() / "saves.db";
    std::vector<SaveFile::Change> changes(60);
    // Value i has i * i characters, from none to 3481, and the keys go to tables 0 and 1 by turns.
    // Together that is 70,210 characters, more than 17 pages of 4096 bytes.
    for (size_t i = 0; i < changes.size(); ++i)
        changes[i] = {i % 2, fmt::format("key {}", i), std::string(i * i, '7')};
    SaveFile(path).Write(changes);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

/// As a disk does it: in place, and at times by cutting the file short.
std::string Damage(std::string bytes, Dice& dice) {
    constexpr size_t page = 4096, pageHeader = 128;
    for (int changes = 1 + dice.Below(4); changes > 0; --changes) {
        const size_t start = dice.Below(bytes.size() / page) * page;
        if (dice.OneIn(10))
            bytes.replace(start, page, page, '\0');
        else
            bytes[start + dice.Below(dice.OneIn(2) ? pageHeader : page)] = static_cast<char>(dice.Below(256));
    }
    // The cut comes last, because the changes above need whole pages to land in.
    if (dice.OneIn(10)) bytes.resize(dice.Below(bytes.size()));
    return bytes;
}

}  // namespace

void FuzzSaveFile(Run& run) {
    const std::string healthy = HealthyFile();
    for (int i = 0; i < run.size; ++i) {
        Doing(fmt::format("file {}", i));
        const TempFolder folder;
        const fs::path path = folder.Path() / "saves.db";
        // The stream is a temporary, so the file is written and closed before the storage opens
        // it.
        std::ofstream(path, std::ios::binary) << Damage(healthy, run.dice);
        std::string said;
        const Log::Destination log(
            {}, [&](Log::Level, std::string_view line) { said += fmt::format("\n  {}", line); });

        // Longer than a page, so one value cannot fit in a single page.
        const std::string progress(5000, '8');
        {
            const SaveStorage storage(path);
            Prefs().Save("key 0", progress);
            SaveGame().Save("new key", progress);
        }
        // The first storage has ended with its block, so these values are read from the file.
        const SaveStorage storage(path);
        Require(Prefs().GetString("key 0") == progress && SaveGame().GetString("new key") == progress,
                "progress made after the damage was not kept{}", said);
        // This key is in the healthy file and is not saved again above, so finding it means that
        // older data was read.
        ++run.tally[SaveGame().HasKey("key 1") ? "earlier progress read" : "started afresh"];
    }
}

}  // namespace Stress
