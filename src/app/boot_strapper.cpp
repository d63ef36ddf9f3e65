/*
 * Puts in place what has to exist before the first scene: an input object and a carrier that
 * survives scene changes. A launch past the splash also gets the lasting services, a level and the
 * companion scenes. SkipSplash goes through the carrier's handler.
 */
#include "app/boot_strapper.h"

#include "board/levels/preload_level_handler.h"
#include "services/input/input_manager.h"
#include "services/scenes/scene_transition_manager.h"
#include "services/scenes/transitions_leaves.h"

namespace Mossgrove {

void BootStrapper::CreateInputManager() { Scenes().CreateObject("[InputManager]").Add<InputManager>(); }

void BootStrapper::CreatePreloadLevelHandler() {
    SceneObject& carrier = Scenes().CreateObject("[PreloadLevelHandler]");
    carrier.KeepAcrossScenes();
    carrier.Add<PreloadLevelHandler>();
}

void BootStrapper::SkipSplash(int firstScene) {
    Assets().Load<Template>("lasting-services")->Instantiate();
    if (TransitionsLeaves::instance) TransitionsLeaves::instance->OpenAtOnce();
    CarryFirstLevel();
    for (const int companion : SceneTransitionManager::WithPreloadScreen(firstScene))
        Scenes().Load(companion, LoadMode::Add);
}

void BootStrapper::CarryFirstLevel() {
    // Bound by reference, so the assignment below fills the handler's own field.
    Ref<PreloadLevel>& carried = PreloadLevelHandler::Instance()->PreloadLevelData;
    if (!carried) carried = Assets().TryLoad<PreloadLevel>("levels/1");
}

}  // namespace Mossgrove
