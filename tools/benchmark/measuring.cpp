/*
 * Gives the benchmarks their clocks, percentiles, memory figures, child processes and table rows.
 * FrameTimer hooks into the driver, paints after each step and hands the time to its callback;
 * Percentile reduces the collected durations to one, and Report prints it. The figures of a
 * process are read from the system while it runs.
 */
#include "measuring.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace Benchmark {
namespace {

namespace fs = std::filesystem;

double Milliseconds(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) throw std::runtime_error("a program has ended early");
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Such a line reads "VmRSS: 20480 kB". stod skips the blanks and stops at the unit, and 20480 /
// 1024 gives 20 MB. A process that has ended but was not yet waited for has no such line, hence
// the throw.
double StatusMegabytes(pid_t id, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("a program has ended early");
}

}  // namespace

Duration Stopwatch::Now() { return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)}; }

Duration Stopwatch::Read() const {
    const Duration now = Now();
    return {now.wall - start.wall, now.processor - start.processor};
}

Duration Percentile(std::vector<Duration> durations, double share) {
    // For 200 durations and a share of 0.99 this is ceil(197.01), so index 198; a share of 1 gives
    // the last. The list must not be empty, since size() - 1 would wrap round.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(durations.size() - 1)));
    Duration result;
    // Each clock is sorted by itself, so the two values of the result can come from different
    // frames.
    for (const auto clock : {&Duration::wall, &Duration::processor}) {
        std::ranges::sort(durations, {}, clock);
        result.*clock = durations.at(rank).*clock;
    }
    return result;
}

FrameTimer::FrameTimer(GameDriver& driver, std::function<void(Duration)> onFrame) : game(driver) {
    // The hook holds this object's address, which is why a timer cannot be copied and clears the
    // hook when it goes.
    game.afterFrame = [this, onFrame = std::move(onFrame)] {
        window.Paint(App::Compose());
        onFrame(sinceLastFrame.Read());
        // Starts again after the callback, whose own time is thus left out of the next frame.
        sinceLastFrame = {};
    };
}

Process Process::Own() { return {getpid()}; }
double Process::Megabytes() const { return StatusMegabytes(id, "VmRSS:"); }
double Process::PeakMegabytes() const { return StatusMegabytes(id, "VmHWM:"); }

double Process::ProcessorSeconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(id, &clock) != 0) throw std::runtime_error("a program has ended early");
    return Milliseconds(clock) / 1e3;
}

Child::Child(std::vector<std::string> command) {
    // A name found beside this program becomes a full path; others, such as sh, are left for
    // posix_spawnp to look up in PATH.
    if (const fs::path built = fs::read_symlink("/proc/self/exe").parent_path() / command[0]; exists(built))
        command[0] = built;
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    if (posix_spawnp(&id, words[0], nullptr, nullptr, words.data(), environ) != 0)
        throw std::runtime_error(fmt::format("{} cannot be started", command[0]));
}

Child::~Child() {
    // Await has taken the id. kill with 0 would signal the whole process group, this program
    // included.
    if (id == 0) return;
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

void Child::Await() {
    int status = 0;
    // Clears the id before the check, so the destructor does nothing more even if this throws.
    waitpid(std::exchange(id, 0), &status, 0);
    if (status != 0) throw std::runtime_error("a program has failed");
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void Report(std::string_view figure, std::string_view measured, std::string_view target) {
    fmt::print("| {} | {} | {} |\n", figure, measured, target);
    std::fflush(stdout);
}

void Report(std::string_view figure, Duration measured, std::string_view target) {
    Report(figure, fmt::format("{:.1f} ms ({:.1f})", measured.wall, measured.processor), target);
}

}  // namespace Benchmark
