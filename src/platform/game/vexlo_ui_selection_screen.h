#pragma once

#include "platform/game/vexlo_verdan_manager.h"
#include "services/localisation/text_localiser_ui.h"
#include "services/scenes/scene_transition_manager.h"

namespace Mossgrove {

/// The menu's sign-in panel. A sign-in ends in the avatar menu, or in a sentence that says why it did not.
/// Keep it on an object that stays active.
class VexloUISelectionScreen : public Component {
public:
    Ref<SceneTransitionManager> sceneTransitionManager;
    Ref<SceneObject> panel, avatarMenu;
    Ref<SceneObject> loadingBox;  ///< takes the place of `signInButton` while a sign-in runs
    Ref<SceneObject> spinner, signInButton;
    Ref<TextLocaliserUI> message;
    DATA_FIELDS(VexloUISelectionScreen, (Component), sceneTransitionManager, panel, avatarMenu, loadingBox,
                spinner, signInButton, message)

    void Open();
    void Close();
    void StartLogin();
    void CancelLogin();
    /// Goes to the carried level, to play without the platform.
    void SkipVexloLogin();

protected:
    void OnCreate() override;

private:
    Routine Corois();
    Routine SpinFrame(SignInState state);
    void Show(SignInState state);

    RoutineHandle signingIn;
};

}  // namespace Mossgrove
