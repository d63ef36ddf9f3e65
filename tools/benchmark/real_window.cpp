/*
 * Measures the built programs in windows on a virtual X display: launch time, memory, and
 * processor use while paused. VirtualDisplay starts the server and sets the environment that later
 * children inherit; what a program shows is then judged from pixels in the middle of the screen.
 * The launches of the game share one folder of saves, so what one run stores the next one finds.
 */
#include <fstream>

#include "engine/core/handle.h"
#include "measuring.h"
#include "services/scenes/scene_index.h"

// Last, since they define many plain words as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Benchmark {
namespace {

constexpr int launches = 7;
// The first is in seconds, for Sleep; the second in milliseconds, since it is compared with a
// Stopwatch.
constexpr double pausedSeconds = 5, patienceMilliseconds = 20000;
/// Large enough for the game to open at 540 x 960, in its middle.
constexpr IVec2 displaySize{1920, 1200};

/// Waits until `done` holds, and says how many milliseconds the stopwatch shows then.
double TimeUntil(const Stopwatch& stopwatch, const std::function<bool()>& done, const char* what) {
    while (!done()) {
        if (stopwatch.Read().wall > patienceMilliseconds)
            throw std::runtime_error(fmt::format("{} did not come", what));
        Sleep(0.002);
    }
    return stopwatch.Read().wall;
}

/// An Xvfb display, on which all programs started from now on open their windows.
class VirtualDisplay {
public:
    // exec puts the server in the shell's place, so that the SIGTERM from Child reaches it. With
    // -displayfd 1 it picks a free display and writes the number to its output, here a file.
    VirtualDisplay()
        : server({"sh", "-c",
                  fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp >'{}' 2>/dev/null",
                              displaySize.x, displaySize.y, NumberFile().string())}) {
        int number = 0;
        // Reading fails, and the wait goes on, while the file is missing or still empty.
        TimeUntil(
            {}, [&] { return bool(std::ifstream(NumberFile()) >> number); }, "the display");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // The music is decoded and mixed all the same.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Opens the display named in DISPLAY, so the setenv above has to come first.
        display.reset(XOpenDisplay(nullptr));
        if (!display) throw std::runtime_error("the display cannot be opened");
    }

    /// The pixels of a line across the middle of the window.
    std::vector<unsigned long> MiddleLine() const {
        constexpr int length = 400;
        // Takes x from 760 to 1159 at y = 600. A centred window 540 wide covers 690 to 1229, so
        // the whole line lies inside it.
        XImage* image =
            XGetImage(display.get(), DefaultRootWindow(display.get()), (displaySize.x - length) / 2,
                      displaySize.y / 2, length, 1, AllPlanes, ZPixmap);
        std::vector<unsigned long> line(length);
        for (int x = 0; x < length; ++x) line[x] = XGetPixel(image, x, 0);
        XDestroyImage(image);
        return line;
    }

    unsigned long MiddlePixel() const {
        const auto line = MiddleLine();
        return line[line.size() / 2];
    }

    // The empty screen counts as all 0, so one other pixel on the line is enough for a window.
    bool ShowsWindow() const { return std::ranges::max(MiddleLine()) != 0; }
    bool ShowsPicture() const {
        // A window of one flat colour has equal extremes, and so has an empty screen; neither is a
        // picture.
        const auto [darkest, lightest] = std::ranges::minmax(MiddleLine());
        return darkest != lightest;
    }

    static void Click(Vec2 screenPoint) {
        // The window shows the screen at half size around the display's middle: the centre maps to
        // 960, 600, and a point 100 to its right to 1010, 600.
        const IVec2 at = displaySize / 2 + IVec2((screenPoint - Engine::Screen::bounds.Centre()) / 2.0f);
        Child({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "sleep", "0.1", "click",
               "1"})
            .Await();
    }

private:
    std::filesystem::path NumberFile() const { return folder.Path() / "display"; }

    // The order of these members matters: the server writes into the folder, and at the end the
    // connection closes before the server stops and the folder goes.
    TempFolder folder;
    Child server;
    Handle<Display, XCloseDisplay> display;
};

void MeasureLaunch(const VirtualDisplay& display, const TempFolder& saves) {
    std::vector<Duration> bare, game, splash;
    const auto launch = [&](std::vector<std::string> command, std::vector<Duration>& window) {
        // The window of the program before must be gone, or it would count as the new one at once.
        TimeUntil(
            {}, [&] { return !display.ShowsWindow(); }, "an empty display");
        const Stopwatch stopwatch;
        const Child program(std::move(command));
        // One stopwatch gives both times: this one goes into the list, and the time to the picture
        // is returned. The program is stopped when the lambda returns.
        window.push_back({TimeUntil(
            stopwatch, [&] { return display.ShowsWindow(); }, "a window")});
        return TimeUntil(
            stopwatch, [&] { return display.ShowsPicture(); }, "a picture");
    };
    for (int i = 0; i < launches; ++i) {
        launch({"bare-program"}, bare);
        splash.push_back({launch({"verdan-blocks", "--data-dir", saves.Path()}, game)});
    }
    const double bareTime = Percentile(bare, 0.5).wall, gameTime = Percentile(game, 0.5).wall;
    Report(fmt::format("Window up, median of {} launches", launches),
           fmt::format("{:.0f} ms, bare {:.0f} ms: {:.2f} ×", gameTime, bareTime, gameTime / bareTime),
           "1.5 ×");
    Report("Splash picture in it", fmt::format("{:.0f} ms", Percentile(splash, 0.5).wall));
}

double BareMegabytes() {
    const Child bare({"bare-program"});
    Sleep(1.5);
    return bare.PeakMegabytes();
}

struct PauseScreen {
    Vec2 button;
    unsigned long middlePixel;
};

/// Plays the board's lesson into the saves, and finds out how to pause and what that looks like.
PauseScreen RehearsePause(const TempFolder& saves) {
    // Runs in this process but on the same saves, so the lesson is already done when the real
    // program opens the board.
    GameDriver game({.scene = Mossgrove::SceneIndex::board, .dataFolder = saves.Path()});
    game.Wait(10);
    Bot(game).Dismiss();
    const Vec2 button = GameDriver::TapPoint("Pause").value();
    game.Tap(button);
    game.Wait(1);
    // Packs the colour as XGetPixel gives it on the 24-bit display: 20, 60, 40 become 0x143c28.
    const glm::uvec4 bytes = glm::round(game.PixelAt(Engine::Screen::bounds.Centre()).ToVector() * 255.0f);
    return {button, bytes.r << 16 | bytes.g << 8 | bytes.b};
}

void MeasurePause(const VirtualDisplay& display, const TempFolder& saves) {
    const PauseScreen pause = RehearsePause(saves);
    const Child game({"verdan-blocks", "--data-dir", saves.Path(), "--scene",
                      std::to_string(Mossgrove::SceneIndex::board)});
    TimeUntil(
        {}, [&] { return display.ShowsPicture(); }, "the board");
    Sleep(6);
    VirtualDisplay::Click(pause.button);
    // The rehearsed colour in the middle shows that the click has arrived and the panel is open,
    // so the sample below is taken in the pause.
    TimeUntil(
        {}, [&] { return display.MiddlePixel() == pause.middlePixel; }, "the pause panel");
    Sleep(1.5);
    const double before = game.ProcessorSeconds();
    Sleep(pausedSeconds);
    Report("Paused, with the music playing",
           fmt::format("{:.1f}% of a core", (game.ProcessorSeconds() - before) / pausedSeconds * 100), "3%");
}

/// The map has the largest pictures.
void MeasureMemory(const VirtualDisplay& display, const TempFolder& saves) {
    const double bare = BareMegabytes();
    const Child game(
        {"verdan-blocks", "--data-dir", saves.Path(), "--scene", std::to_string(Mossgrove::SceneIndex::map)});
    TimeUntil(
        {}, [&] { return display.ShowsPicture(); }, "the map");
    Sleep(4);
    const double peak = game.PeakMegabytes();
    Report("Peak memory in the window, on the map",
           fmt::format("{:.0f} MB, bare {:.0f} MB: {:+.0f} MB", peak, bare, peak - bare), "+60 MB");
}

}  // namespace

void MeasureRealWindow() {
    // Comes first, since the programs started below inherit the environment that it sets.
    const VirtualDisplay display;
    const TempFolder saves;
    MeasureLaunch(display, saves);
    MeasureMemory(display, saves);
    MeasurePause(display, saves);
}

}  // namespace Benchmark
