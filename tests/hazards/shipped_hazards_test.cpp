/*
 * Runs the hazards that come with the game, not the test ones, on a full board in a real level.
 * FullReserve prepares that board, and the tests bring hazards to it through the manager. They
 * check that hazards which settle or move work without errors, that warning signs stay on screen
 * while the board grows, and that leaving the scene removes hazards and their sounds.
 */
#include "board/round/game_manager.h"
#include "hazards/hazard_base.h"
#include "hazards/hazard_manager.h"
#include "support/board_at_rest.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Mossgrove;

/// The last reserve, past its first lesson, with scrub on every cell and no hazard due.
class FullReserve : public TestGame {
public:
    FullReserve() : TestGame({.scene = 1}) {
        play.OpenLevel("9");
        play.bot.Dismiss();
        // Puts the level's own hazards out of reach, so that only those chosen by a test appear.
        Hazards().SetRoundsToSpawn(1000);
        GameManager& manager = *GameManager::instance;
        // Walks over a copy, because removing a block changes the manager's own list. The removal
        // comes first so that the next loop finds every cell empty.
        for (const auto& block : TileBlocks(manager.m_TileBlocks)) manager.RemoveBlock(*block);
        for (const auto& space : manager.gridGenerator->emptySpaces) manager.SpawnBlock(*space, Scrub());
        Wait(1);
    }

    static HazardManager& Hazards() { return *HazardManager::Instance(); }
    static Ref<TileBlockData> Scrub() { return GameManager::instance->tileBlocksTypes.at(2); }

    // Built after the TestGame part and before the constructor's body, which already uses it.
    Playtest play{*this};
};

// Returns ids and not the hazards themselves, because the game that loaded them ends with this
// function. Area hazards are left out.
std::vector<std::string> ShippedHazards() {
    const TestGame game({.scene = -1});
    std::vector<std::string> ids;
    for (const auto& hazard : Assets().LoadAll<HazardData>("hazards"))
        if (hazard->HazardType != HazardTypes::AREA) ids.push_back(hazard->Id());
    return ids;
}

TEST(ShippedHazards, EachLoadsAndChangesTheBoardWithoutAnError) {
    const auto ids = ShippedHazards();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        FullReserve game;
        bool changed = false;
        game.Hazards().ChooseHazard(Assets().Load<HazardData>(id));
        for (int round = 0; round < 20; ++round) {
            // Raises the event directly instead of swiping, so no move or merge can change a block
            // and be mistaken for the hazard's work.
            GameManager::OnNextRoundPassed.Raise();
            for (const auto& block : GameManager::instance->m_TileBlocks)
                changed |= block->m_TileBlockData != game.Scrub();
            game.Wait(1);
        }
        EXPECT_TRUE(changed);
        EXPECT_FALSE(game.Hazards().HazardIsComing());
        EXPECT_THAT(BrokenBoardRules(), testing::IsEmpty());
        EXPECT_THAT(game.errors, testing::IsEmpty());
    }
}

TEST(ShippedHazards, EveryWarningStaysInViewAsTheBoardGrows) {
    FullReserve game;
    GridGenerator& grid = *GameManager::instance->gridGenerator;
    const auto expectInView = [&](const std::string& id, const std::vector<Ref<SceneObject>>& points) {
        for (const auto& point : points) {
            const Vec2 sign =
                game.Hazards().GetIconPos(*Assets().Load<DirectionalHazard>(id), point->Position());
            // Two opposite corners are enough: if both lie within the bounds, so does the whole
            // square of 0.8 units around the sign.
            for (const Vec2 corner : {Vec2{-0.4f}, Vec2{0.4f}})
                EXPECT_TRUE(Screen::bounds.Contains(Camera::Main()->WorldToScreen(sign + corner)))
                    << fmt::format("{} on a board of {}", sign, grid.GridWorldSize());
        }
    };
    for (int growth = 0; growth < 6; ++growth) {
        expectInView("hazards/truck", grid.spawnPoints);
        expectInView("hazards/diagonal-truck", grid.diagonalPoints);
        // Columns and rows are added in turn, so the signs are checked on wide boards as well as
        // on square ones.
        if (growth % 2 == 0)
            grid.AddColumn(0.05f);
        else
            grid.AddRow(0.05f);
        game.Wait(2);
    }
}

TEST(ShippedHazards, LeaveNothingBehindWhenTheSceneIsLeft) {
    FullReserve game;
    for (const auto& hazard : Assets().LoadAll<HazardData>("hazards")) game.Hazards().ChooseHazard(hazard);
    game.Wait(6);
    // Makes sure that there is something to leave behind; otherwise the checks after the change of
    // scene would prove nothing.
    ASSERT_EQ(Audio().PlayingCount("effects/fire"), 1);
    game.play.Open(1);
    game.Wait(5);
    EXPECT_THAT(Scenes().FindAll<HazardBase>(), testing::IsEmpty());
    EXPECT_EQ(Audio().PlayingCount("effects/fire"), 0);
}

}  // namespace
}  // namespace Testing
