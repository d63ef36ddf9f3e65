/*
 * Starts, steps and ends one launch of the game. The constructor builds the services, registers
 * types, runs the hooks and loads the first scene, in that order, so that a scene finds its types
 * known. Each frame moves the clock first, then input, fixed steps, updates, routines, tweens and
 * late updates, and only then removes doomed objects and advances loads.
 */
#include "engine/app.h"

#include "engine/data/type_table.h"
#include "engine/engine.h"
#include "engine/graphics/font.h"
#include "engine/graphics/screen_items.h"
#include "engine/scene/routine_runner.h"
#include "engine/tween/tween_state.h"
#include "engine/types.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A file of the data folder, which is made if need be. Whoever uses the file reports a folder that cannot
/// be.
fs::path InDataFolder(const AppConfig& config, const char* name) {
    const fs::path& folder = config.surroundings.dataFolder;
    if (folder.empty()) return {};
    std::error_code reportedByUser;
    fs::create_directories(folder, reportedByUser);
    return folder / name;
}

}  // namespace

/// Each stands on those before it.
struct App::Services : Tracked {
    explicit Services(const AppConfig& config)
        : log(InDataFolder(config, "log.txt"), config.logListener),
          random(config.seed),
          system(config.surroundings),
          content(config.contentFolder, config.overlay),
          storage(InDataFolder(config, "saves.db")),
          audio(config.useSoundDevice) {}

    // Members are constructed in this order and destroyed in reverse, whatever the order of the
    // initialiser list. The audio mixer, for one, asks for the content folder in its constructor,
    // so content must stand above it.
    Log::Destination log;
    Clock clock;
    RandomStreams random;
    SystemLink system;
    ContentFiles content;
    SaveStorage storage;
    AudioMixer audio;
    Font font;
    TypeTable types;
    InputDevices input;
    PointerRouter pointer;
    PhysicsWorld physics;
    TweenRunner tweens;
    AssetLibrary assets;
    RoutineRunner routines;
    SceneSet scenes;
    double fixedTime = 0;
};

App::App(const AppConfig& config) : services(std::make_unique<Services>(config)) {
    try {
        RegisterEngineTypes(services->types);
        for (const auto& registration : config.registrations) registration(services->types);
        Input().onEvent.Subscribe(*services, [](const InputEvent& event) { Pointer().Handle(event); });
        for (const auto& hook : config.startupHooks) hook();
        if (config.firstScene >= 0) Scenes().LoadFirst(config.firstScene);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the clean-up is done here, while
        // the services still exist.
        Shutdown();
        throw;
    }
}

App::~App() { Shutdown(); }

void App::Shutdown() {
    // Runs before the services are destroyed, because these calls work through them. Objects go
    // before the assets that they may be using.
    Tweens::KillAll();
    Scenes().DestroyEverything();
    Assets().UnloadAll();
    for (const auto& reset : LaunchResets()) reset();
}

void App::Frame(float realSeconds) {
    SceneSet& scenes = services->scenes;
    Time().Advance(realSeconds);
    Input().Process();
    scenes.RunFirstFrames();
    // Catches up in steps of 0.02 seconds of game time: a first frame of 0.05 seconds runs two
    // steps and leaves 0.01 for later. A short frame may run none.
    while (services->fixedTime + Clock::fixedDelta <= Time().Now()) {
        services->fixedTime += Clock::fixedDelta;
        scenes.RunFixedUpdates();
        Physics().ReportContacts();
    }
    System().Poll();
    scenes.RunUpdates();
    services->routines.Advance();
    services->tweens.Advance();
    scenes.RunLateUpdates();
    scenes.DestroyDoomed();
    scenes.AdvanceLoads();
    Audio().Update();
}

DrawList App::Compose() { return ComposeFrame(); }

}  // namespace Engine
