/*
 * Adds to Playtest what concerns the board: the commands that start a level and play it, and the
 * reporters that describe the round and the boosters. AddBoardCommands registers both from
 * Playtest's constructor, and State calls the reporters on each reading. OpenLevel puts the level
 * into the carrier, changes scene and waits for the round.
 */
#include "board/levels/preload_level_handler.h"
#include "board/round/game_manager.h"
#include "boosters/booster_container.h"
#include "services/scenes/scene_index.h"
#include "support/playtest.h"

namespace Testing {
namespace {

using namespace Mossgrove;

Vec2 WayNamed(const std::string& name) {
    const std::map<std::string, Vec2> ways{{"up", Directions::up},
                                           {"down", Directions::down},
                                           {"left", Directions::left},
                                           {"right", Directions::right}};
    if (!ways.contains(name))
        throw std::runtime_error(fmt::format("\"{}\" is not up, down, left or right", name));
    return ways.at(name);
}

void ReportBoard(Playtest::Json& state) {
    const Ref<GameManager> manager = GameManager::instance;
    // Leaves State's null board and zero moves as they are when there is no round.
    if (!manager) return;
    auto blocks = Playtest::Json::array();
    for (const Ref<TileBlock>& block : manager->m_TileBlocks) {
        const IVec2 cell = block->spaceToFill->Pos();
        const TileBlockData& kind = *block->m_TileBlockData;
        blocks.push_back({{"x", cell.x},
                          {"y", cell.y},
                          {"kind", kind.tileSprite->AssetName()},
                          {"level", kind.priority},
                          {"locked", block->Lock},
                          {"burning", block->damaging},
                          {"carries", block->Carries()}});
    }
    const GridGenerator& grid = *manager->gridGenerator;
    state["phase"] = manager->Phase();
    state["moves"] = manager->totalRounds;
    state["board"] = {{"width", grid._width},
                      {"height", grid._height},
                      {"cells", grid.emptySpaces.size()},
                      {"blocks", blocks}};
}

void ReportBoosters(Playtest::Json& state) {
    // Keyed by the item's asset name, so two slots with the same item would show only the later
    // amount.
    for (const auto& slot : BoosterContainer::OfPlayer().Container)
        state["boosters"][slot.item->AssetName()] = slot.amount;
}

}  // namespace

void Playtest::OpenLevel(const std::string& name) {
    const Ref<PreloadLevel> level = Assets().TryLoad<PreloadLevel>("levels/" + name);
    if (!level) throw std::runtime_error(fmt::format("no level \"{}\"", name));
    // The splash puts the first reserve into the carrier on its way out.
    if (!game.WaitUntil([] { return Scenes().ActiveIndex() != SceneIndex::splash; }))
        throw std::runtime_error("the splash did not end");
    // A curtain still moving belongs to the change out of the splash. The level is set after it,
    // so that the splash cannot put its own over it.
    AwaitCurtain();
    PreloadLevelHandler::Instance()->SetData(level);
    Open(SceneIndex::board);
    // The curtain can be open before the round has started, so this waits for the round too.
    if (!game.WaitUntil([] { return GameManager::instance->HasStarted(); }))
        throw std::runtime_error("the board did not appear");
}

void Playtest::AddBoardCommands() {
    commands["level"] = [this](const Arguments& given) { OpenLevel(given.Word(0)); };
    commands["swipe"] = [this](const Arguments& given) { bot.Swipe(WayNamed(given.Word(0))); };
    commands["dismiss"] = [this](const Arguments&) { bot.Dismiss(); };
    commands["auto"] = [this](const Arguments& given) {
        // "auto 20" looks ahead, "auto 20 random" plays at random, and another second word is
        // refused instead of ignored.
        if (given.Count() > 1 && given.Word(1) != "random")
            throw std::runtime_error("the only other way to play is \"random\"");
        bot.Play(given.Integer(0), given.Count() > 1 ? Bot::Style::Random : Bot::Style::Lookahead);
    };
    commands["cell"] = [this](const Arguments& given) {
        // Whole numbers only: "cell 1.5 2" is refused. Cells lie at world points of the same
        // numbers, so the camera can turn the cell straight into a screen point.
        const Vec2 cell{given.Integer(0), given.Integer(1)};
        if (!GameManager::instance || !GameManager::instance->gridGenerator->GetSpaceAtPos(cell))
            throw std::runtime_error("there is no such cell");
        game.Tap(Camera::Main()->WorldToScreen(cell));
    };
    reporters.emplace_back(ReportBoard);
    reporters.emplace_back(ReportBoosters);
}

}  // namespace Testing
