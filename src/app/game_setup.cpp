/*
 * Fills an AppConfig with two lists of functions: one registers the types that data files may
 * name, the other makes the start-up objects. Nothing is registered or built here, so the config
 * has to be filled before an App is made from it.
 */
#include "app/game_setup.h"

#include "app/boot_strapper.h"
#include "app/game_preloader.h"
#include "app/menu_manager.h"
#include "board/levels/preload_level.h"
#include "board/types.h"
#include "boosters/booster.h"
#include "boosters/types.h"
#include "hazards/hazard_data.h"
#include "hazards/types.h"
#include "platform/client/types.h"
#include "platform/game/types.h"
#include "progression/reserves/gallery.h"
#include "progression/types.h"
#include "services/scenes/transition_preset.h"
#include "services/types.h"

namespace Mossgrove {
namespace {

void RegisterAppTypes(TypeTable& types) {
    // A level names assets of every floor, which only here are all complete.
    types.Add<PreloadLevel>();
    types.Add<LoadingScreen>();
    types.Add<GamePreloader>();
    types.Add<MenuManager>();
}

}  // namespace

void ConfigureGame(AppConfig& config) {
    config.registrations.emplace_back(RegisterServicesTypes);
    config.registrations.emplace_back(RegisterPlatformGameTypes);
    config.registrations.emplace_back(RegisterPlatformClientTypes);
    config.registrations.emplace_back(RegisterBoardTypes);
    config.registrations.emplace_back(RegisterHazardsTypes);
    config.registrations.emplace_back(RegisterBoostersTypes);
    config.registrations.emplace_back(RegisterProgressionTypes);
    config.registrations.emplace_back(RegisterAppTypes);

    // SkipSplash needs the handler that CreatePreloadLevelHandler makes, so its hook is appended
    // after that one.
    config.startupHooks.emplace_back(BootStrapper::CreateInputManager);
    config.startupHooks.emplace_back(BootStrapper::CreatePreloadLevelHandler);
    // The splash itself, and a number outside the known scenes, add no third hook. The lambda
    // copies the number, so it does not depend on this config staying alive.
    if (config.firstScene > SceneIndex::splash && config.firstScene <= SceneIndex::memoryGame)
        config.startupHooks.emplace_back([scene = config.firstScene] { BootStrapper::SkipSplash(scene); });
}

}  // namespace Mossgrove
