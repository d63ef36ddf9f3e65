#pragma once

#include <sys/types.h>

#include "support/playtest.h"

namespace Benchmark {

using namespace Testing;

/// In milliseconds. On a busy machine the wall clock also counts the waits for a core.
struct Duration {
    double wall = 0, processor = 0;
};

/// Times the thread that it is on, from its creation.
class Stopwatch {
public:
    Duration Read() const;

private:
    static Duration Now();
    Duration start = Now();
};

/// The value that that share of them do not exceed, on each clock by itself.
Duration Percentile(std::vector<Duration> durations, double share);

/// Paints every frame of a game as the window would, and says how long each took from step to pixels.
class FrameTimer {
public:
    FrameTimer(GameDriver& game, std::function<void(Duration)> onFrame);
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;
    ~FrameTimer() { game.afterFrame = nullptr; }

    OffscreenWindow window;

private:
    GameDriver& game;
    Stopwatch sinceLastFrame;
};

/// A running program, this one or another.
struct Process {
    pid_t id = 0;

    static Process Own();
    double Megabytes() const;
    double PeakMegabytes() const;
    /// What all its threads have used so far.
    double ProcessorSeconds() const;
};

/// A program that is started here, and stopped at the end. One of the build is found beside this one.
class Child : public Process {
public:
    explicit Child(std::vector<std::string> command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for its end, and throws unless it succeeded.
    void Await();
};

void Sleep(double seconds);

/// These print a line of the table of results.
void Report(std::string_view figure, std::string_view measured, std::string_view target = "");
void Report(std::string_view figure, Duration measured, std::string_view target = "");

void MeasureBoardFrame();
void MeasureTour();
void MeasureLongRun();
void MeasureRealWindow();

}  // namespace Benchmark
