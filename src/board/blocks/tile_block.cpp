/*
 * Runs a block through its life on the board: arrival, level changes, locking, merging, carrying
 * an animal and leaving. `health` is the level, and SetLevel turns it into a kind, which
 * ChangeData shows unless the game is over. A block and its space point at each other, so SetBlock
 * and FreeSpace have to keep both ends in step. LeaveBoard cuts the links to riders and space, and
 * OnDisable resets the state so that the object can start afresh.
 */
#include "board/blocks/tile_block.h"

#include <algorithm>

#include "board/animals/animal_behaviour.h"
#include "board/round/game_manager.h"
#include "services/audio/audio_manager.h"

namespace Mossgrove {
namespace {

void HopOn(AnimalBehaviour& rider) { Tweens::LocalMoveY(rider.Object(), 0.9f, 0.3f).Relative().Loops(2); }

// Returns the first match, which is the next kind up only if the list ascends: with priorities 0,
// 1, 2 and level 1 it gives 2, and with level 2 null.
Ref<TileBlockData> FirstAbove(const BlockKinds& kinds, int level) {
    const auto above = std::ranges::find_if(kinds, [&](const auto& kind) { return kind->priority > level; });
    return above == kinds.end() ? nullptr : *above;
}

}  // namespace

void BlockRenderer::Draw(const Brush& brush) const {
    SpriteRenderer::Draw(brush);
    const auto mark = [&](const Sprite& picture) {
        brush.Picture(picture, Rect::Around(offset, picture.WorldSize()));
    };
    // The marks are drawn after the block's own picture, so they lie on top of it, the lock over
    // the smoulder.
    if (showsSmoulder && smoulderSprite) mark(*smoulderSprite);
    if (showsLock && lockSprite) mark(*lockSprite);
}

Tween TileBlockMovement::MoveTile(Vec2 target) {
    previousDirection = target;
    return Tweens::Move(Object(), target, moveDuration).SetEase(moveEaseType);
}

void TileBlock::OnCreate() {
    gameManager = GameManager::instance;
    _renderer = Object().Get<BlockRenderer>();
    m_TileBlockMovement = Object().Get<TileBlockMovement>();
}

void TileBlock::OnEnable() {
    GameManager::OnNextRoundPassed.Subscribe(WhileEnabled(), [this] { CheckLockState(); });
}

void TileBlock::OnUpdate() {
    // Until the hop has landed, the airborne sorting order from Init has to stay.
    if (!hasInitialized) return;
    // Rows nearer the bottom are in front, so that a tree's crown covers the block behind it.
    _renderer->sortingOrder = static_cast<int>(-Pos().y) + 1;
    if (gameManager->gameOver) return;

    // A block at its top level is locked like a permanent one, but shows no lock. Only an ordinary
    // lock turns the block grey.
    const bool atTop = MaxBlockReached();
    if (BlockPerm || atTop)
        Lock = true;
    else if (Lock)
        _renderer->color = Colors::grey;
    _renderer->showsLock = Lock && !atTop;
    _renderer->showsSmoulder = damaging;
}

void TileBlock::CheckLockState() {
    if (BlockPerm) return;
    // A damaged block recovers one level a round. If the first base kind has priority 0, a health
    // of -2 becomes -1, then 0, when the base kind is shown. Its lock comes off a round later, as
    // only the first branch clears it.
    if (health >= 0) {
        Lock = false;
        _renderer->color = Colors::white;
    } else if (const auto first = gameManager->GetFirstBaseBlock(); ++health >= first->priority) {
        ChangeData(first);
    }
}

void TileBlock::LeaveBoard() {
    OnLeavingBoard.Raise();
    // Listeners belong to this stay on the board, and must not be called when the object leaves
    // again.
    OnLeavingBoard.Clear();
    if (objectStanding) objectStanding->RunAway();
    if (dinoStanding) dinoStanding->RunAway();
    // An animal that is celebrating is still a child here, though in neither slot, so detaching
    // lets it finish without the block.
    for (const auto& child : Object().Children()) child->SetParent(nullptr);
    FreeSpace();
    Tweens::KillAllOn(Object());
}

void TileBlock::OnDisable() {
    health = 0;
    hasInitialized = isMerging = damaging = Lock = BlockPerm = false;
    spaceToFill = previousSpace = nullptr;
    previousBlockData = nullptr;
    mergingBlock = nullptr;
    affectedHazard = nullptr;
    // There is no renderer yet if the block is disabled before OnCreate has found one.
    if (!_renderer) return;
    _renderer->color = Colors::white;
    _renderer->showsLock = _renderer->showsSmoulder = false;
}

std::string TileBlock::ToString() const {
    return fmt::format("{} {} {} ID: {}", Object().name, Pos(), m_TileBlockData->AssetName(), idTracker);
}

void TileBlock::Init(const Ref<TileBlockData>& kind) {
    Show(kind);
    health = kind->priority;
    _renderer->sortingOrder = airborneOrder;
    Hop();
}

void TileBlock::Init() {
    hasInitialized = false;
    Hop();
}

void TileBlock::Hop() {
    AudioManager::instance->Play(spawnSfx);
    Tweens::PunchScale(Object(), 0.15f, 0.2f);
    // The block goes live after both loops, 0.3 s in all; until then OnUpdate skips it.
    Tweens::MoveY(Object(), 0.75f, 0.15f).Relative().Loops(2).OnComplete(this, [this] {
        AudioManager::instance->Play(landingSfx);
        hasInitialized = true;
    });
}

void TileBlock::Show(Ref<TileBlockData> kind) {
    _renderer->sprite = kind->tileSprite;
    _renderer->color = kind->colorOverlay;
    // The replaced kind is kept for GoBack.
    previousBlockData = std::exchange(m_TileBlockData, std::move(kind));
}

// Changes the kind alone and leaves the level as it is.
void TileBlock::ChangeData(const Ref<TileBlockData>& kind) { ChangeData(kind, health); }

void TileBlock::ChangeData(const Ref<TileBlockData>& kind, int level) {
    // A hazard that is still on its way must not take the trees of a level that has been won.
    if (gameManager->gameOver) return;
    Show(kind);
    health = level;
}

void TileBlock::Increment(int times) { SetLevel(health + times); }

void TileBlock::Decrement(int times) { SetLevel(health - times); }

void TileBlock::SetLevel(int level) {
    const auto top = MaxTileBlockData();
    // With kinds from -2 to 5, a level of -4 becomes -2, and 6 becomes 5 with the top kind taken
    // directly, not looked up in the ladder.
    const int within = std::clamp(level, gameManager->GetLowestBlock()->priority, top->priority);
    ChangeData(level > within ? top : CheckGain(within), within);
}

// Levels from 0 up index the ladder, so 3 gives its fourth kind. Negative ones index the damaged
// kinds, -1 the first and -2 the second. Positions past the end give the last kind, so the list
// used must not be empty. Without damaged kinds, a negative level gives the ladder's first.
Ref<TileBlockData> TileBlock::CheckGain(int level) const {
    const BlockKinds& ladder = gameManager->GetLadder(idTracker);
    const BlockKinds& damaged = gameManager->GetNBlocks();
    const auto nearest = [](const BlockKinds& kinds, int position) {
        return kinds[std::min(static_cast<size_t>(std::max(position, 0)), kinds.size() - 1)];
    };
    return level < 0 && !damaged.empty() ? nearest(damaged, -level - 1) : nearest(ladder, level);
}

Ref<TileBlockData> TileBlock::MaxTileBlockData() const { return gameManager->GetHighestBlock(idTracker); }

Ref<TileBlockData> TileBlock::NextKind() const {
    // Goes by the priority of the kind, not by `health`. The base kinds come before the block's
    // own sublist, and null means that nothing is left to merge into.
    const int level = m_TileBlockData->priority;
    if (const auto base = FirstAbove(gameManager->tileBlocksTypes, level)) return base;
    return gameManager->HasSublists() ? FirstAbove(gameManager->GetSublistByID(idTracker), level) : nullptr;
}

void TileBlock::FreeSpace() {
    // Another block may have taken the space since, and its claim must stay.
    if (spaceToFill && spaceToFill->OccupiedSpace.Get() == this) spaceToFill->OccupiedSpace = nullptr;
}

void TileBlock::SetBlock(EmptySpace& space) {
    // The old space has to be freed while `spaceToFill` still names it, or it would go on pointing
    // at this block.
    FreeSpace();
    spaceToFill = space;
    space.OccupiedSpace = this;
}

void TileBlock::GoBack() {
    if (!previousSpace) return;
    SetBlock(*previousSpace);
    Object().SetPosition(previousSpace->Pos());
    const auto kind = previousBlockData;
    if (!kind || kind == m_TileBlockData) return;
    ChangeData(kind, kind->priority);
    // Going back twice must not bring the undone kind again.
    previousBlockData = kind;
}

void TileBlock::MergeBlock(TileBlock& other) {
    // Marks both partners, so that IsOpenToMerge refuses a third block, and frees the mover's
    // space at once for whatever follows.
    mergingBlock = other;
    other.isMerging = true;
    FreeSpace();
}

bool TileBlock::IsOpenToMerge() const { return !isMerging && !mergingBlock && NextKind(); }

bool TileBlock::CanMerge(const Ref<TileBlockData>& kind) const {
    return kind == m_TileBlockData && IsOpenToMerge();
}

bool TileBlock::CanMerge(TileBlockType flag) const {
    // Here the kinds have to differ, and only a burning block accepts.
    return damaging && flag != m_TileBlockData->tileBlockType && IsOpenToMerge();
}

bool TileBlock::CanMergeWithFire(const TileBlock& mover) const {
    return damaging && mover.m_TileBlockData->tileBlockType == TileBlockType::DESMATADO && IsOpenToMerge();
}

Ref<TileBlock> TileBlock::GetAdjacentBlock(Vec2 direction) const {
    // Null stands for three cases: this block has no space, the grid ends there, or the space is
    // empty.
    if (!spaceToFill) return nullptr;
    const auto next = gameManager->gridGenerator->GetSpaceUnder(spaceToFill->Pos() + direction);
    return next ? next->OccupiedSpace : nullptr;
}

TileBlocks TileBlock::GetAdjacentBlocks() const {
    TileBlocks neighbours;
    for (const Vec2 direction : {Directions::up, Directions::down, Directions::left, Directions::right})
        if (const auto neighbour = GetAdjacentBlock(direction)) neighbours.push_back(neighbour);
    return neighbours;
}

void TileBlock::ExpurgeHazard() { affectedHazard->End(); }

void TileBlock::SetChildObject(const Ref<AnimalBehaviour>& animal) {
    if (!animal) return;
    animal->SetStandingBlock(*this);
    HopOn(*animal);
}

void TileBlock::SetChildObject(const Ref<DinoBehaviour>& egg) {
    if (!egg) return;
    egg->SetStandingBlock(*this);
    // SetStandingBlock has just filed the egg as an ordinary animal, so it is moved to its own
    // slot.
    objectStanding = nullptr;
    dinoStanding = egg;
    egg->IncrementEgg();
    HopOn(*egg);
}

void TileBlock::RemoveChildObject() {
    if (!objectStanding) return;
    objectStanding->Object().SetParent(nullptr);
    // Without a block, an animal still in play runs away at its next CheckTileBlock, unless it is
    // given another first.
    objectStanding->standingBlock = nullptr;
    objectStanding = nullptr;
}

}  // namespace Mossgrove
