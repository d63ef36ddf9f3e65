/*
 * Adds five types from the scene and settings services to the type table, four of them with
 * operations that data can call by their quoted names. The table is only filled here; the code of
 * an operation runs when it is called, on the component passed to it.
 */
#include "services/scenes/scene_types.h"

#include "services/scenes/cut_scene_manager.h"
#include "services/scenes/scene_transition_manager.h"
#include "services/scenes/transitions_leaves.h"
#include "services/settings/settings_manager.h"

namespace Mossgrove {

void RegisterSceneTypes(TypeTable& types) {
    using Manager = SceneTransitionManager;
    using Preset = Ref<TransitionPreset>;
    types.Add<TransitionPreset>();
    // QuitGame is static, so its lambda takes the component and ignores it.
    types.Add<Manager>()
        .Operation("ChangeScene", [](Manager& self, int buildIndex) { self.ChangeScene(buildIndex); })
        .Operation("SceneToChange", [](Manager& self, const Preset& preset) { self.SceneToChange(preset); })
        .Operation("TutorialSceneToChange", &Manager::TutorialSceneToChange)
        .Operation("QuitGame", [](Manager&) { Manager::QuitGame(); });
    types.Add<TransitionsLeaves>().Operation("CleanUpTweens", &TransitionsLeaves::CleanUpTweens);
    // LoadInt is static too, hence the lambda with an unused component.
    types.Add<CutSceneManager>()
        .Operation("SavePref", &CutSceneManager::SavePref)
        .Operation("ValueAdd", &CutSceneManager::ValueAdd)
        .Operation("LoadInt", [](CutSceneManager&) { CutSceneManager::LoadInt(); });
    types.Add<SettingsManager>()
        .Operation("ToggleOnOff", &SettingsManager::ToggleOnOff)
        .Operation("ToggleLanguage", &SettingsManager::ToggleLanguage)
        .Operation("SetLanguage", &SettingsManager::SetLanguage);
}

}  // namespace Mossgrove
