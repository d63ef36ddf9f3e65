/*
 * Passes the carried level's settings to the managers of the game scene. The setters dereference
 * the level unchecked, so a caller first goes through Carrying, which gives a carrier only when it
 * holds a level.
 */
#include "board/levels/preload_level_handler.h"

#include "board/animals/miscellanious_manager.h"
#include "board/round/game_manager.h"

namespace Mossgrove {

Ref<PreloadLevelHandler> PreloadLevelHandler::Carrying() {
    const auto carrier = Instance();
    return carrier && carrier->PreloadIsSet() ? carrier : nullptr;
}

void PreloadLevelHandler::OnCreate() { Object().KeepAcrossScenes(); }

void PreloadLevelHandler::SetGridGenerator(GridGenerator& grid) const {
    const PreloadLevel& level = *PreloadLevelData;
    grid.SetWidth(level.defaultWidth);
    grid.SetHeight(level.defaultHeight);
    grid.SetEmptySpaceDataList(level.GetEmptySpaceData());
    grid.SetGridExpansions(level.GetGridExpansions());
}

// Runs inside GameManager's OnCreate, before that builds its kind tables and goal totals from
// these values. The lists replace the scene's even when empty, while a missing theme leaves the
// scene's own.
void PreloadLevelHandler::SetGameManager(GameManager& manager) const {
    const PreloadLevel& level = *PreloadLevelData;
    manager.SetGallery(level.GetGallery().As<IReserve>());
    if (level.GetLevelTheme()) manager.SetTheme(level.GetLevelTheme());
    manager.SetLevelType(level.IsTipoC());
    manager.SetLevelGoals(level.GetLevelGoals());
    manager.SetAnimalGoals(level.GetAnimalGoals());
    manager.SetTileBlockDataList(level.GetBlockDatas());
    manager.SetOverrideBlocks(level.GetOverrideBlockDatas());
    manager.SetTileBlockSpecialDataList(level.GetSpecialBlockDatas());
}

// Without an inventory in the level, the manager keeps the one it has.
void PreloadLevelHandler::SetLevelInventory(MiscellaniousManager& manager) const {
    if (const auto inventory = PreloadLevelData->GetInventoryObject()) manager.SetInventory(inventory);
}

}  // namespace Mossgrove
