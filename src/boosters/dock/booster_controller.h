#pragma once

#include "boosters/booster_container.h"
#include "boosters/cinematics/booster_cinematic.h"
#include "boosters/dock/booster_button.h"
#include "boosters/dock/booster_display.h"
#include "services/systems/state_machine.h"

namespace Mossgrove {

class GameManager;

/// Runs the use of a booster in a level. A tap on a dock button starts booster mode, in which swipes move
/// nothing; the next touch uses the booster if it begins on the board, and cancels if it does not.
class BoosterController : public StateMachine<BoosterController> {
public:
    Ref<BoosterDisplay> boosterDisplay;
    Ref<Sound> availableBSFX, unavailableBSFX, useBoosterSFX, dockUpSFX;
    Ref<SceneObject> boosterParent;
    Ref<Template> boosterButtonPrefab;
    InputAction actionToPerform;  ///< the touch whose release uses the booster
    bool infiniteUsage = false;   ///< lifts the limit of one booster a level
    DATA_FIELDS(BoosterController, (Component), boosterDisplay, availableBSFX, unavailableBSFX, useBoosterSFX,
                dockUpSFX, boosterParent, boosterButtonPrefab, actionToPerform, infiniteUsage)

    bool boosterUsed = false;
    bool canUseBooster = false;  ///< in booster mode, with the pointer not over a dock button

    BoosterContainer& getContainer() const { return *boosterContainer; }
    Ref<Sound> DockUp() const { return dockUpSFX; }
    Ref<BoosterDisplay> getDisplayer() const { return boosterDisplay; }
    const std::vector<Ref<BoosterButton>>& getButtons() const { return BoosterButtons; }
    /// From the touch that uses a booster until the swipes are free again.
    bool IsApplying() const { return mode == Mode::Applying; }

    void Subscribe(BoosterButton& button);
    /// A tap on a dock button: it selects the booster, or puts it away again.
    void Select(BoosterButton& button);
    void OnBoosterEnter(BoosterButton& button);
    void OnBoosterExit(BoosterButton& button);

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(ShowDockDuringLevel()); }
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    enum class Mode { Idle, Aiming, Applying };

    Routine ShowDockDuringLevel();
    void EnterBoosterMode();
    void ExitBoosterMode();
    void ResetBoosters();
    void ResetAllBoosters();
    void UseBooster();
    BoosterCinematic& SpawnCinematic();
    Routine ManageBoosterApply(Ref<BoosterCinematic> cinematic);
    void Spend(Booster& booster);

    Ref<BoosterContainer> boosterContainer;  ///< the player's
    std::map<const Booster*, Ref<Template>> boosterCinematics;
    Ref<GameManager> gameManager;
    std::vector<Ref<BoosterButton>> BoosterButtons;
    Ref<BoosterButton> selectedBooster, buttonUnderPointer;
    Mode mode = Mode::Idle;
};

/// The two states of the controller's machine. Neither has anything to do.
class BoostSelection : public State<BoosterController> {
public:
    using State::State;
};

class QuitSelection : public State<BoosterController> {
public:
    using State::State;
};

}  // namespace Mossgrove
