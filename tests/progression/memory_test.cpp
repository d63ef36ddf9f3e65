/*
 * Plays the memory game by tapping cards by their number and reads the state of the cards and the
 * panels. CardTable opens the scene, waits until the deal is over and offers moves such as finding
 * a number of pairs; the tests build wins, losses and early exits from these. Two cards are bad
 * and change with the seed, so the helpers look up which ones to avoid instead of relying on fixed
 * places.
 */
#include "progression/memory/memory_card_game.h"
#include "services/localisation/localisation_system.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Mossgrove;

constexpr int pairs = 6;

/// The memory game, dealt and shuffled. Cards `i` and `i + pairs` are twins.
class CardTable : public TestGame {
public:
    // Five seconds cover the deal: after four a card still takes no tap, as the first test below
    // shows.
    explicit CardTable(uint64_t seed = 1) : TestGame({.scene = 11, .seed = seed}) { Wait(5); }

    static MemoryCardGame& Game() { return *Scenes().FindFirst<MemoryCardGame>(); }
    static const MemoryCardGame::Card& Card(int index) { return Game().Cards().at(index); }

    // Takes a pointer to a member, so one search serves the flags for bad, paired and face-up
    // cards alike.
    static std::vector<int> Where(bool MemoryCardGame::Card::*mark) {
        std::vector<int> indexes;
        for (int i = 0; i < 2 * pairs; ++i)
            if (Card(i).*mark) indexes.push_back(i);
        return indexes;
    }

    // A card that is already up is skipped, so callers may name it again. The wait lets the turn
    // end, since a tap during it is ignored; 1.3 seconds would be too short.
    void Turn(int index) {
        if (Card(index).isFaceUp) return;
        Tap(std::to_string(index));
        Wait(1.6f);
    }

    /// Turns the first card of that many unspoilt pairs, then their twins, and returns what they are worth.
    int FindPairs(size_t count) {
        // The bad cards never include the first one turned, so one card has to be up before their
        // marks can be relied on.
        Turn(0);
        std::vector<int> found;
        // Two bad cards spoil at most two of the six pairs, which leaves the four that a win
        // takes. Skipping paired cards lets a second call go on where the first stopped.
        for (int i = 0; i < pairs && found.size() < count; ++i)
            if (!Card(i).isBad && !Card(i + pairs).isBad && !Card(i).isPaired) found.push_back(i);
        int points = 0;
        // The first cards are all turned before any twin, so several unmatched ones lie open at
        // once and have to stay open.
        for (const int i : found) Turn(i);
        for (const int i : found) {
            Turn(i + pairs);
            points += Card(i).kind->Points;
        }
        return points;
    }

    void LeaveFrom(const SceneObject& panel) {
        Wait(4);
        ASSERT_EQ(panel.anchoredPosition, Vec2(0));
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
        // Three buttons have this name.
        const Vec2 fromTheCentre = panel.LocalPosition() + panel.Find("ToMap")->LocalPosition();
        // The button is tapped by its place on the panel. Its y is turned over because the screen
        // counts downwards from the top while the layout counts upwards.
        Tap(Screen::bounds.Centre() + fromTheCentre * Vec2{1, -1});
        EXPECT_TRUE(WaitUntil([] { return Scenes().ActiveIndex() == 4; }));
    }
};

TEST(MemoryGame, TakesNoTapWhileItDealsOrWhileACardIsTurning) {
    TestGame game({.scene = 11});
    game.Wait(4);
    EXPECT_FALSE(game.TapPoint("0"));
    game.Wait(1);
    std::vector<std::string> order;
    for (const auto& card : CardTable::Game().Object().Children()) order.push_back(card->name);
    // The names keep the numbers of the cards, so their order among the children shows the
    // shuffle. They are compared as numbers, since as text 10 would come before 2.
    EXPECT_FALSE(std::ranges::is_sorted(order, {}, [](const std::string& name) { return std::stoi(name); }));

    game.Tap("0");
    game.Wait(1.3f);
    game.Tap("1");
    game.Wait(1);
    EXPECT_THAT(CardTable::Where(&MemoryCardGame::Card::isFaceUp), testing::ElementsAre(0));
}

TEST(MemoryGame, TheBadCardsAreTwoDifferentOnesAndNeverTheFirstTurned) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        CardTable table(seed);
        // The 25 seeds take the remainder by 12 through each of the cards at least twice.
        const int first = static_cast<int>(seed) % (2 * pairs);
        table.Turn(first);
        EXPECT_THAT(table.Where(&MemoryCardGame::Card::isBad),
                    testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(first))));
    }
}

TEST(MemoryGame, TheFourthPairWinsAndIsPaidOnceAndAtOnce) {
    for (const bool quits : {false, true}) {
        CardTable table;
        int points = table.FindPairs(3);
        EXPECT_EQ(table.Game().textPoints->text, std::to_string(points));
        // Three pairs only raise the score on the table; the purse is filled by the fourth.
        EXPECT_EQ(Funds(), 0);
        points += table.FindPairs(1);
        if (quits) {
            // The relaunch follows the winning pair directly, so the money must already be saved
            // and not wait for the panel to be left. The other branch leaves by the panel and must
            // not be paid a second time.
            table.Relaunch();
        } else {
            int last = 2 * pairs - 1;
            while (table.Card(last).isFaceUp) --last;
            table.Tap(std::to_string(last));
            table.Wait(0.5f);
            EXPECT_FALSE(table.Card(last).isFaceUp) << "the won game turns no more cards";
            table.LeaveFrom(*table.Game().winBox);
        }
        EXPECT_EQ(Funds(), points);
    }
}

TEST(MemoryGame, BothBadCardsLoseTheScore) {
    CardTable table;
    // One pair is found first, so that there is a score to lose.
    table.FindPairs(1);
    const std::vector<int> bad = table.Where(&MemoryCardGame::Card::isBad);
    table.Turn(bad.at(0));
    table.Wait(1);
    EXPECT_EQ(table.Game().description->text, LocalisationSystem::Fill("memoryBadCard"));
    EXPECT_EQ(table.Game().cardsCollected->text, "1/2");
    EXPECT_EQ(table.Card(bad[0]).points->text, "");
    // One bad card alone costs nothing yet; the score goes to zero with the second.
    EXPECT_GT(table.Game().Score(), 0);

    table.Turn(bad.at(1));
    EXPECT_EQ(table.Game().cardsCollected->text, "2/2");
    EXPECT_EQ(table.Game().textPoints->text, "0");
    table.LeaveFrom(*table.Game().loseBox);
    EXPECT_EQ(Funds(), 0);
}

TEST(MemoryGame, NamesTheSpeciesInPortugueseOrElseInEnglish) {
    for (const auto& [language, name] :
         {std::pair{Language::PortugueseBR, &CardAsset::nameBr}, {Language::France, &CardAsset::nameEn}}) {
        CardTable table;
        LocalisationSystem::language = language;
        LocalisationSystem::UpdateLanguage();
        table.Turn(0);
        table.Wait(1);
        // The name is read through the pointer to member from the row, which picks the field for
        // the language. French has no row field of its own and takes the English one.
        EXPECT_EQ(table.Game().description->text,
                  LocalisationSystem::Fill("memoryFound") + (*table.Card(0).kind).*name);
    }
}

}  // namespace
}  // namespace Testing
