/*
 * Plays shipped levels with seeded random input and checks the board's rules, the ways a game can
 * end, and what is left running afterwards. SeededGame draws the player's choices from one random
 * stream, so the level and seed in a failure's trace name the run to repeat. Its hook after each
 * frame throws on a broken rule, which stops the play loop, and the tests report the throw through
 * EXPECT_NO_THROW. The last test grows boards in different orders and compares their place on the
 * screen with the bars around them.
 */
#include "board/round/game_manager.h"
#include "boosters/dock/booster_controller.h"
#include "engine/graphics/screen_items.h"
#include "hazards/hazard_base.h"
#include "hazards/hazard_manager.h"
#include "services/scenes/scene_index.h"
#include "support/board_at_rest.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Mossgrove;
using testing::IsEmpty;

// Loads the folder in a game of its own that ends on return, so only names go out and callers can
// start a fresh game for each. An empty folder has to fail here, since a loop over no names would
// pass without testing anything.
template <class T>
std::vector<std::string> Shipped(const std::string& folder) {
    const TestGame game({.scene = -1});
    std::vector<std::string> names;
    for (const auto& asset : Assets().LoadAll<T>(folder)) names.push_back(asset->AssetName());
    EXPECT_FALSE(names.empty());
    return names;
}

/// A shipped level with every booster in the dock, and a player who waits for nothing.
class SeededGame : public TestGame {
public:
    // The seed goes to the game and to the player's own stream, and its parity picks the input:
    // seed 4 plays with the mouse, seed 5 without.
    SeededGame(const std::string& level, uint64_t seed)
        : TestGame({.scene = SceneIndex::menu, .seed = seed}), random(seed) {
        useMouse = seed % 2 == 0;
        for (const auto& booster : boosters) BoosterContainer::GivePlayer(booster, stock);
        play.OpenLevel(level);
        // Set after OpenLevel, so the frames that pass while the level opens are not checked.
        afterFrame = [this] { CheckRulesAtRest(); };
    }

    static GameManager& Manager() { return *GameManager::instance; }
    static BoosterController& Dock() { return *Scenes().FindFirst<BoosterController>(); }

    /// One swipe or tap, whatever is going on, and then a few frames.
    void Fidget() {
        constexpr Vec2 ways[] = {{-300, 0}, {300, 0}, {0, -300}, {0, 300}};
        // The upper bound is left out, so lot is 0 to 39. With a dialog open, 30 lots in 40 tap
        // it. Otherwise 0 taps a booster, 1 taps a cell, 2 to 9 drag in a random direction, and 10
        // to 39 drag along the best swipe.
        const int lot = random.Range(0, 40);
        if (Bot::DialogIsOpen() && lot < 30) {
            play.bot.TapDialog();
        } else if (lot == 0) {
            if (const auto button = TapPoint(Any(boosters)->AssetName())) Tap(*button);
        } else if (lot == 1) {
            Tap(AnyCell());
        } else {
            // Mostly good moves, so that games last and boards grow.
            const Vec2 way = lot < 10 ? Any(ways) : Bot::BestSwipe() * Vec2{300, -300};
            const Vec2 from = AnyCell();
            Drag(from, from + way, random.Range(0, 3));
        }
        // A gap of 0 to 19 frames lets the next input arrive while the last one is still playing
        // out.
        Step(random.Range(0, 20));
    }

    // Reads the grid's cells at each call, because a level can grow, and converts to screen
    // coordinates, which Tap and Drag take.
    Vec2 AnyCell() { return Camera::Main()->WorldToScreen(Any(Manager().gridGenerator->emptySpaces)->Pos()); }

    // The range must not be empty. Each call uses up one number of the stream, so adding or
    // reordering calls changes what a given seed plays.
    template <class Range>
    std::ranges::range_value_t<Range> Any(const Range& range) {
        return range[random.Range(0, static_cast<int>(std::size(range)))];
    }

    static constexpr int stock = 2;
    const std::vector<Ref<Booster>> boosters = Assets().LoadAll<Booster>("boosters");
    Playtest play{*this};
    RandomStream random;

private:
    /// As each move or growth ends, and now and then in between.
    void CheckRulesAtRest() {
        // The exchange keeps the last frame's answer while storing this one. A board that has just
        // come to rest is checked at once, one that stays at rest only on frames divisible by 16,
        // such as 32 and 48, and a moving one not at all.
        const bool wasAtRest = std::exchange(atRest, BoardIsAtRest());
        if (!atRest || (wasAtRest && Time().Frame() % 16 != 0)) return;
        if (const auto broken = BrokenBoardRules(); !broken.empty())
            throw std::runtime_error(fmt::format("after move {}: {}", Manager().totalRounds, broken[0]));
    }

    // Starts as false, so that the first frame at rest counts as an arrival and is checked.
    bool atRest = false;
};

// Plays until the game is over or 120 rounds are done. It returns void because ASSERT_LT leaves
// the function on failure.
void PlayLevel(const std::string& level, uint64_t seed, bool hectic) {
    constexpr int moves = 120;
    SeededGame game(level, seed);
    if (hectic) {
        game.Dock().infiniteUsage = true;
        HazardManager::Instance()->SetRoundsToSpawn(5);
    }
    for (int idle = 0; !game.Manager().gameOver && game.Manager().totalRounds < moves;) {
        const int before = game.Manager().totalRounds;
        game.Fidget();
        // Counts the inputs in a row that finished no round. Taps and blocked swipes do that in a
        // healthy game too, so only 400 on end count as a hang.
        idle = game.Manager().totalRounds == before ? idle + 1 : 0;
        ASSERT_LT(idle, 400) << "the game hangs in " << game.Manager().Phase();
    }
    if (game.Manager().gameOver) {
        game.Wait(5);
        game.play.bot.Dismiss();
        EXPECT_TRUE(game.TapPoint("Retry"));
    }
    EXPECT_THAT(game.errors, IsEmpty());
}

TEST(SeededGames, KeepTheRulesOnEveryLevelWithSwipesAndBoostersAtAnyFrame) {
    uint64_t seed = 0;
    for (const std::string& level : Shipped<PreloadLevel>("levels")) {
        for (const bool hectic : {false, true}) {
            // The seed is raised inside the trace, so the line below plays the number that was
            // traced: 1 and 2 for the first level, 3 and 4 for the second.
            SCOPED_TRACE(fmt::format("level {}, seed {}", level, ++seed));
            EXPECT_NO_THROW(PlayLevel(level, seed, hectic));
        }
    }
}

// Won and Lost end the game through the manager, while Retried and Left go through Pause. Won and
// Left then leave by ToMap, Lost and Retried by Retry.
enum class Ending { Won, Lost, Retried, Left };

// Gets a hazard and a booster going at the same time, ends or leaves the game in the middle of
// both, and checks that neither lives on.
void EndInTheThickOfIt(const std::string& hazardName, Ending ending, uint64_t seed) {
    SeededGame game("9", seed);
    const auto hazard = Assets().Load<HazardData>("hazards/" + hazardName);
    // A seed only ever comes with its thrower.
    if (hazard->HazardType == HazardTypes::AREA) return;
    const Ref<Booster> booster = game.Any(game.boosters);
    game.play.bot.Play(8);

    HazardManager::Instance()->ChooseHazard(hazard);
    game.play.bot.Dismiss();
    // A crossing waits for some moves, and locks the swipes as it starts.
    const auto isLocked = [&] { return game.Manager().blockShift && !Bot::DialogIsOpen(); };
    // Other kinds skip this loop. A crossing gets at most 20 moves to start, and a lock seen
    // behind an open dialog does not count as its start.
    for (int i = 0; i < 20 && hazard->HazardType == HazardTypes::DIRECTIONAL && !isLocked(); ++i) {
        game.play.bot.Play(1);
        game.Step(2);
    }
    if (Bot::DialogIsOpen()) game.play.bot.Dismiss();
    game.Tap(booster->AssetName());
    game.Tap(game.AnyCell());
    // A fire that finds its cell empty is soon gone.
    if (Scenes().FindAll<HazardBase>().empty()) HazardManager::Instance()->ChooseHazard(hazard);
    // The seed decides how far the hazard and the booster have come, from 0 to 49 frames, when the
    // end cuts in.
    game.Step(game.random.Range(0, 50));
    // Both must still be under way, or the checks below would prove nothing.
    ASSERT_TRUE(game.Dock().IsApplying());
    ASSERT_THAT(Scenes().FindAll<HazardBase>(), testing::Not(IsEmpty()));

    if (ending == Ending::Won) game.Manager().Win();
    if (ending == Ending::Lost) game.Manager().LoseStuck();
    if (game.Manager().gameOver) {
        // Lists the blocks' kinds in order. Comparing the lists before and after the wait shows
        // that nothing still in flight changes a finished board.
        const auto kinds = [&] {
            std::vector<std::string> ids;
            for (const auto& block : game.Manager().m_TileBlocks) ids.push_back(block->m_TileBlockData->Id());
            return ids;
        };
        const auto atTheEnd = kinds();
        game.Wait(10);
        EXPECT_EQ(kinds(), atTheEnd);
    } else {
        game.Tap("Pause");
    }
    game.Tap(ending == Ending::Left || ending == Ending::Won ? "ToMap" : "Retry");
    game.play.AwaitCurtain();
    game.Wait(4);

    EXPECT_THAT(Scenes().FindAll<HazardBase>(), IsEmpty());
    // The amount must equal what the constructor gave, so a booster that is cut short is not used
    // up.
    EXPECT_EQ(BoosterContainer::OfPlayer().AmountOf(booster), SeededGame::stock);
    // The set visits each sound once, however often it was played.
    for (const std::string& sound : std::set(game.sounds.begin(), game.sounds.end()))
        if (sound.starts_with("effects/") && sound != "effects/lettering") {
            EXPECT_EQ(Audio().PlayingCount(sound), 0) << sound;
        }
    // There is a manager again after Retry, and that new board must be playable.
    if (GameManager::instance) game.play.bot.Play(3);
    EXPECT_THAT(game.errors, IsEmpty());
}

TEST(SeededGames, CanEndOrBeLeftWhileAHazardAndACinematicAreUnderWay) {
    uint64_t seed = 0;
    for (const std::string& hazard : Shipped<HazardData>("hazards")) {
        for (const Ending ending : {Ending::Won, Ending::Lost, Ending::Retried, Ending::Left}) {
            SCOPED_TRACE(fmt::format("{}, ending {}, seed {}", hazard, static_cast<int>(ending), ++seed));
            EXPECT_NO_THROW(EndInTheThickOfIt(hazard, ending, seed));
        }
    }
}

// Screen y grows downwards here: the goal bar and Pause must end before the board begins, and the
// dock must begin after it ends. A missing item makes at() throw.
void ExpectTheBoardInView() {
    const Rect board = GridGenerator::board->Bounds();
    const Rect shown = Camera::Main()->WorldToScreenPose().Bounds(board);
    SCOPED_TRACE(fmt::format("{}", GameManager::instance->gridGenerator->GridWorldSize()));
    EXPECT_GE(shown.min.x, 0);
    EXPECT_LE(shown.max.x, Screen::width);
    std::map<std::string, Rect> places;
    for (const ScreenItem& item : ScreenItems()) places[item.object->name] = item.VisibleBounds();
    EXPECT_GE(shown.min.y, std::max(places.at("GoalBar").max.y, places.at("Pause").max.y));
    EXPECT_LE(shown.max.y, places.at("Dock").min.y);
}

// The camera holds still through some shapes, so where it ends depends on the order of the growths.
TEST(BoardInView, WhateverTheOrderOfALevelsGrowthsAndACertificate) {
    SeededGame game("1", 1);
    std::set<std::string> tried;
    for (const auto& level : Assets().LoadAll<PreloadLevel>("levels")) {
        for (const auto& booster : game.boosters) {
            const auto certificate = booster.As<CertificateBooster>();
            if (!certificate) continue;
            std::vector<CustomGridExpansion> growths = level->customGridExpansions;
            growths.push_back(certificate->gridExpansion);
            // Serves as sort key, permutation key and label. Growths with the same text count as
            // equal, so two alike and one other give three orders instead of six.
            const auto kind = [](const CustomGridExpansion& growth) {
                return fmt::format(" {}+{}", static_cast<int>(growth.m_GridUpdateTypes), growth.add);
            };
            // next_permutation only reaches all orders when it starts from the sorted one.
            std::ranges::sort(growths, {}, kind);
            do {
                std::string path = fmt::format("{}x{}", level->defaultWidth, level->defaultHeight);
                for (const auto& growth : growths) path += kind(growth);
                // Shared by all levels, so a size and order seen before is not played again. In a
                // do-while, continue still runs the condition, which moves on to the next order.
                if (!tried.insert(path).second) continue;

                SCOPED_TRACE(path);
                game.play.OpenLevel(level->AssetName());
                game.Wait(1);
                ExpectTheBoardInView();
                // Taken by value, so whatever the setup or Expand writes into it stays out of the
                // list that later orders reuse.
                for (CustomGridExpansion growth : growths) {
                    game.Manager().gridGenerator->SetupGridExpansion(growth);
                    growth.Expand();
                    ASSERT_TRUE(game.WaitUntil(BoardIsAtRest));
                    game.Wait(0.5f);
                    ExpectTheBoardInView();
                }
            } while (std::ranges::next_permutation(growths, {}, kind).found);
        }
    }
}

}  // namespace
}  // namespace Testing
