#pragma once

#include "board/round/game_manager.h"

namespace Mossgrove {

/// A phase of a level: BeginStage, Generate, then Spawning and NextInput in turn, until Winner or Loser.
using LevelState = State<GameManager>;

/// The banner with the level's objective.
class BeginStage : public LevelState {
public:
    using State::State;
    Routine StartStep() override;
};

/// The cells drop in.
class Generate : public LevelState {
public:
    using State::State;
    Routine StartStep() override;
};

/// New blocks come, and the level is won, is lost or goes on.
class Spawning : public LevelState {
public:
    using State::State;
    Routine StartStep() override;
    void SpawnBlocks(int amount) override;

    /// These may put an animal, or an egg, on a new block.
    using SpawnMisc = void (Spawning::*)(TileBlock&);
    void SpawnAnimal(TileBlock& block);
    void SpawnDino(TileBlock& block);

private:
    bool IsDinoMode() const;
    Ref<TileBlockData> DrawKind(bool dinoMode) const;
    bool GoalsAreReached();
};

/// Waits for one swipe, in place of any other that was waiting.
class NextInput : public LevelState {
public:
    using State::State;
    using State::WaitForInput;
    Routine EnableStep() override;
    Routine DisableStep() override;
    void WaitForInput(SwipeChecker::SwipeDirection direction) override;
    void StopWaiting();
};

/// Swipes move nothing for a while. A board that was waiting for one then returns to NextInput.
class LockInput : public LevelState {
public:
    using State::State;
    using State::WaitForInput;
    Routine WaitForInput(float duration, Predicate released) override;
};

/// The win's show and its pay-out. Enter it through GameManager::Win.
class Winner : public LevelState {
public:
    using State::State;
    Routine StartStep() override;
};

/// The loss's show. Enter it through GameManager::Lose.
class Loser : public LevelState {
public:
    Loser(Mossgrove::GameManager& manager, const std::string& message);
    Routine StartStep() override;
};

}  // namespace Mossgrove
