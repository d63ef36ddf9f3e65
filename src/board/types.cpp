/*
 * Tells the type table which classes of the board it should know and which of their methods can be
 * run by name. RegisterBoardTypes is the way in and hands the same table to four helpers, for
 * pieces, grid, round and rewards. Add enters a type, and Operation, chained to it, ties a string
 * to a method or to a small lambda. The strings are separate from the C++ names, so renaming a
 * method leaves its string as it was.
 */
#include "board/types.h"

#include "board/animals/animal_behaviour.h"
#include "board/animals/miscellanious_manager.h"
#include "board/collectables/scientific_data.h"
#include "board/display/game_displayer.h"
#include "board/enum_manager.h"
#include "board/grid/tile_area.h"
#include "board/round/game_manager.h"
#include "board/score/score_manager.h"
#include "board/score/timer_manager.h"

namespace Mossgrove {
namespace {

void RegisterPieces(TypeTable& types) {
    types.Add<TileBlockData>();
    types.Add<TileBlock>();
    types.Add<BlockRenderer>();
    types.Add<TileBlockMovement>();
    types.Add<AnimalSimple>();
    types.Add<AnimalBehaviour>();
    types.Add<DinoBehaviour>();
    types.Add<MiscellaniousManager>();
}

void RegisterGrid(TypeTable& types) {
    types.Add<EmptySpaceData>();
    types.Add<EmptySpace>();
    types.Add<TileArea>();
    types.Add<EmptySpaceSelection>();
    // GenerateCustomGrid takes two numbers, so a lambda unpacks them from one IVec2. The other
    // operations here take one number or nothing.
    types.Add<GridGenerator>()
        .Operation("GenerateDefaultGrid", &GridGenerator::GenerateDefaultGrid)
        .Operation("GenerateSquaredGrid", &GridGenerator::GenerateSquaredGrid)
        .Operation("GenerateCustomGrid",
                   [](GridGenerator& grid, IVec2 size) { grid.GenerateCustomGrid(size.x, size.y); })
        .Operation("AddRow", [](GridGenerator& grid, int rows) { grid.AddRow(rows); })
        .Operation("AddColumn", [](GridGenerator& grid, int columns) { grid.AddColumn(columns); });
}

void RegisterRound(TypeTable& types) {
    // A call by name may come at a moment that the states did not choose, so the methods' own
    // guards matter: Continue does nothing unless a win has allowed it, and UndoShift nothing
    // while blocks are moving.
    types.Add<GameManager>()
        .Operation("Continue", &GameManager::Continue)
        .Operation("UndoShift", &GameManager::UndoShift)
        .Operation("BeginComputeRound", &GameManager::BeginComputeRound)
        .Operation("AddRoundReach", &GameManager::AddRoundReach)
        .Operation("CreateTileBlocks", &GameManager::CreateTileBlocks)
        .Operation("ClearTileBlocks", &GameManager::ClearTileBlocks)
        .Operation("DeleteGridEditor", &GameManager::DeleteGridEditor);
    types.Add<GameDisplayer>().Operation("RecoilIconImages", &GameDisplayer::RecoilIconImages);
    types.Add<GoalDisplayer>();
    types.Add<LevelScenery>();
    types.Add<LightManager>();
    types.Add<EnumManager>();
    types.Add<GlobalFloatRangeVariable>();
}

void RegisterRewards(TypeTable& types) {
    types.Add<CollectableObject>();
    types.Add<VexloCollectable>();
    types.Add<InventoryObject>();
    types.Add<ScientificData>().Operation("ChageInfo", &ScientificData::ChageInfo);
    types.Add<ScoreBoard>();
    types.Add<ScoreDisplay>();
    types.Add<ScoreManager>();
    types.Add<TimerManager>();
}

}  // namespace

void RegisterBoardTypes(TypeTable& types) {
    RegisterPieces(types);
    RegisterGrid(types);
    RegisterRound(types);
    RegisterRewards(types);
}

}  // namespace Mossgrove
