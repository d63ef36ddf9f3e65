/*
 * Opens the collection page of the map and compares its entries with what is saved or held in the
 * inventory. OpenCollection returns the entries in the order in which they lie on the page, so the
 * tests can check sorting by index as well as look and text.
 */
#include "progression/collection/reorganize_inside_grid.h"
#include "services/localisation/localisation_system.h"
#include "support/map_game.h"

namespace Testing {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs;

// The map has to be open already, since the tab is tapped there. The entries are read one frame
// after the tap.
std::vector<Ref<ScientificData>> OpenCollection(MapGame& game) {
    game.Tap("CollectionTab");
    game.Step();
    return Scenes().Find("Entries")->GetAllInChildren<ScientificData>();
}

TEST(Collection, ShowsWhatAnEarlierLaunchSavedFirstAndSkipsWhatIsUnreadable) {
    MapGame game;
    // The save mixes two good entries with a bare number and with a species that has no asset. The
    // sloth is saved before the pink tree but is listed after it.
    SaveGame().Put("Scientific_Progress", R"([{"item": "collectables/sloth", "amount": 1}, 7,
        {"item": "collectables/dodo", "amount": 1}, {"item": "collectables/pink-tree", "amount": 2}])");
    game.Relaunch();
    game.OpenMap();
    const auto entries = OpenCollection(game);
    EXPECT_THAT(game.errors, Contains(HasSubstr("dodo")));
    EXPECT_THAT(game.Buttons(), ElementsAre("pink-tree", "sloth", "MapTab", "ShopTab", "CollectionTab"));
    EXPECT_EQ(entries[1]->Object().name, "sloth");
    EXPECT_EQ(entries[1]->buttonImage->color, Colors::white);
    EXPECT_EQ(entries[2]->Object().name, "golden-tree");
    // The alpha is set to 1 on both sides of the comparison, so only the black of the uncollected
    // entry matters, not how opaque it is.
    EXPECT_EQ(entries[2]->buttonImage->color.WithAlpha(1), Colors::black);
}

TEST(Collection, EntriesThatStartMixedPutTheCollectedLast) {
    MapGame game;
    game.OpenMap();
    // The flag is set before the page is first opened, so that sorting starts with a collected
    // entry among the others.
    Scenes().Find("Pages")->Find("toucan")->Get<ScientificData>()->collected = true;
    EXPECT_EQ(OpenCollection(game).back()->Object().name, "toucan");
}

TEST(Collection, EverySpeciesCanBeReadInEveryLanguage) {
    MapGame game;
    const auto species = Assets().LoadAll<CollectableObject>("collectables");
    for (const auto& one : species)
        Assets().Load<InventoryObject>("inventories/science")->AddCollectable(one, 1);

    // A set drops repeats, so its size reaches three per species only if no description is empty
    // of difference: a text shared by two languages or two species would leave it short.
    std::set<std::string> descriptions;
    for (const Language language : {Language::English, Language::PortugueseBR, Language::France}) {
        LocalisationSystem::language = language;
        LocalisationSystem::UpdateLanguage();
        game.OpenMap();
        // The question is opened so that its own texts are measured in this language too.
        game.Tap("Reset");
        EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
        game.Tap("CancelReset");
        for (const Ref<ScientificData>& entry : OpenCollection(game)) {
            game.Tap(entry->Object().name);
            descriptions.insert(entry->descriptionText->text);
            EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
            game.Tap("CloseDetails");
        }
    }
    EXPECT_THAT(descriptions, AllOf(Not(IsEmpty()), SizeIs(3 * species.size())));
}

}  // namespace
}  // namespace Testing
