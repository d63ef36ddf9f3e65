/*
 * Plays one swipe, from the slide of the blocks to the merges and the next round. Shift works out
 * where each block goes with Slide, animates them together and hands over to CompleteMove, which
 * carries out the merges and enters Spawning. Until then mergingBlock marks a block that has found
 * a partner, and isMoving keeps out further swipes. IsStuck tells whether a move is left, and
 * UndoShift relies on the spaces that Slide recorded.
 */
#include <algorithm>

#include "board/animals/animal_behaviour.h"
#include "board/round/level_states.h"
#include "services/pools/pooling.h"

namespace Mossgrove {
namespace {

constexpr float mergeEffectSeconds = 1;

/// Two of a kind merge, unless one is locked or at the top of its ladder, or both carry an animal.
bool MergesAsPair(const TileBlock& target, const TileBlock& mover) {
    return target.CanMerge(mover.m_TileBlockData) && mover.NextKind() && !target.IsBlocked(mover) &&
           (!GameManager::HasAnimal(target, mover) || GameManager::CanMergeWithAnimals(target, mover));
}

/// Bare earth smothers a fire, whatever is burning.
bool Smothers(const TileBlock& target, const TileBlock& mover) {
    return target.CanMergeWithFire(mover) && !target.IsBlocked(mover) &&
           !GameManager::HasAnimal(target, mover);
}

/// Every block comes after those that lie between it and the wall.
TileBlocks NearestWallFirst(TileBlocks blocks, Vec2 direction) {
    // Ascending order suits left and down, and the reverse suits the other two: a row with x 0, 1,
    // 2 is handled as 2, 1, 0 on a swipe to the right, so each block finds those ahead of it
    // already settled.
    std::ranges::stable_sort(blocks, {}, [](const auto& block) {
        const Vec2 cell = block->spaceToFill->Pos();
        return std::pair(cell.x, cell.y);
    });
    if (direction == Directions::right || direction == Directions::up) std::ranges::reverse(blocks);
    return blocks;
}

bool HasMoved(const Ref<TileBlock>& block) {
    return block->mergingBlock || block->spaceToFill != block->previousSpace;
}

}  // namespace

void GameManager::Shift(Vec2 direction) {
    if (!HasStarted() || isMoving || gameOver) return;
    if (blockShift) return SetState<NextInput>();

    const TileBlocks blocks = NearestWallFirst(m_TileBlocks, direction);
    for (const auto& block : blocks) Slide(*block, direction);
    // A swipe that moves nothing costs no round and brings no new blocks, but it does end the
    // level if no move is left.
    if (std::ranges::none_of(blocks, HasMoved)) return IsStuck() ? LoseStuck() : SetState<NextInput>();

    StopWaitingForSwipe();
    isMoving = true;
    getAud().Play(moveShiftSFX);
    const Sequence slide(this);
    for (const auto& block : blocks) {
        const TileBlock& destination = block->mergingBlock ? *block->mergingBlock : *block;
        slide.Insert(0, block->GetMovement().MoveTile(destination.spaceToFill->Pos()));
    }
    slide.OnComplete(this, [this, blocks] { CompleteMove(blocks); });
}

void GameManager::Slide(TileBlock& block, Vec2 direction) {
    // Recorded for blocks that stay put as well, since HasMoved compares against it and UndoShift
    // takes a block without a previous space for a new one.
    block.SetPreviousBlock(block.spaceToFill);
    block.previousBlockData = block.m_TileBlockData;
    while (const auto next = gridGenerator->GetSpaceAtPos(block.spaceToFill->Pos() + direction)) {
        if (const auto other = next->OccupiedSpace) {
            if (Smothers(*other, block) || MergesAsPair(*other, block)) block.MergeBlock(*other);
            return;
        }
        block.SetBlock(*next);
    }
}

void GameManager::CompleteMove(const TileBlocks& blocks) {
    // The round event comes before the merges, so a fire still sees which block is about to go.
    if (!gameOver) OnNextRoundPassed.Raise();
    for (const auto& block : blocks)
        if (block && block->mergingBlock) MergeBlocks(*block->mergingBlock, *block);
    // Cleared before the test below, so that a level that ended during the slide is not left
    // marked as moving.
    isMoving = false;

    // A level that was lost during the slide gets its board tidied, and no further round.
    if (gameOver) return;
    BeginComputeRound();
    SetState<Spawning>();
}

void GameManager::MergeBlocks(TileBlock& baseBlock, TileBlock& endBlock) {
    // Healing may have lifted the block to the top while the other was sliding into it.
    const auto next = baseBlock.NextKind();
    ChangeBlock(baseBlock, *baseBlock.spaceToFill, next ? next : baseBlock.m_TileBlockData);
    baseBlock.isMerging = false;
    baseBlock.damaging = false;

    // The surviving block keeps its own rider or takes over that of endBlock, which has to happen
    // before endBlock is removed.
    const TileBlock& carrier = baseBlock.Carries() ? baseBlock : endBlock;
    baseBlock.SetChildObject(carrier.getAnimal());
    baseBlock.SetChildObject(carrier.getDino());

    SceneObject& effect = Pooling::Instance()->Spawn("MergeVFX", baseBlock.spaceToFill->Pos(), 0);
    RemoveBlock(endBlock);
    getAud().Play(mergeSFX);
    StartRoutine(UnPooledObject("MergeVFX", mergeEffectSeconds, effect));
}

bool GameManager::HasCombinations() const {
    return std::ranges::any_of(m_TileBlocks, [](const auto& block) {
        const TileBlocks neighbours = block->GetAdjacentBlocks();
        // A block without neighbours counts as having a move.
        return neighbours.empty() || std::ranges::any_of(neighbours, [&](const auto& other) {
                   return MergesAsPair(*block, *other);
               });
    });
}

bool GameManager::IsStuck() const {
    const auto isTaken = [](const auto& space) { return bool(space->OccupiedSpace); };
    return std::ranges::all_of(gridGenerator->emptySpaces, isTaken) && !gridGenerator->IsGrowing() &&
           !HasCombinations();
}

Routine GameManager::ComputeRound() {
    gridGenerator->GenerateGridExpansions(totalRounds, GetNumberOfTrees(), GetNumberOfAnimalsSaved(), [this] {
        return std::ranges::any_of(goals, &LevelGoals<TileBlockData>::reached);
    });
    // Setting round to zero also reaches Spawning, which deals the initial number of blocks when
    // it finds a zero there.
    if (round >= roundCountToCompute) {
        OnRoundComputed.Raise();
        round = 0;
        co_await NextFrame();
    }
    ++totalRounds;
}

void GameManager::UndoShift() {
    // Slide gives each block a previous space, so one without has come since the last swipe.
    const auto isNew = [](const auto& block) { return !block->previousSpace; };
    if (blockShift || isMoving || gameOver || std::ranges::all_of(m_TileBlocks, isNew)) return;
    // Loops over a copy, so that removing a block cannot upset the loop.
    for (const auto& block : TileBlocks(m_TileBlocks)) {
        if (isNew(block)) {
            Log::Info("Removendo Bloco Anterior {}", block->ToString());
            RemoveBlock(*block);
        } else {
            block->GoBack();
        }
    }
}

}  // namespace Mossgrove
