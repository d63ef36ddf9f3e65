#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Mossgrove {

/// A command line that makes no sense.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a command line asks for.
struct LaunchOptions {
    int scene = 0;
    std::optional<uint64_t> seed;
    std::filesystem::path dataFolder, platformFile;  ///< empty when not given
    std::string link;
    bool help = false;

    /// Takes the words after the program's name; throws a UsageError.
    static LaunchOptions Parse(std::span<const char* const> arguments);
};

/// The game's folder in the user's XDG data home; empty for a user who has no home.
std::filesystem::path DefaultDataFolder();

}  // namespace Mossgrove
