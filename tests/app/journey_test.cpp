#include "board/round/game_manager.h"
#include "board/score/score_board.h"
#include "boosters/booster.h"
#include "progression/achievements/achievement.h"
#include "progression/memory/memory_card_game.h"
#include "progression/reserves/gallery.h"
#include "services/localisation/localisation_system.h"
#include "services/scenes/scene_index.h"
#include "support/board_at_rest.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Mossgrove;
using testing::Contains, testing::IsEmpty, testing::Not;

constexpr const char *fiveTrees = "ACH_SAVE_5_TREES", *fiveAnimals = "ACH_SAVE_5_ANIMALS";
/// Far more than any reserve takes, however hard it is made.
constexpr int mostTries = 40, mostMoves = 5000;

/// Someone with a new installation. They may look at anything, but change the game by touch alone.
class Player : public TestGame {
public:
    Player() {
        afterFrame = [this] {
            if (Time().Frame() % 30 != 0) return;
            if (const auto name = Scenes().Find("AchievementName")) announced.insert(name->Get<Text>()->text);
        };
    }

    /// Waits for a button to come within reach and to rest, taps it, and waits for any change of scene.
    void Choose(const std::string& button) {
        Tap(Await(button));
        play.AwaitCurtain();
    }

    Vec2 Await(const std::string& button) {
        std::optional<Vec2> before;
        for (int looks = 0; looks < 80; ++looks, Wait(0.25f)) {
            const std::optional<Vec2> now = TapPoint(button);
            if (now && now == std::exchange(before, now)) return *now;
        }
        throw std::runtime_error(fmt::format("no {} among {}", button, testing::PrintToString(Buttons())));
    }

    /// Lets the map's buttons pop in, and reads any lesson.
    void LookAtTheMap() {
        ASSERT_EQ(Scenes().ActiveIndex(), SceneIndex::map);
        Wait(4);
        play.bot.Dismiss();
        Await("MapTab");
    }

    void ComeBackLater() {
        Relaunch();
        Choose("Play");
        LookAtTheMap();
    }

    /// Plays to the end of the level, and says whether that was a win.
    bool PlayOn() {
        play.bot.Play(mostMoves);
        Await("Retry");
        EXPECT_THAT(BrokenBoardRules(), IsEmpty());
        return TapPoint("Continue").has_value();
    }

    void Win() {
        for (int tries = 1; !PlayOn(); ++tries) {
            if (tries == mostTries) throw std::runtime_error("the reserve cannot be won");
            Choose("Retry");
        }
    }

    /// From the win panel: plays on after each win, and starts again, until the achievement is earned.
    void StriveFor(const char* achievement) {
        for (int tries = 0; !SaveGame().HasKey(achievement); ++tries) {
            ASSERT_LT(tries, mostTries) << achievement << " cannot be earned";
            Choose(TapPoint("Continue") ? "Continue" : "Retry");
            PlayOn();
        }
    }

    /// Turns the first card, and then only the bad cards or only the others.
    void PlayCards(bool badOnes) {
        Choose("MemoryGame");
        const int funds = Funds();
        const auto& cards = Scenes().FindFirst<MemoryCardGame>()->Cards();
        Await("0");
        for (size_t i = 0; i < cards.size() && Funds() == funds; ++i) {
            if (i > 0 && cards[i].isBad != badOnes) continue;
            Choose(std::to_string(i));
            Wait(2);
        }
        Await("Retry");
        EXPECT_TRUE(Shows(LocalisationSystem::Fill(badOnes ? "memoryLoseTitle" : "memoryWinTitle")));
        Choose("ToMap");
        LookAtTheMap();
        EXPECT_EQ(Funds() > funds, !badOnes);
    }

    void ReadAboutTheFirstSpecies() {
        Choose("CollectionTab");
        Step();
        const auto species = InventoryObject::SavedSlots(GameManager::collectionKey).at(0).item;
        Choose(species->AssetName());
        EXPECT_TRUE(Shows(species->descriptionEn));
        Choose("CloseDetails");
        Choose("MapTab");
    }

    void Buy(const std::string& booster) {
        const int price = Assets().Load<Booster>("boosters/" + booster)->price;
        for (int games = 0; games < mostTries && Funds() < price; ++games) PlayCards(false);
        const int funds = Funds();
        Choose("ShopTab");
        play.bot.Dismiss();
        Choose(booster);
        Choose("Buy");
        EXPECT_EQ(Funds(), funds - price);
    }

    void WaterTheFirstBlock() {
        play.bot.Dismiss();
        const Ref<TileBlock> block = GameManager::instance->m_TileBlocks.at(0);
        const int level = block->m_TileBlockData->priority;
        Choose("watering-can");
        Tap(Camera::Main()->WorldToScreen(block->Pos()));
        play.bot.Dismiss();
        EXPECT_GT(block->m_TileBlockData->priority, level);
    }

    Playtest play{*this};
    std::set<std::string> announced;  ///< what the achievement pop-up has shown
};

TEST(Journey, FromANewInstallationToTheLastAchievement) {
    Player player;
    player.Choose("Play");
    ASSERT_EQ(Scenes().ActiveIndex(), SceneIndex::cutScene);
    ASSERT_TRUE(player.WaitUntil(Bot::DialogIsOpen));
    player.play.bot.Dismiss();
    ASSERT_TRUE(player.WaitUntil([] { return Scenes().ActiveIndex() == SceneIndex::map; }));
    player.LookAtTheMap();

    const int reserves = static_cast<int>(Gallery::LoadAll().size());
    for (int number = 1; number <= reserves; ++number) {
        SCOPED_TRACE(fmt::format("reserve {}", number));
        EXPECT_THAT(player.Buttons(), Not(Contains(fmt::format("Reserve{}", number + 1))));
        player.Choose(fmt::format("Reserve{}", number));
        ASSERT_EQ(GameManager::instance->preloadLevel->Id(), fmt::format("levels/{}", number));
        if (number == 1) {
            EXPECT_TRUE(player.WaitUntil(Bot::DialogIsOpen)) << "the tutorial";
        }
        if (number == 2) player.WaterTheFirstBlock();

        const int funds = Funds();
        player.Win();
        EXPECT_GT(Funds(), funds);
        // A reserve's animals add up over the games of one launch.
        if (!GameManager::instance->animalsGoals.empty()) player.StriveFor(fiveAnimals);
        if (number == reserves) player.StriveFor(fiveTrees);

        // After every other reserve they quit with the end panel still showing.
        if (number % 2 == 1) {
            player.Choose("ToMap");
            player.LookAtTheMap();
        }
        if (number == 1) {
            player.ReadAboutTheFirstSpecies();
            player.PlayCards(true);
            player.PlayCards(false);
            player.Buy("watering-can");
        }
        player.ComeBackLater();
    }

    for (const auto& achievement : Assets().LoadAll<Achievement>("achievements")) {
        EXPECT_TRUE(SaveGame().HasKey(achievement->GetAPI())) << achievement->Id();
        EXPECT_THAT(player.announced, Contains(LocalisationSystem::Fill(achievement->achievementName)));
    }
    EXPECT_THAT(player.errors, IsEmpty());
}

}  // namespace
}  // namespace Testing
