/*
 * Plays 200 levels without waiting for real time, and reports the speed, the memory along the way
 * and the peak. The hook after each frame paints one frame in a thousand and adds up that time, so
 * that the speed can leave it out. Resident memory is noted after each level and compared over
 * four stretches of 50.
 */
#include "board/round/game_manager.h"
#include "measuring.h"

namespace Benchmark {
namespace {

using namespace Mossgrove;

constexpr int levels = 200, reserves = 9, mostMoves = 400;
/// Often enough to keep the pictures' cache as full as play would.
constexpr int paintEvery = 1000;
/// The memory is compared between stretches of that many levels, since each level needs its own amount.
constexpr int stretch = levels / 4;

// The argument makes the bare program draw into memory, so neither side of the comparison has a
// window.
double BareMegabytes() {
    const Child bare({"bare-program", "in-memory"});
    Sleep(0.5);
    return bare.PeakMegabytes();
}

}  // namespace

void MeasureLongRun() {
    GameDriver game;
    Playtest playtest(game);
    OffscreenWindow window;
    double drawing = 0;
    game.afterFrame = [&] {
        if (Time().Frame() % paintEvery != 0) return;
        const Stopwatch stopwatch;
        window.Paint(App::Compose());
        drawing += stopwatch.Read().wall;
    };

    std::vector<double> megabytes;
    int moves = 0;
    const Stopwatch stopwatch;
    for (int level = 0; level < levels; ++level) {
        // Goes round the nine reserves: 0 opens "1", 8 opens "9", and 9 opens "1" again.
        playtest.OpenLevel(std::to_string(level % reserves + 1));
        playtest.bot.Play(mostMoves);
        game.Wait(3);
        moves += GameManager::instance->totalRounds;
        megabytes.push_back(Process::Own().Megabytes());
    }
    // Seconds of game time against milliseconds of wall clock: 3600 s of play in 20000 ms, of
    // which 2000 went into drawing, give 3600000 / 18000 = 200 ×.
    const double speed = Time().RealNow() * 1000 / (stopwatch.Read().wall - drawing);
    Report(fmt::format("Without drawing: {} levels, {} moves", levels, moves),
           fmt::format("{:.0f} × real time", speed), "200 ×");

    // Takes the end of a stretch: highest(100) looks at levels 50 to 99.
    const auto highest = [&](int last) {
        return std::ranges::max(std::span(&megabytes[last - stretch], stretch));
    };
    Report(fmt::format("Most memory in each {} of those levels", stretch),
           fmt::format("{:.1f}, {:.1f}, {:.1f}, {:.1f} MB", highest(stretch), highest(2 * stretch),
                       highest(3 * stretch), highest(levels)),
           "no growth");
    const double peak = Process::Own().PeakMegabytes(), bare = BareMegabytes();
    Report("Peak memory without a window, of all the above",
           fmt::format("{:.0f} MB, bare {:.0f} MB: +{:.0f} MB", peak, bare, peak - bare), "+60 MB");
}

}  // namespace Benchmark
