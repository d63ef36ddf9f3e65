/*
 * Turns the words of a command line into options in one pass from left to right, and derives the
 * default data folder from the environment. The first word that cannot be used ends the pass with
 * a UsageError. A repeated flag overwrites its earlier value, but a second link is refused.
 */
#include "app/launch_options.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace Mossgrove {
namespace {

template <class T>
T WholeNumber(std::string_view flag, std::string_view word) {
    T number = 0;
    // Reading stops at the first character that does not fit, so "12x" is caught by `end`, and a
    // number too large for T by `error`. An int would accept "-5", hence the separate test for the
    // sign.
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || word.starts_with('-'))
        throw UsageError(fmt::format("{} takes a whole number from 0 up, not \"{}\"", flag, word));
    return number;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<const char* const> arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // Moves the loop's own index on, so the value is not read again as a flag. A flag in last
        // place throws before anything past the end is read.
        const auto value = [&]() -> std::string_view {
            ++i;
            if (i == arguments.size() || !*arguments[i])
                throw UsageError(fmt::format("{} needs a value", word));
            return arguments[i];
        };
        if (word == "--help" || word == "-h")
            options.help = true;
        else if (word == "--scene")
            options.scene = WholeNumber<int>(word, value());
        else if (word == "--seed")
            options.seed = WholeNumber<uint64_t>(word, value());
        else if (word == "--data-dir")
            options.dataFolder = value();
        else if (word == "--platform")
            options.platformFile = value();
        else if (!word.starts_with('-') && word.find("://") != word.npos && options.link.empty())
            options.link = word;
        else  // A link's query may hold a token, which is not for the terminal.
            throw UsageError(fmt::format("unknown argument \"{}\"", word.substr(0, word.find('?'))));
    }
    return options;
}

std::filesystem::path DefaultDataFolder() {
    namespace fs = std::filesystem;
    constexpr const char* name = "verdan-blocks";
    // A relative or empty XDG_DATA_HOME is passed over, so the folder does not depend on the
    // working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    return {};
}

}  // namespace Mossgrove
