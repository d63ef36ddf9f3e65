/*
 * Takes a booster from the tap in the dock to its effect on the board. Select switches between
 * Idle and Aiming, the release of the next touch calls UseBooster, and ManageBoosterApply holds
 * the mode at Applying while the cinematic plays, then lets Spend act. The buttons are made in
 * OnCreate from the player's stock and join the list through Subscribe on their first frame.
 */
#include "boosters/dock/booster_controller.h"

#include "board/levels/preload_level_handler.h"
#include "board/round/game_manager.h"
#include "services/audio/audio_manager.h"

namespace Mossgrove {

void PreloadLevel::SetupBoosterShowcase(BoosterController& /*controller*/) {
    constexpr int gift = 3;
    // The flag is cleared as it is read, so a second call gives nothing unless the flag has been
    // set again.
    if (std::exchange(triggerBoosterUse, false)) BoosterContainer::GivePlayer(newBooster, gift);
}

void PreloadLevelHandler::SetBoosterController(BoosterController& controller) const {
    PreloadLevelData->SetupBoosterShowcase(controller);
}

void BoosterController::OnCreate() {
    boosterContainer = BoosterContainer::OfPlayer();
    // The gift has to come before the check and the loop below: it can unlock the dock, and its
    // booster then gets a button in this same level.
    if (const auto carrier = PreloadLevelHandler::Carrying()) carrier->SetBoosterController(*this);
    // From here gameManager stays null and there are no buttons. Without a button the mode cannot
    // leave Idle, which keeps OnLateUpdate away from the null reference.
    if (!BoosterContainer::IsUnlocked() && !infiniteUsage) return;

    gameManager = Scenes().FindWithTag<GameManager>("GameManager");
    actionToPerform.canceled.Subscribe(this, [this](const InputAction::Report&) { UseBooster(); });
    for (const auto& slot : getContainer().Container) {
        BoosterButton& button = *boosterButtonPrefab->Instantiate(boosterParent).Get<BoosterButton>();
        button.boosterController = this;
        button.SetBooster(slot.item);
        button.ShowAmount(slot.amount);
        boosterCinematics.emplace(slot.item.Get(), slot.item->BoosterCinematic);
    }
}

void BoosterController::OnDisable() {
    actionToPerform.Disable();
    BoosterContainer::SavePlayers();
}

void BoosterController::Subscribe(BoosterButton& button) {
    BoosterButtons.emplace_back(button);
    button.Object().SetParent(boosterParent);
}

Routine BoosterController::ShowDockDuringLevel() {
    if (!gameManager || !BoosterContainer::IsUnlocked()) co_return;
    // ShowButtons sizes the dock by the number of buttons, so it has to wait until they have
    // subscribed. With an empty stock the dock stays down.
    co_await Until([this] { return gameManager->HasStarted() && !BoosterButtons.empty(); });
    boosterDisplay->ShowButtons();
    co_await Until([this] { return gameManager->gameOver; });
    boosterDisplay->HideButtons();
}

void BoosterController::OnLateUpdate() {
    // This comes first because leaving sets the mode to Idle, and the line below then no longer
    // locks the swipes. A booster that is already applying is left to ManageBoosterApply.
    if (mode == Mode::Aiming && gameManager->gameOver) ExitBoosterMode();
    // A hazard's or a dialog's lock clears the same flag as it ends, and the aiming touch must not be a
    // swipe.
    if (mode != Mode::Idle) gameManager->blockShift = true;
}

void BoosterController::Select(BoosterButton& button) {
    // With infiniteUsage, IsApplying is what keeps a second booster from starting during the
    // first.
    if (IsApplying() || (boosterUsed && !infiniteUsage) || !gameManager->HasStarted() ||
        gameManager->gameOver)
        return;
    const bool available = button.GetButton().interactable;
    AudioManager::instance->Play(available ? availableBSFX : unavailableBSFX);
    if (!available) return;

    // Set before ResetBoosters, which spares the selected button and clears the others.
    // SetSelected flips canUse, so a second tap on the same button makes it false and ends the
    // aiming.
    selectedBooster = button;
    button.SetSelected(!button.canUse);
    boosterDisplay->SelectBooster(button.GetBooster());
    ResetBoosters();
    if (button.canUse)
        EnterBoosterMode();
    else
        ExitBoosterMode();
}

void BoosterController::OnBoosterEnter(BoosterButton& button) {
    buttonUnderPointer = button;
    // A touch released over a dock button must not use the booster on the board behind it.
    canUseBooster = false;
}

void BoosterController::OnBoosterExit(BoosterButton& /*button*/) {
    buttonUnderPointer = nullptr;
    // Leaving a button makes the booster usable again only if one is being aimed.
    canUseBooster = mode == Mode::Aiming;
    ResetBoosters();
}

void BoosterController::EnterBoosterMode() {
    mode = Mode::Aiming;
    boosterDisplay->beginDisplay = gameManager->blockShift = canUseBooster = true;
    actionToPerform.Enable();
}

void BoosterController::ExitBoosterMode() {
    mode = Mode::Idle;
    boosterDisplay->beginDisplay = gameManager->blockShift = canUseBooster = false;
    ResetAllBoosters();
    actionToPerform.Disable();
}

void BoosterController::ResetBoosters() {
    for (const auto& button : BoosterButtons)
        if (button != selectedBooster) button->SetSelected(false);
}

void BoosterController::ResetAllBoosters() {
    for (const auto& button : BoosterButtons) button->SetSelected(false);
}

void BoosterController::UseBooster() {
    // The selected button hears of its second tap after this, and puts the booster away itself.
    if (buttonUnderPointer == selectedBooster && Pointer().Selected().Get() == &selectedBooster->Object())
        return;

    // The display judged where the touch began, while this runs at its release. If either
    // condition fails, the booster is put away unspent.
    if (canUseBooster && boosterDisplay->clickWithinRange)
        StartRoutine(ManageBoosterApply(SpawnCinematic()));
    else
        ExitBoosterMode();
}

BoosterCinematic& BoosterController::SpawnCinematic() {
    const Ref<Booster> booster = selectedBooster->GetBooster();
    const Vec2 target = boosterDisplay->getArea().Object().Position();
    BoosterCinematic& cinematic =
        *boosterCinematics.at(booster.Get())->InstantiateAt(target).Get<BoosterCinematic>();
    // Play reads the theme and the duration from this booster, and ManageBoosterApply takes it
    // from the cinematic, so it has to be set before both.
    cinematic.SetBooster(booster);
    return cinematic;
}

Routine BoosterController::ManageBoosterApply(Ref<BoosterCinematic> cinematic) {
    constexpr float afterglow = 0.5f;
    const Ref<Booster> booster = cinematic->GetBooster();
    // Mode and boosterUsed are set before the first wait, so that Select turns away taps during
    // the cinematic.
    mode = Mode::Applying;
    boosterUsed = true;
    ResetAllBoosters();
    actionToPerform.Disable();
    boosterDisplay->beginDisplay = false;
    AudioManager::instance->Play(useBoosterSFX);

    // A certificate's sequence of 1.6 seconds and a duration of 1.5 make a wait of 3.1.
    co_await Seconds(cinematic->Play().Duration() + booster->duration);
    cinematic->Stop();
    // A level that has ended meanwhile cannot be helped, so the player keeps the booster.
    if (!gameManager->gameOver) Spend(*booster);
    if (!infiniteUsage) boosterDisplay->HideButtons();

    // The mode is still Applying during this pause, so swipes stay locked until ExitBoosterMode.
    co_await Seconds(afterglow);
    ExitBoosterMode();
}

void BoosterController::Spend(Booster& booster) {
    // With beginDisplay off, the display's OnUpdate no longer fits the highlight, so its area is
    // brought up to date before Apply works on it.
    boosterDisplay->FitHighlight();
    booster.Apply(boosterDisplay->getArea());
    // The goals are checked after Apply because the changed blocks can have met them.
    gameManager->CheckGoals();
    gameManager->CheckAnimalGoals();
    getContainer().Remove(booster, 1);
    // Saved at once, without waiting for OnDisable, so the stored stock matches the booster just
    // spent.
    BoosterContainer::SavePlayers();
}

}  // namespace Mossgrove
