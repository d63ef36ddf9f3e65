/*
 * Drives the game from text: the command line becomes a GameDriver, and each line of standard
 * input goes through Playtest::Run, whose answer is printed as JSON. Answers go to standard output
 * and errors to standard error, so a program at the other end can parse the first without meeting
 * the second. Exceptions that reach main become exit statuses.
 */
#include <iostream>

#include "app/launch_options.h"
#include "support/playtest.h"

namespace {

using namespace Testing;

constexpr int usageStatus = 2;
constexpr const char* usage = R"(Usage: playtest [--seed N] [--scene N] [--data-dir DIR] [--platform FILE]
Runs the game without a window. Reads one command a line, and answers each with the state as a line of JSON.
Without --data-dir it starts as a new installation. Points are on the 1080 x 1920 canvas, from the top left.

  wait S                     run S seconds
  open N                     change to scene N and run until the curtain is open
  level N | level dino       start that reserve's level and run until the board waits for a swipe
  tap NAME | tap X Y         tap a button, or a point
  drag X1 Y1 X2 Y2           drag a finger
  pinch X Y FROM TO          move two fingers round a point, from one distance apart to another
  type TEXT                  type into the text field; \n is Return and \b is Backspace
  cell X Y                   tap a cell of the board
  swipe up|down|left|right   swipe, and run until the move is over
  dismiss                    tap through any dialog
  auto N | auto N random     let a bot make up to N moves
  link ADDRESS               deliver a deep link
  relaunch                   quit and start again on the same saves
  shot FILE                  write the screen as a 540 x 960 PNG
)";

void Play(const Mossgrove::LaunchOptions& options) {
    // Without a seed on the command line it is 1 and not a random one, so each run starts alike.
    GameDriver game({.scene = options.scene,
                     .seed = options.seed.value_or(1),
                     .dataFolder = options.dataFolder,
                     .platformFile = options.platformFile});
    // Errors from the construction are already in the list, so they are printed before echoErrors
    // is turned on.
    for (const std::string& error : game.errors) std::cerr << error << '\n';
    game.echoErrors = true;

    Playtest playtest(game);
    for (std::string line; std::getline(std::cin, line);) {
        // With the default handler, dump throws on text that is not UTF-8, and one bad name would
        // end the session.
        const auto keepBadText = Playtest::Json::error_handler_t::replace;
        // An indent of -1 keeps the JSON on one line. The flush lets a program on a pipe read this
        // answer before it sends the next command.
        std::cout << playtest.Run(line).dump(-1, ' ', false, keepBadText) << '\n' << std::flush;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = Mossgrove::LaunchOptions::Parse({argv + 1, argv + argc});
        // This comes before the test for help, so a link is refused even when help is asked for
        // too.
        if (!options.link.empty()) throw Mossgrove::UsageError("deliver a link with the command \"link\"");
        if (options.help)
            std::cout << usage;
        else
            Play(options);
        return EXIT_SUCCESS;
    } catch (const Mossgrove::UsageError& error) {
        std::cerr << "playtest: " << error.what() << "\n\n" << usage;
        return usageStatus;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
