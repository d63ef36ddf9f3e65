#pragma once

#include "services/game.h"

namespace Mossgrove {

enum class GameStates {
    Starting,
    Paused,
    SpawningGrid,
    UpdatingGrid,
    SpawningBlocks,
    SpawningSpecialBlocks,
    WaitingForInput,
    Moving,
    Win,
    Lose
};
DATA_ENUM(GameStates, Starting, Paused, SpawningGrid, UpdatingGrid, SpawningBlocks, SpawningSpecialBlocks,
          WaitingForInput, Moving, Win, Lose)

/// Lets a scene label itself with a phase of the game.
class EnumManager : public Component {
public:
    GameStates _GameStates = GameStates::Starting;
    DATA_FIELDS(EnumManager, (Component), _GameStates)
};

/// A component that only marks its object.
class GlobalFloatRangeVariable : public Component {
public:
    DATA_FIELDS(GlobalFloatRangeVariable, (Component))
};

}  // namespace Mossgrove
