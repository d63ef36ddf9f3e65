/*
 * Fills the type table with the components and assets of the game services, so that data can refer
 * to them. RegisterServicesTypes is the way in: it adds the input, pooling and animator types
 * itself and hands the rest to four helpers, grouped by subject. An Operation pairs a quoted name
 * with code that acts on a component; types added without one offer data no action here.
 */
#include "services/types.h"

#include "services/audio/audio_manager.h"
#include "services/audio/pause_manager.h"
#include "services/input/hold_checker.h"
#include "services/input/input_manager.h"
#include "services/input/swipe_checker.h"
#include "services/localisation/text_localiser_ui.h"
#include "services/pools/pooling.h"
#include "services/scenes/cut_scene_manager.h"
#include "services/scenes/scene_transition_manager.h"
#include "services/scenes/spare_camera.h"
#include "services/scenes/transitions_leaves.h"
#include "services/settings/settings_manager.h"
#include "services/ui/scene_helpers.h"
#include "services/ui/tabs.h"
#include "services/ui/timer.h"
#include "services/ui/ui_hover.h"
#include "services/ui/ui_movement.h"
#include "services/utils/animator_manager.h"

namespace Mossgrove {
namespace {

void RegisterAudio(TypeTable& types) {
    types.Add<Sound>();
    types.Add<AudioManager>();
    types.Add<StopAnnoyingSong>();
    // These operations are all static functions. Each lambda accepts the component and ignores it,
    // which gives a static function the same shape as a member.
    types.Add<PauseManager>()
        .Operation("PauseGame", [](PauseManager&, bool pause) { PauseManager::PauseGame(pause); })
        .Operation("Pause", [](PauseManager&) { PauseManager::Pause(); })
        .Operation("UnPause", [](PauseManager&) { PauseManager::UnPause(); })
        .Operation("OnPauseButtonPressed", [](PauseManager&) { PauseManager::OnPauseButtonPressed(); })
        .Operation("OnResumeButtonPressed", [](PauseManager&) { PauseManager::OnResumeButtonPressed(); });
}

void RegisterScenes(TypeTable& types) {
    using Manager = SceneTransitionManager;
    using Preset = Ref<TransitionPreset>;
    types.Add<TransitionPreset>();
    // ChangeScene takes a build index and SceneToChange a preset, so data picks the scene either
    // by number or through an asset that also holds the leaf and the zoom.
    types.Add<Manager>()
        .Operation("ChangeScene", [](Manager& self, int buildIndex) { self.ChangeScene(buildIndex); })
        .Operation("SceneToChange", [](Manager& self, const Preset& preset) { self.SceneToChange(preset); })
        .Operation("TutorialSceneToChange", &Manager::TutorialSceneToChange)
        .Operation("QuitGame", [](Manager&) { Manager::QuitGame(); });
    // Does its work in OnCreate, so it needs no operation: data only has to place it in a scene.
    types.Add<SpareCamera>();
    types.Add<TransitionsLeaves>().Operation("CleanUpTweens", &TransitionsLeaves::CleanUpTweens);
    types.Add<CutSceneManager>()
        .Operation("SavePref", &CutSceneManager::SavePref)
        .Operation("ValueAdd", &CutSceneManager::ValueAdd)
        .Operation("LoadInt", [](CutSceneManager&) { CutSceneManager::LoadInt(); });
    // ToggleOnOff takes the icon holder as its argument, so data must pass the object whose first
    // two children are the icons for sound on and sound off.
    types.Add<SettingsManager>()
        .Operation("ToggleOnOff", &SettingsManager::ToggleOnOff)
        .Operation("ToggleLanguage", &SettingsManager::ToggleLanguage)
        .Operation("SetLanguage", &SettingsManager::SetLanguage);
}

void RegisterMovements(TypeTable& types) {
    // MoveAnchorTween is overloaded, and its bare name would not say which version is meant. Each
    // lambda picks one, and the version that takes an object is registered under a name of its
    // own, MoveAnchorTweenOf.
    types.Add<UITweenEffects>()
        .Operation("MoveAnchorTween", [](UITweenEffects& self) { self.MoveAnchorTween(); })
        .Operation("MoveAnchorTweenOf",
                   [](UITweenEffects& self, SceneObject& rect) { self.MoveAnchorTween(rect); })
        .Operation("StartMoveAnchorTween", &UITweenEffects::StartMoveAnchorTween)
        .Operation("MoveAnchor", &UITweenEffects::MoveAnchor)
        .Operation("ScaleAnchorTween", &UITweenEffects::ScaleAnchorTween)
        .Operation("ScaleAnchorTweenWithDelay", &UITweenEffects::ScaleAnchorTweenWithDelay)
        .Operation("RevertCurrentTween", &UITweenEffects::RevertCurrentTween)
        .Operation("ChangeColor", [](UITweenEffects&) { UITweenEffects::ChangeColor(); });
    types.Add<UICursorBase>();
    // MoveTo, RevertMoveTo, Scale and ScaleLoop act on the object passed to them, not on the
    // component's own.
    types.Add<UIMovement>()
        .Operation("MoveTo", &UIMovement::MoveTo)
        .Operation("RevertMoveTo", &UIMovement::RevertMoveTo)
        .Operation("MoveThis", &UIMovement::MoveThis)
        .Operation("RevertMoveThis", &UIMovement::RevertMoveThis)
        .Operation("Scale", &UIMovement::Scale)
        .Operation("ScaleLoop", &UIMovement::ScaleLoop);
    types.Add<SmoothMovement>();
    types.Add<UIHover>();
    types.Add<Lorewind_MythAppears>().Operation("Appear", &Lorewind_MythAppears::Appear);
}

void RegisterWidgets(TypeTable& types) {
    types.Add<TextLocaliserUI>()
        .Operation("RestartText", &TextLocaliserUI::RestartText)
        .Operation("SetLocalisedText",
                   [](TextLocaliserUI& self, const std::string& key) { self.SetLocalisedText(key); });
    types.Add<TabButtons>();
    // Takes the tab as its argument, so data can open a page just as a click on that tab does.
    types.Add<TabGroup>().Operation("OnTabSelected", &TabGroup::OnTabSelected);
    // Pages count from 0, and a number outside the list hides every panel.
    types.Add<PanelGroup>().Operation("SetPageIndex", &PanelGroup::SetPageIndex);
    types.Add<Timer>();
    types.Add<HyperLink>().Operation("GoToSite",
                                     [](HyperLink&, const std::string& url) { HyperLink::GoToSite(url); });
    types.Add<GetMainCamera>();
    types.Add<BasePixelCameraScreenAdjust>();
    types.Add<BgScrollLoop>();
}

}  // namespace

void RegisterServicesTypes(TypeTable& types) {
    types.Add<InputManager>();
    types.Add<SwipeChecker>();
    types.Add<HoldChecker>();
    types.Add<Pooling>();
    types.Add<AnimatorManager>();
    RegisterAudio(types);
    RegisterScenes(types);
    RegisterMovements(types);
    RegisterWidgets(types);
}

}  // namespace Mossgrove
