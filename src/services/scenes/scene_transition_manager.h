#pragma once

#include "services/scenes/scene_index.h"
#include "services/scenes/transition_preset.h"

namespace Mossgrove {

/// Changes scene behind the curtain of leaves. Keep it on an object that stays active, in a scene that has a
/// main camera. One change runs at a time: whatever is asked for meanwhile is ignored. A change runs on real
/// time, and the new scene starts with the time scale at 1.
class SceneTransitionManager : public Component {
public:
    float duration = 1;  ///< of the zoom on leaving, and of that on arriving
    int BuildIndexTransition = 0;
    std::string ScenePathTransition;
    DATA_FIELDS(SceneTransitionManager, (Component), duration, BuildIndexTransition, ScenePathTransition)

    Ref<TransitionPreset> transition;

    /// Raised at the end of every load, just before the new scenes become active.
    static inline Event<> OnSceneChanged;

    /// Loads a scene and its companions, with no zoom first.
    void ChangeScene(int buildIndex) { ChangeScene(buildIndex, nullptr, nullptr); }
    void ChangeScene(const std::string& scenePath);
    /// The same, showing the progress as the fill of `bar` and as a percentage.
    void ChangeScene(int buildIndex, const Ref<Image>& bar, const Ref<Text>& percentage);

    /// Closes the curtain, zooms in and loads the preset's scene.
    void SceneToChange(const Ref<TransitionPreset>& preset);
    /// The same, but to `ScenePathTransition` or `BuildIndexTransition` as they are now.
    void SceneToChange(const Ref<TransitionPreset>& preset, bool byPath);
    /// As SceneToChange, but to the cut-scene until that has been seen.
    void TutorialSceneToChange(const Ref<TransitionPreset>& preset);

    static void ChangeLeaves(const Ref<TransitionPreset>& preset);
    static bool HasTransition();
    /// From the start of a change until the frame at whose end the new scenes become active.
    static bool IsChanging() { return change->IsRunning(); }
    static void QuitGame() { System().Quit(); }

    /// The scenes that are loaded beside a target, in order.
    static std::vector<int> WithPreloadScreen(int buildIndex);
    /// The same for a game whose scene 0 is its menu.
    static std::vector<int> NoPreloadScreen(int buildIndex);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine Zoom(float scale, int buildIndex);
    Routine LoadScene(int buildIndex, Ref<Image> bar, Ref<Text> percentage);
    float Progress() const;

    static inline PerLaunch<RoutineHandle> change;
    static inline PerLaunch<bool> hasLeftFirstScene;

    std::vector<Ref<SceneLoad>> operations;
    Ref<Camera> _mainCamera;
};

}  // namespace Mossgrove
