/*
 * Inspects the running board and describes in words the rules that it breaks. BoardIsAtRest tells
 * whether the board has settled, and BrokenBoardRules is meant for that moment, since a pending
 * merge or a half-placed block would count as broken. The checks share one Findings and go on
 * after a failure, so a single call reports everything it finds. Links between cells, blocks,
 * animals and hazards are followed from both ends where possible, because a link can be broken on
 * one side alone.
 */
#include "support/board_at_rest.h"

#include "board/animals/animal_behaviour.h"
#include "board/round/game_manager.h"
#include "hazards/natural/hazard_natural_base.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct Findings {
    std::vector<std::string> broken;

    // Records a failure and returns, so callers must test a pointer themselves before they go on
    // to use it.
    void Require(bool holds, std::string_view rule, Vec2 where) {
        if (!holds) broken.push_back(fmt::format("{}, but not at {}", rule, where));
    }
};

void CheckCells(const GameManager& manager, Findings& findings) {
    const GridGenerator& grid = *manager.gridGenerator;
    // Together with the lookup of each position below, the equal count rules out surplus cells: a
    // duplicate or a stray one would make the number too high.
    findings.Require(static_cast<int>(grid.emptySpaces.size()) == grid._width * grid._height,
                     "there is one cell to a position", grid.GridWorldSize());
    for (int y = 0; y < grid._height; ++y) {
        for (int x = 0; x < grid._width; ++x) {
            const Vec2 position(x, y);
            const auto space = grid.GetSpaceAtPos(position);
            findings.Require(space && space->Pos() == position, "the cells fill a rectangle", position);
            // A missing cell has just been reported and an empty one is allowed, so neither goes
            // further.
            if (!space || !space->OccupiedSpace) continue;
            // The count must be exactly 1, which catches a block that is listed twice as well as
            // one that is not listed.
            findings.Require(std::ranges::count(manager.m_TileBlocks, space->OccupiedSpace) == 1 &&
                                 space->OccupiedSpace->spaceToFill == space,
                             "a cell's block is on the board and points back at it", position);
        }
    }
}

void CheckBlocks(const GameManager& manager, Findings& findings) {
    // Starts from the blocks in the scene and not from the manager's list, so a block left behind
    // without a cell is found too.
    for (const auto& block : Scenes().FindAll<TileBlock>()) {
        const auto& space = block->spaceToFill;
        findings.Require(space && space->OccupiedSpace == block, "a block's cell points back at it",
                         block->Pos());
        // Positions are compared with a small tolerance, because a movement may end a rounding
        // error away from the cell.
        findings.Require(space && glm::distance(block->Pos(), space->Pos()) < 0.001f,
                         "a block is drawn on its cell", block->Pos());
        findings.Require(!block->isMerging && !block->mergingBlock, "no merge is pending", block->Pos());
        // Only damaged land that is recovering stands below or above the level of its kind.
        const int level = block->health, kindLevel = block->m_TileBlockData->priority;
        // A kind at 0 may stand at -2, and a kind at -2 may stand at -1. A kind at 3 has to be at
        // exactly 3.
        findings.Require(level == kindLevel || (level < 0 && kindLevel <= 0), "a block's level is its kind's",
                         block->Pos());
    }
    for (const auto& block : manager.m_TileBlocks)
        findings.Require(block->IsLive(), "no listed block is in the pool", block->Pos());
}

void CheckAnimals(const GameManager& manager, Findings& findings) {
    // Animals that came must be saved, lost or still in the scene. If 5 came, 2 are saved and 1 is
    // lost, the loop has to count 2 more.
    size_t accountedFor = manager.animalsSaved.size() + manager.lostAnimals.size();
    for (const auto& animal : Scenes().FindAll<AnimalBehaviour>()) {
        // Saved animals are in the sum already. This comes before the test for being in play, so
        // that animals still waiting count as well.
        if (!animal->isSaved) ++accountedFor;
        if (!animal->IsInPlay()) continue;
        const auto& block = animal->standingBlock;
        // A block holds its passenger in one of two places, as an animal or as a dino, and either
        // will do.
        const bool carried =
            block && (block->getAnimal() == animal || block->getDino().Get() == animal.Get());
        findings.Require(carried && block->IsLive() && animal->Object().Parent().Get() == &block->Object(),
                         "an animal in play stands on a live block", animal->Object().Position());
    }
    if (accountedFor != manager.animalQueue.size())
        findings.broken.push_back(fmt::format("{} animals came, but {} are saved, fled or still there",
                                              manager.animalQueue.size(), accountedFor));
}

void CheckHazards(const GameManager& manager, Findings& findings) {
    for (const auto& block : manager.m_TileBlocks)
        if (const auto hazard = block->affectedHazard.As<HazardNaturalBase>())
            findings.Require(hazard->IsLive() && !hazard->HasEnded() && hazard->affectedBlock == block,
                             "a block's hazard is alive and sits on it", block->Pos());
    for (const auto& hazard : Scenes().FindAll<HazardNaturalBase>()) {
        // A hazard that has not settled on a block, or has already ended, may still exist in the
        // scene and owes the board nothing.
        if (!hazard->affectedBlock || hazard->HasEnded()) continue;
        findings.Require(std::ranges::count(manager.m_TileBlocks, hazard->affectedBlock) == 1,
                         "a settled hazard's block is on the board", hazard->GetPos());
        findings.Require(hazard->affectedBlock->affectedHazard.Get() == hazard.Get(),
                         "a settled hazard is the one that its block holds", hazard->GetPos());
    }
}

}  // namespace

bool BoardIsAtRest() {
    const auto manager = GameManager::instance;
    // The order matters: the manager must exist and the round must have started before movement
    // and growth are asked about. Without a manager the answer is false.
    return manager && manager->HasStarted() && !manager->IsMoving() && !manager->gridGenerator->IsGrowing();
}

std::vector<std::string> BrokenBoardRules() {
    // Needs a live GameManager, which a true result from BoardIsAtRest guarantees.
    const GameManager& manager = *GameManager::instance;
    Findings findings;
    CheckCells(manager, findings);
    CheckBlocks(manager, findings);
    CheckAnimals(manager, findings);
    CheckHazards(manager, findings);
    return findings.broken;
}

}  // namespace Testing
