/*
 * Runs one stress command, chosen by name, in a child and turns the outcome into an exit status.
 * The arguments are checked against the table of commands before anything starts; the child then
 * builds the Run, carries the command out and prints its tally. On failure the parent prints the
 * command, size and seed, so that the same run can be started again, and what LastDoing gives.
 */
#include "child.h"
#include "platform/client/utils/convert.h"
#include "stress.h"

namespace {

using namespace Stress;

// Kept apart from EXIT_FAILURE, so that a caller can tell a mistyped command from a finding.
constexpr int usageStatus = 2;

struct Command {
    std::string_view name, description;
    void (*carryOut)(Run&);
};

// The usage text and the lookup in main both read this table, so a new command needs a row here
// and nothing else in this file.
constexpr Command commands[] = {
    {"fuzz-messages", "give SIZE mutated inputs to the platform client's readers", FuzzMessages},
    {"fuzz-sign-in", "sign in SIZE times against a platform that garbles what it says", FuzzSignIn},
    {"fuzz-save-file", "open SIZE save files whose bytes are damaged, and save to them", FuzzSaveFile},
    {"fuzz-saved-values", "play SIZE launches on saves whose values are mutated", FuzzSavedValues},
    {"bad-disk", "win and shop on a full disk and in a read-only folder, SIZE times over", BadDisk},
    {"kills", "kill the game SIZE times as it saves a win or a purchase", Kills},
    {"monkey", "tap, drag, pinch and pause through every scene for SIZE frames", MonkeyTour},
};

int ShowUsage() {
    fmt::print(
        stderr,
        "Usage: stress COMMAND SIZE [SEED]\nTries to break the game, and stops at the first finding.\n\n");
    for (const Command& command : commands)
        fmt::print(stderr, "  {:<18} {}\n", command.name, command.description);
    return usageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    using VexloUtils::Convert::ParseInt32;
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.size() != 2 && words.size() != 3) return ShowUsage();
    const auto* command = std::ranges::find(commands, words[0], &Command::name);
    const auto size = ParseInt32(words[1]), seed = words.size() == 3 ? ParseInt32(words[2]) : 1;
    if (command == std::end(commands) || !size || *size < 1 || !seed) return ShowUsage();

    // The Run lives inside the lambda, so its tally has to be printed there; a command that throws
    // skips the printing.
    const int status = InChild([&] {
        Run run{*size, Dice(static_cast<uint64_t>(*seed))};
        command->carryOut(run);
        for (const auto& [what, count] : run.tally) fmt::print("{:>10} {}\n", count, what);
    });
    if (status == EXIT_SUCCESS) return EXIT_SUCCESS;
    fmt::print(stderr, "stress: {} {} {} failed at {}\n", command->name, *size, *seed, LastDoing());
    return EXIT_FAILURE;
}
