/*
 * Picks the parts to measure by name, runs them, and prints the head of the table that their rows
 * go into. An unknown name shows the usage, and a fault or an exception gives a failure status.
 */
#include "measuring.h"

using namespace Benchmark;

namespace {

constexpr int usageStatus = 2;
constexpr const char* usage = R"(Usage: benchmark [board | tour | levels | window]...
Measures those parts of the game, or all, and prints the table of docs/performance.md.
)";

// They run in this order, however they are asked for. levels reports the peak memory of the whole
// process, so the parts run before it count in that figure.
constexpr std::pair<std::string_view, void (*)()> parts[] = {{"board", MeasureBoardFrame},
                                                             {"tour", MeasureTour},
                                                             {"levels", MeasureLongRun},
                                                             {"window", MeasureRealWindow}};

}  // namespace

int main(int argc, char** argv) {
    std::set<std::string_view> asked(argv + 1, argv + argc);
    std::vector<void (*)()> chosen;
    // erase both finds a name and crosses it off, so what is left in the set is unknown. "tour
    // foo" leaves foo, and nothing is measured.
    for (const auto& [name, measure] : parts)
        if (argc == 1 || asked.erase(name) > 0) chosen.push_back(measure);
    if (!asked.empty()) {
        fmt::print(stderr, "{}", usage);
        return usageStatus;
    }
    try {
        Report("figure", "measured (processor time)", "target");
        Report("---", "---", "---");
        for (const auto measure : chosen) measure();
        if (FaultCount() > 0) throw std::runtime_error("the game had faults, so the figures mean little");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "benchmark: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
