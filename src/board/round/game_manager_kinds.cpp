/*
 * Sorts the level's block kinds into the tables that the getters read. BuildKindTables gathers the
 * kinds without repeats, fills a ladder for each sub-list, or a single one under id 0, and splits
 * the gathered kinds by priority. It has to run before the getters that use those tables.
 * OfferEggKind later puts the egg kind into the base list or takes it out.
 */
#include <algorithm>

#include "board/round/game_manager.h"
#include "platform/game/vexlo_verdan_manager.h"

namespace Mossgrove {
namespace {

bool AnyHasAnimal(const BlockKinds& kinds) {
    return std::ranges::any_of(kinds, [](const auto& kind) { return kind->hasAnimal; });
}

void AddNew(BlockKinds& to, const BlockKinds& kinds) {
    for (const auto& kind : kinds)
        if (std::ranges::count(to, kind) == 0) to.push_back(kind);
}

}  // namespace

void GameManager::BuildKindTables() {
    NumberByPosition(tileBlocksTypes);
    for (const auto& source : Scenes().FindAll<IDamagedKinds>())
        AddNew(AllTileBlockTypes, source->TileBlockChanges());
    AddNew(AllTileBlockTypes, tileBlocksTypes);
    if (HasSublists()) {
        for (const SubList& subList : overrideBlockList) {
            AddNew(AllTileBlockTypes, subList.overrideBlockList);
            // The assignment copies the shared kinds first, so the ladder is those, followed by
            // the sub-list's own new ones.
            AddNew(PositiveBlockDictionary[subList.id] = tileBlocksTypes, subList.overrideBlockList);
        }
    } else {
        PositiveBlockDictionary[0] = tileBlocksTypes;
    }

    std::ranges::stable_sort(AllTileBlockTypes, {}, [](const auto& kind) { return kind->priority; });
    for (const auto& kind : AllTileBlockTypes)
        (kind->priority < 0 ? NegativeBlocks : PositiveBlocks).push_back(kind);
    // The sorted kinds run upwards, so -3, -1 becomes -1, -3 and back() is the lowest, as
    // GetLowestBlock expects.
    std::ranges::reverse(NegativeBlocks);

    // The special blocks go in after the split, so this step adds none to NegativeBlocks or
    // PositiveBlocks.
    if (gameWithVexloFeatures())
        AllTileBlockTypes.insert(AllTileBlockTypes.begin(), specialBlocks.begin(), specialBlocks.end());
}

const BlockKinds& GameManager::GetSublistByID(int id) const {
    const auto subList = std::ranges::find(overrideBlockList, id, &SubList::id);
    if (subList == overrideBlockList.end())
        throw std::out_of_range(fmt::format("the level has no sub-list {}", id));
    return subList->overrideBlockList;
}

// Throws for an id without a ladder. For a level without sub-lists, BuildKindTables fills only id
// 0.
const BlockKinds& GameManager::GetLadder(int id) const { return PositiveBlockDictionary.at(id); }

Ref<TileBlockData> GameManager::GetHighestBlock(int id) const {
    return HasSublists() ? GetSublistByID(id).back() : GetLastBaseBlock();
}

Ref<TileBlockData> GameManager::GetLowestBlock() const {
    return NegativeBlocks.empty() ? GetFirstBaseBlock() : NegativeBlocks.back();
}

bool GameManager::GameWithAnimals() const { return AnyHasAnimal(AllTileBlockTypes); }

bool GameManager::gameWithVexloFeatures() const {
    return AnyHasAnimal(specialBlocks) && (CanSpawnDinoEditor || CanSpawnDino());
}

bool GameManager::CanSpawnDino() {
    return VexloVerdanManager::instance && VexloVerdanManager::instance->GetDinoAchieve();
}

void GameManager::OfferEggKind(bool offered) {
    if (specialBlocks.empty()) return;
    // Erasing first keeps a repeated offer from adding a second copy. The insert below needs at
    // least one other kind in the list to stand behind.
    std::erase(tileBlocksTypes, specialBlocks.front());
    if (offered) tileBlocksTypes.insert(tileBlocksTypes.begin() + 1, specialBlocks.front());
    // The ladder is a copy of the base list, so it has to follow the change.
    if (!HasSublists()) PositiveBlockDictionary[0] = tileBlocksTypes;
}

}  // namespace Mossgrove
