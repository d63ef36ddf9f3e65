/*
 * Deals new blocks on to free spaces and then decides how the level goes on. StartStep picks the
 * number of blocks and SpawnBlocks does the rest: it draws spaces and kinds, may put a rider on a
 * block, and ends in a loss, a win or NextInput. In dino mode the egg kind replaces the usual
 * lowest kind, and riders come from DinoPrefab. Riders are pooled objects whose data also joins
 * the manager's animalQueue.
 */
#include <algorithm>

#include "board/animals/animal_behaviour.h"
#include "board/round/level_states.h"
#include "services/pools/pooling.h"
#include "services/utils/utils.h"

namespace Mossgrove {
namespace {

constexpr float chanceOfLowestKind = 0.8f;

std::vector<Ref<EmptySpace>> FreeSpacesShuffled(const GridGenerator& grid) {
    // The random key puts the spaces in a random order. A multimap keeps both spaces when two keys
    // are equal, where a map would drop one.
    std::multimap<float, Ref<EmptySpace>> byLot;
    for (const auto& space : grid.emptySpaces)
        if (!space->OccupiedSpace) byLot.emplace(Random().Value(), space);
    std::vector<Ref<EmptySpace>> spaces;
    for (const auto& [lot, space] : byLot) spaces.push_back(space);
    return spaces;
}

int DrawAnimalLot(const TileBlockData& kind) {
    const int lot = kind.hasAnimal ? RandomUtils::Range(kind.getSpawnProbabilites()) : -1;
    Log::Info("{}", lot);
    return lot;
}

/// Puts the next animal of the block's kind on it, as an AnimalBehaviour or a DinoBehaviour.
template <class Rider>
void BringRider(GameManager& manager, TileBlock& block, const std::string& poolTag) {
    const Ref<Rider> rider = Pooling::Instance()->Spawn(poolTag, block.Pos(), 0).Get<Rider>();
    rider->SetAnimalData(block.m_TileBlockData->GetAnimal());
    rider->ShowUp(block);
    block.SetChildObject(rider);
    manager.animalQueue.push_back(rider->GetAnimalData());
}

}  // namespace

Routine Spawning::StartStep() {
    // A round of zero means the first deal, or the first since ComputeRound reset the count.
    SpawnBlocks(GameManager.round++ == 0 ? GameManager.numberOfInitialBlocks : GameManager.numberOfBlocks);
    co_return;
}

void Spawning::SpawnBlocks(int amount) {
    auto& manager = GameManager;
    // Judged before the new blocks come: a board that they fill gets one more swipe.
    const bool stuck = manager.IsStuck();
    auto spaces = FreeSpacesShuffled(*manager.gridGenerator);
    if (std::ssize(spaces) > amount) spaces.resize(static_cast<size_t>(amount));

    const bool dinoMode = IsDinoMode();
    // Comes before DrawKind, which picks by position in the list that this call changes.
    manager.OfferEggKind(dinoMode);
    const SpawnMisc spawnRider = dinoMode ? &Spawning::SpawnDino : &Spawning::SpawnAnimal;
    for (const auto& space : spaces) {
        TileBlock& block = manager.SpawnBlock(*space, DrawKind(dinoMode));
        if (manager.HasSublists())
            block.SetID(Utils::PickRandom(manager.overrideBlockList, &SubList::weight).id);
        // StartStep has counted this deal already: with roundToSpawnAnimals at 2, the third deal
        // since the count was zero is the first that may bring riders.
        if (manager.round > manager.roundToSpawnAnimals) (this->*spawnRider)(block);
    }

    // A stuck board loses before the goals are looked at, and after Continue they are not looked
    // at here at all.
    if (stuck)
        manager.LoseStuck();
    else if (!manager.willContinue && GoalsAreReached())
        manager.Win();
    else
        manager.SetState<NextInput>();
}

bool Spawning::IsDinoMode() const {
    const auto& manager = GameManager;
    // The platform is asked first and every time, since each question also refreshes its answer.
    return (manager.CanSpawnDino() || manager.CanSpawnDinoEditor) && !manager.specialBlocks.empty() &&
           manager.specialBlockIndex <= manager.specialBlocksAmount && manager.preloadLevel &&
           manager.preloadLevel->useDinoLegacy;
}

Ref<TileBlockData> Spawning::DrawKind(bool dinoMode) const {
    const auto alternative = GameManager.tileBlocksTypes.at(static_cast<size_t>(Random().Range(1, 3)));
    const auto usual = dinoMode ? GameManager.specialBlocks.front() : GameManager.GetFirstBaseBlock();
    // A value of 0.9 takes the alternative, and 0.5 the usual kind.
    return Random().Value() > chanceOfLowestKind ? alternative : usual;
}

bool Spawning::GoalsAreReached() {
    const auto isReached = [](const auto& goal) { return goal.reached; };
    // Refreshes the flags that are read below. An empty list of goals counts as reached.
    GameManager.CheckGoals();
    const bool treesStand = std::ranges::all_of(GameManager.goals, isReached);
    if (!GameManager.GameWithAnimals()) return treesStand;

    GameManager.CheckAnimalGoals();
    const bool won = treesStand && std::ranges::all_of(GameManager.animalsGoals, isReached);
    if (won) Log::Info("Winner Bro");
    return won;
}

void Spawning::SpawnAnimal(TileBlock& block) {
    const TileBlockData& kind = *block.m_TileBlockData;
    if (kind.FinishedListTraversal(kind.animalsToAppear)) return;
    const int lot = DrawAnimalLot(kind);
    // The kind is asked again whether it has an animal, because one without gets the lot -1, which
    // abs would match to a spawnProbabilityNumber of 1.
    if (kind.hasAnimal && std::abs(lot) == GameManager.spawnProbabilityNumber)
        BringRider<AnimalBehaviour>(GameManager, block, "AnimalPrefab");
}

void Spawning::SpawnDino(TileBlock& block) {
    const TileBlockData& kind = *block.m_TileBlockData;
    if (!kind.FinishedListTraversal(kind.animalsToAppear)) {
        DrawAnimalLot(kind);
        if (!kind.hasAnimal) return;
        BringRider<DinoBehaviour>(GameManager, block, "DinoPrefab");
    }
    // Brings the end of dino mode nearer. IsDinoMode is asked once per deal, so passing the limit
    // takes effect with the next deal. A block that returned above is not counted.
    ++GameManager.specialBlockIndex;
}

}  // namespace Mossgrove
