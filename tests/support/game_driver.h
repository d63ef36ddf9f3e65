#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/system/window.h"

namespace Testing {

using namespace Engine;

/// A folder that is removed, with all in it, at the end.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

struct GameOptions {
    /// The scene to start in. With -1 it is an empty one; the start-up hooks run either way.
    int scene = 0;
    uint64_t seed = 1;
    /// Files laid over data/, by path: a test's own scenes, templates and assets.
    ContentFiles::Overlay files;
    /// Registers a test's own components.
    std::function<void(TypeTable&)> types;
    /// A new temporary folder when empty.
    std::filesystem::path dataFolder;
    std::filesystem::path platformFile;
    /// False for the engine alone, without the game's types and start-up hooks.
    bool withGame = true;
    /// An empty one, kept in memory, when null.
    std::shared_ptr<CredentialStore> keyring;
};

/// Runs the real game without a window on a manual 60 Hz clock, and plays it through input events.
/// Points are screen points. What cannot be done throws a std::runtime_error that says why.
class GameDriver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    explicit GameDriver(GameOptions options = {});
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    virtual ~GameDriver();

    /// Ends the launch; the saves and the keyring stay.
    void Quit();
    /// Quits and starts again with `options` as they are now.
    void Relaunch();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Runs until `done` holds, for at most that many seconds of the manual clock.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds = 30);
    /// The same for an answer from another process: the frames keep pace with the wall clock.
    [[nodiscard]] bool WaitForPeer(const std::function<bool()>& done, float seconds = 30);

    /// These take one frame each.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);

    void Tap(Vec2 point);
    /// Taps the object of that name, which a tap must be able to reach.
    void Tap(const std::string& name);
    void Drag(Vec2 from, Vec2 to, int frames = 6);
    /// Two fingers either side of `centre`, from one distance apart to another.
    void Pinch(Vec2 centre, float fromDistance, float toDistance, int frames = 12);
    /// Types text; '\n' is Return and '\b' is Backspace.
    void Type(const std::string& text);

    /// The names of the buttons that a tap would reach now.
    static std::vector<std::string> Buttons();
    /// A point at which a tap reaches the object of that name, if there is one.
    static std::optional<Vec2> TapPoint(const std::string& name);
    /// The texts on the screen, without their tags; and those among them that do not fit their boxes.
    static std::vector<std::string> Texts();
    static std::vector<std::string> OverflowingTexts();
    /// Whether some text on the screen contains this.
    static bool Shows(std::string_view words);

    /// Writes the screen as a 540 x 960 PNG.
    void Shot(const std::filesystem::path& file);
    Color PixelAt(Vec2 point);

    /// How many recent log lines contain this.
    int Logged(std::string_view words) const;
    /// Those of earlier launches included.
    int Faults() const { return FaultCount() - faultsBefore; }

    GameOptions options;
    bool useMouse = false;    ///< the mouse in place of the first finger
    bool echoErrors = false;  ///< error lines go to standard error too
    /// The most recent log lines, error lines and started audio events, and every address opened.
    std::vector<std::string> log, errors, sounds, openedUrls;
    /// What the browser says when it is asked to open an address, if it cannot.
    std::optional<std::string> browserFailure;
    /// Runs after every frame.
    std::function<void()> afterFrame;

private:
    void Launch();
    void Send(InputEvent::Kind touch, InputEvent::Kind mouse, Vec2 point, int finger);
    OffscreenWindow& Paint();

    TempFolder ownFolder;
    Tracked listener;
    std::shared_ptr<CredentialStore> keyring;
    std::unique_ptr<App> app;
    std::unique_ptr<OffscreenWindow> window;
    int faultsBefore = FaultCount();
};

}  // namespace Testing
