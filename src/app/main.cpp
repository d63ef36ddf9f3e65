/*
 * Takes the program from its command line to its exit status. Play settles the data folder first,
 * then claims it, and only the first instance goes on to open a window and build the app. Links
 * reach the game by two ways: this launch's own before the loop starts, those of later launches
 * through the poll. Errors travel as exceptions up to main, which prints them and picks the
 * status.
 */
#include <random>

#include "app/game_setup.h"
#include "app/launch_options.h"
#include "engine/net/credential_store.h"
#include "engine/system/browser.h"
#include "engine/system/single_instance.h"
#include "engine/system/window.h"
#include "services/game.h"

namespace {

using namespace Mossgrove;

constexpr Color forestShade{0.05f, 0.14f, 0.11f, 1};
// Differs from EXIT_FAILURE, so a script can tell a bad command line from a game that failed.
constexpr int usageStatus = 2;
constexpr const char* usage = R"(Usage: verdan-blocks [OPTION]... [LINK]
Swipe, merge and bring the rainforest back.

  --scene N        start in scene N, not at the splash
  --seed N         play the same game every time
  --data-dir DIR   keep the saves and the log in DIR
                   (default: $XDG_DATA_HOME/verdan-blocks or ~/.local/share/verdan-blocks)
  --platform FILE  read the Vexlo settings from FILE (default: platform.yaml in the data folder)
  --help           show this text

LINK is a verdanblocks:// address from the sign-in page. It goes to the game that is running.
)";

Surroundings SurroundingsFor(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& platformFile) {
    return {
        .dataFolder = dataFolder,
        .platformFile = platformFile.empty() ? dataFolder / "platform.yaml" : platformFile,
        .openUrl = OpenInBrowser,
        .credentials = std::make_shared<KeyringCredentialStore>(dataFolder.string()),
    };
}

void Play(const LaunchOptions& options) {
    const auto chosenFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    // DefaultDataFolder gives an empty path when neither variable is usable, so this stops the
    // launch before anything is claimed.
    if (chosenFolder.empty()) throw std::runtime_error("there is no home folder to save in; use --data-dir");
    // The folder's name is also its profile in the keyring, so every spelling of it has to give the same.
    const auto dataFolder = (weakly_canonical(absolute(chosenFolder)) / "").parent_path();

    // The poll below refers to this claim, so it has to outlive the subscription. Locals are
    // destroyed in reverse order, which puts `launcher` before it.
    SingleInstance claim(dataFolder, options.link);
    if (!claim.IsFirst()) {
        if (options.link.empty()) fmt::print("Verdan Blocks is running already.\n");
        return;
    }

    Window window("Verdan Blocks", forestShade);
    AppConfig config{
        .surroundings = SurroundingsFor(dataFolder, options.platformFile),
        .seed = options.seed ? *options.seed : std::random_device()(),
        .useSoundDevice = true,
        .firstScene = options.scene,
    };
    // Has to come before the App is built, since it is what adds the types and hooks to the
    // config.
    ConfigureGame(config);
    App app(config);
    // Passing the logged number to --seed plays the same game again.
    Log::Info("Seed {}", config.seed);

    const Tracked launcher;
    System().onPoll.Subscribe(launcher, [&] {
        // An empty link, from a plain second launch, only brings the window forward.
        if (const auto link = claim.Poll()) System().ReceiveLink(*link);
    });
    if (!options.link.empty()) System().ReceiveLink(options.link);
    window.Run(app, "icons/app");
}

}  // namespace

int main(int argc, char** argv) {
    // UsageError is also a std::exception, so its handler has to stand first; otherwise a bad
    // command line would end with the general status and no usage text.
    try {
        const auto options = LaunchOptions::Parse({argv + 1, argv + argc});
        if (options.help)
            fmt::print("{}", usage);
        else
            Play(options);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        fmt::print(stderr, "verdan-blocks: {}\n\n{}", error.what(), usage);
        return usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "verdan-blocks: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
