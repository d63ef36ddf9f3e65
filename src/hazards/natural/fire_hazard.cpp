/*
 * Runs a fire from its strike on a block to its end. Begin picks a cell and Target settles there,
 * which sets hasStarted; from then on the base class calls CheckForm when a round passes, and that
 * hits, spreads or burns out. Spread creates further fires that enter directly through Target,
 * without Begin. Both burning out and being destroyed lead to End, which calls Leave.
 */
#include "hazards/natural/fire_hazard.h"

#include "board/round/game_manager.h"
#include "services/audio/audio_manager.h"
#include "services/utils/utils.h"

namespace Mossgrove {
namespace {

/// Below this a block burns down at one hit.
constexpr int lowestToResist = 4;

/// Tall growth resists a fire better: the higher the block, the fewer levels it loses.
int LevelsLostToFire(int priority) { return std::max(2, 9 - priority); }

}  // namespace

void FireHazard::Begin() {
    const GridGenerator& grid = *GameManager::instance->gridGenerator;
    std::vector<Vec2> edge = grid.GetBoardEdgePositions();
    // Cells without a block stay in the draw, so a strike can still fizzle out in Target.
    std::erase_if(edge, [&](Vec2 position) { return IsTaken(*grid.GetSpaceAtPos(position)); });
    if (edge.empty()) return Object().Destroy();
    Target(*grid.GetSpaceAtPos(edge[Random().Range(0, static_cast<int>(edge.size()))]));
}

void FireHazard::Target(EmptySpace& space) {
    if (!space.OccupiedSpace || IsTaken(space)) {
        constexpr Color scorched{1, 0.5f, 0.4f, 1};
        Tweens::Tint(space.GetSpriteRenderer(), scorched, 0.5f).Loops(2).OnComplete(this, [this] {
            Object().Destroy();
        });
        return;
    }
    SetTile(*space.OccupiedSpace);
    hasStarted = true;
    mainThemeInstance.Start();
}

// The damaging mark also makes Spread pass over this block when a neighbouring fire looks for
// somewhere to go.
void FireHazard::SetTile(TileBlock& tile) {
    HazardNaturalBase::SetTile(tile);
    tile.damaging = true;
}

// The block can move, so the fire follows it. Before hasStarted is set there may be no
// affectedBlock to read.
void FireHazard::OnLateUpdate() {
    if (hasStarted) SetPos(affectedBlock->Pos());
}

void FireHazard::CheckForm() {
    if (CountRound()) BurnOut();
    if (naturalHazard->willSpread) {
        // The counter restarts at 0 but is raised in the same round. With roundsToSpread at 3, the
        // first spread comes in round 4 and the next in round 7.
        if (naturalHazard->roundsToSpread <= static_cast<float>(roundForm)) {
            Spread();
            roundForm = 0;
        }
        ++roundForm;
    }
    // The round event comes before the merges, so a fire still sees which block is about to go.
    if (affectedBlock->mergingBlock || affectedBlock->isMerging) {
        Log::Info("Apagou o Fogo");
        BurnOut();
    }
}

void FireHazard::BurnOut() {
    // The last hit uses entry 1 of the list, while the regular hits of CountRound use entry 0, so
    // the data needs at least two entries.
    AffectTileBlock(naturalHazard->tileBlocksTypesToChange.at(1));
    End();
}

void FireHazard::AffectTileBlock(const Ref<TileBlockData>& newKind) {
    TileBlock& block = *affectedBlock;
    // A priority of 4 loses 5 levels, 6 loses 3, and from 7 upwards it stays at 2. A priority of 3
    // or less changes to newKind instead.
    if (const int priority = block.m_TileBlockData->priority; priority >= lowestToResist)
        block.Decrement(LevelsLostToFire(priority));
    else
        block.ChangeData(newKind, -naturalHazard->dmgAmount);
    Flash(block, Colors::red);
    Tweens::Scale(block.Object(), 1.11f, 0.2f).Loops(2);
    Play(naturalHazard->hazardHitSfx);
    OnHit.Raise();
}

void FireHazard::Spread() {
    for (const Vec2 direction : Utils::Get4Dirs(Object())) {
        const Ref<TileBlock> neighbour = affectedBlock->GetAdjacentBlock(direction);
        if (!neighbour || neighbour->damaging || neighbour->HasNaturalHazard() || !canTraverse) continue;
        naturalHazard->itsPrefab->InstantiateAt(neighbour->Pos())
            .Get<IHazard>()
            ->Target(*neighbour->spaceToFill);
        // Nothing sets canTraverse back to true, so a DIRECTIONAL fire lights one neighbour in its
        // whole life: the first suitable one in the order of Get4Dirs.
        if (naturalHazard->pathFindingType == TraversalType::DIRECTIONAL) canTraverse = false;
    }
}

Routine FireHazard::UpdateForm() {
    co_await Until([this] { return naturalHazard->willSpread; });
    co_await Seconds(naturalHazard->spreadTimer);
    Log::Info("SPREADING");
    Spread();
}

void FireHazard::Leave() {
    if (naturalHazard->hazardTheme)
        AudioManager::instance->Stop(naturalHazard->hazardTheme, StopMode::Immediate);
    Object().Destroy();
}

void FireHazard::OnDestroy() {
    // A fire that was carried in goes with its walker, and must not leave its crackle behind.
    if (hasStarted) End();
}

}  // namespace Mossgrove
