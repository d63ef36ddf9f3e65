#pragma once

#include "progression/dialog/dialog_ui.h"
#include "progression/tutorial/tutorial_to_show.h"

namespace Mossgrove {

/// Opens each lesson the first time that it is due, and holds the swipes meanwhile. It stands beside the
/// DialogUI.
class TutorialManager : public Component {
public:
    Ref<TutorialToShow> tutorials;
    Ref<TutorialAnimal> tutorialAnimal;
    DATA_FIELDS(TutorialManager, (Component), tutorials, tutorialAnimal)

    /// The preference whose presence says that a dialog has been shown.
    static std::string TutorialShownKey(const DialogObject& dialog) { return "First" + dialog.ToString(); }

    /// Shows the dialog unless this player has seen it.
    void WhenToShow(const Ref<DialogObject>& dialog);
    /// These two speak of the dialog that was last due.
    void DontShowAgain() const;
    bool CanShowAgain() const { return Prefs().GetInt(dialogue->testDialog->ToString()) == 0; }

protected:
    void OnCreate() override { dialogue = Object().Get<DialogUI>(); }
    void OnEnable() override;
    void OnFirstFrame() override { StartRoutine(ShowByBuildIndex()); }
    void OnLateUpdate() override;

private:
    Routine ShowByBuildIndex();
    void FindByAnimal();
    void FindTileBlock();
    void ShowByHazard();

    Ref<DialogUI> dialogue;
    bool isTeaching = false;
};

}  // namespace Mossgrove
