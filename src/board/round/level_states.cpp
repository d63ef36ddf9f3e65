/*
 * Runs the phases of a level other than Spawning: the opening banner, the making of the grid, the
 * wait for a swipe, the lock and the two endings. BeginStage leads to Generate, and that to
 * Spawning. NextInput passes a swipe to Shift, which picks the state that follows. Winner and
 * Loser play their shows and settle the level through OnEnd. The manager's swipeListener marks the
 * NextInput that is listening.
 */
#include "board/round/level_states.h"

#include "services/localisation/localisation_system.h"

namespace Mossgrove {

Routine BeginStage::StartStep() {
    constexpr float leavesAt = 3.5f, aboveTheScreen = 1300, secondsPerLetter = 0.1f, letterLift = 20;
    GameManager.OnStart();

    const Sequence intro(GameManager);
    intro.Insert(0, Tweens::LocalMoveY(*GameManager.objectiveBox, 0, 1));
    intro.Insert(leavesAt, Tweens::LocalMoveY(*GameManager.objectiveBox, aboveTheScreen, 1));
    Text& sentence = *GameManager.objectiveDisplay;
    for (float letter = 0; const int character : sentence.VisibleCharacters()) {
        const Tween lift =
            Tweens::Value(sentence, sentence.characterLift[character], letterLift, 0.25f).Loops(2);
        // The fifth visible letter starts at 0.4 seconds. The letter variable counts visible ones
        // while character is the place in the text, so skipped characters leave no gap in the
        // wave.
        intro.Insert(letter++ * secondsPerLetter, lift);
    }
    intro.SetEase(Ease::InOutQuad).RealTime();

    co_await RealSeconds(intro.Duration());
    GameManager.SetState<Generate>();
}

Routine Generate::StartStep() {
    GameManager.gridGenerator->GenerateDefaultGrid();
    // The order matters: the blocks need the finished grid, and the goals are counted over the
    // blocks.
    co_await Until([this] { return GameManager.gridGenerator->HasGeneratedGrid(); });
    GameManager.CreateTileBlocks();
    GameManager.CheckGoals();
    GameManager.CheckAnimalGoals();
    GameManager.SetState<Spawning>();
}

Routine NextInput::EnableStep() {
    GameManager.StopWaitingForSwipe();
    GameManager.swipeListener = this;
    Listen(SwipeChecker::OnSwipe,
           [this](SwipeChecker::SwipeDirection direction) { WaitForInput(direction); });
    return {};
}

Routine NextInput::DisableStep() {
    StopWaiting();
    return {};
}

void NextInput::StopWaiting() {
    // A newer NextInput may have registered by now, and its claim must stay.
    if (GameManager.swipeListener.Get() == this) GameManager.swipeListener = nullptr;
    StopListening(SwipeChecker::OnSwipe);
}

void NextInput::WaitForInput(SwipeChecker::SwipeDirection direction) {
    using enum SwipeChecker::SwipeDirection;
    // A finger that strays across the pause panel makes no move.
    if (Time().scale == 0) return;
    switch (direction) {
        case UP: return GameManager.Shift(Directions::up);
        case DOWN: return GameManager.Shift(Directions::down);
        case LEFT: return GameManager.Shift(Directions::left);
        case RIGHT: return GameManager.Shift(Directions::right);
        case NONE: return;
    }
}

Routine LockInput::WaitForInput(float duration, Predicate released) {
    GameManager.blockShift = true;
    // The lock lasts for the duration and then until the predicate agrees. An empty predicate adds
    // no further wait.
    co_await Seconds(duration);
    while (released && !released()) co_await NextFrame();
    GameManager.blockShift = false;
    // The level may have ended or moved on during the wait, and the state it is in then must not
    // be replaced.
    if (GameManager.IsIn<LockInput>() && GameManager.WaitsForSwipe()) GameManager.SetState<NextInput>();
}

Routine Winner::StartStep() {
    constexpr float treeY = -202, panelY = 60;
    auto& manager = GameManager;

    manager.winTree->SetActive(true);
    const Sequence entrance(manager);
    entrance.Insert(0, Tweens::LocalMove(*manager.winTree, Vec2{0}, 1));
    entrance.Insert(0.5f, Tweens::Scale(*manager.winTree, 1.3f, 1));
    co_await RealSeconds(entrance.Duration());
    // A pause holds the entrance but not this wait.
    entrance.Kill(true);

    const Sequence panel(manager);
    panel.Insert(0, Tweens::AnchorMoveY(*manager.winTree, treeY, 0.5f));
    panel.Insert(0.5f, Tweens::AnchorMoveY(*manager.winBox, panelY, 0.5f));
    manager.DisplayGoals(std::to_string(manager.GameHasAnimals() ? manager.GetNumberOfAnimalsSaved()
                                                                 : manager.GetNumberOfTrees()));
    manager.getAud().Stop(manager.mainTheme);
    manager.getAud().Play(manager.winTheme);
    // The order counts: RetrieveCollectables adds the species bonus that DisplayFunds shows, and
    // OnEnd looks through the inventory that it fills and only then allows Continue.
    manager.RetrieveCollectables();
    manager.DisplayFunds();
    manager.OnEnd();
}

Loser::Loser(Mossgrove::GameManager& manager, const std::string& message) : State(manager) {
    // The message is tried as a localisation key, and is shown as it stands if no value is found
    // for it.
    manager.gameOverTextBox->text = LocalisationSystem::GetLocalisedValue(message).value_or(message);
}

Routine Loser::StartStep() {
    constexpr float duskSeconds = 2;
    auto& manager = GameManager;

    for (const auto& block : manager.m_TileBlocks)
        Tweens::Tint(block->GetRenderer(), Colors::grey, duskSeconds);
    manager.ChangeGlobalLights(0.5f, duskSeconds);
    manager.getAud().Stop(manager.mainTheme);
    const Sequence panel(manager);
    panel.Insert(duskSeconds, Tweens::LocalMove(*manager.loseBox, Vec2{0}, 1));
    manager.getAud().Play(manager.loseTheme);
    // After Continue the win has been paid out already, so a later loss leaves the inventory
    // alone.
    if (!manager.willContinue) manager.LoseCollectables();
    manager.OnEnd();

    co_await RealSeconds(panel.Duration());
    Tweens::ShakePosition(*manager.loseTree, {0.75f, 0}, 1).Loops(2);
    Tweens::LocalMoveY(*manager.loseBox, 0, 0.5f);
}

}  // namespace Mossgrove
