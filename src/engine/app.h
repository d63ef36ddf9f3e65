#pragma once

#include <memory>

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/graphics/draw_list.h"
#include "engine/system/system.h"

namespace Engine {

class TypeTable;

struct AppConfig {
    std::filesystem::path contentFolder = ContentFiles::DefaultFolder();
    ContentFiles::Overlay overlay;
    Surroundings surroundings;
    uint64_t seed = 0;
    bool useSoundDevice = false;
    Log::Listener logListener;

    /// Each adds to the table of types that data may name.
    std::vector<std::function<void(TypeTable&)>> registrations;
    /// They run before the first scene is loaded.
    std::vector<std::function<void()>> startupHooks;
    /// With -1 the game starts in an empty scene.
    int firstScene = 0;
};

/// One launch of a game: it owns every service, object and asset. Only one exists at a time.
class App {
public:
    /// Throws a DataError when the first scene cannot be loaded.
    explicit App(const AppConfig& config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Runs one frame of that length. Nothing is drawn.
    void Frame(float realSeconds);
    /// What the screen shows now.
    static DrawList Compose();

private:
    static void Shutdown();

    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace Engine
