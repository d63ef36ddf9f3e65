/*
 * Times the frames of a full 6 × 6 board with four burning blocks under rain. OpenFullBoard
 * prepares and checks the board before the timer exists, so its frames do not count. Then twelve
 * showers run one after the other, and their frames give the median and the 99th percentile.
 */
#include "board/round/game_manager.h"
#include "boosters/cinematics/booster_cinematic.h"
#include "hazards/hazard_manager.h"
#include "measuring.h"

namespace Benchmark {
namespace {

using namespace Mossgrove;

constexpr int side = 6, fires = 4, showers = 12;

void OpenFullBoard(Playtest& playtest) {
    PreloadLevel& level = *Assets().Load<PreloadLevel>("levels/9");
    level.defaultWidth = level.defaultHeight = side;
    playtest.OpenLevel("9");
    playtest.bot.Dismiss();

    GameManager& manager = *GameManager::instance;
    const BlockKinds& ladder = manager.GetPBlocks();
    // Advances only for cells filled here. With a ladder of 7 kinds the index runs from 0 to 5 and
    // starts again, so the last kind does not come up.
    size_t spawned = 0;
    // All kinds but the tree, which would end the level.
    for (const Ref<EmptySpace>& space : manager.gridGenerator->emptySpaces)
        if (!space->OccupiedSpace) manager.SpawnBlock(*space, ladder[spawned++ % (ladder.size() - 1)]);
    for (int i = 0; i < fires; ++i) {
        playtest.game.Wait(1);
        HazardManager::Instance()->ChooseHazard(Assets().Load<HazardData>("hazards/fire"));
    }
    playtest.game.Wait(1);
    playtest.bot.Dismiss();
    // An empty cell or a missing fire would make the frames cheaper, so the run stops unless there
    // are 36 blocks and exactly 4 damaging ones.
    if (std::ssize(manager.m_TileBlocks) != ptrdiff_t{side} * side ||
        std::ranges::count(manager.m_TileBlocks, true, &TileBlock::damaging) != fires)
        throw std::runtime_error("the board is not full and burning");
}

/// Torrential rain from its first drop to its last. The booster is not applied, so the fires burn on.
void Shower(GameDriver& game) {
    const Ref<Booster> rain = Assets().Load<Booster>("boosters/torrential-rain");
    rain->AreaRange = {side, side};
    // The middle of cells 0 to 5 is 2.5 on both axes, so an area of 6 × 6 placed there covers the
    // board.
    const Ref<BoosterCinematic> cinematic =
        rain->BoosterCinematic->InstantiateAt(Vec2{side - 1} / 2.0f).Get<BoosterCinematic>();
    cinematic->SetBooster(rain);
    game.Wait(cinematic->Play().Duration() + rain->duration);
    cinematic->Stop();
}

}  // namespace

void MeasureBoardFrame() {
    GameDriver game;
    Playtest playtest(game);
    OpenFullBoard(playtest);

    std::vector<Duration> frames;
    const FrameTimer timer(game, [&](Duration frame) { frames.push_back(frame); });
    for (int i = 0; i < showers; ++i) Shower(game);
    Report("Full 6 × 6 board with fire and rain: median frame", Percentile(frames, 0.5), "5 ms");
    Report(fmt::format("The same: 99th percentile of {} frames", frames.size()), Percentile(frames, 0.99),
           "10 ms");
}

}  // namespace Benchmark
