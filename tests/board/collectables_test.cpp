/*
 * Tests the inventory's counting, its saving and loading, and the entries that show a species in
 * the player's language. The fixture builds a small scene and its data from the text below, so the
 * first three tests do not depend on shipped species. The last test starts a plain Stage and
 * checks the shipped ones.
 */
#include "board/collectables/inventory_object.h"
#include "board/collectables/scientific_data.h"
#include "services/localisation/localisation_system.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct CollectablesTest : testing::Test {
    static Ref<CollectableObject> Species(const std::string& name) {
        return Assets().Load<CollectableObject>("species/" + name);
    }
    // Looked up at each call instead of being kept, so that after a relaunch the tests use the new
    // game's bag.
    static InventoryObject& Bag() { return *Assets().Load<InventoryObject>("bag"); }

    // A dot points a field at the entry's own object, and Detail at the second one. The jaguar has
    // no French words of its own; those stand in the entry's description.
    Stage game{R"(
- name: Entry
  components:
    Button: {}
    Image: {}
    Text: {}
    ScientificData: {collectable: species/jaguar, description: Un félin., text: ., buttonImage: .,
                     scienceText: ., scienceImage: ., descriptionText: Detail}
- {name: Detail, components: {Text: {}}})",
               {{"bag.yaml", "type: InventoryObject"}, {"species.yaml", R"(
type: CollectableObject
assets:
  jaguar: {colName: Onça, colNameEn: Jaguar, descriptionEn: A cat., descriptionBr: Um felino.}
  sloth: {}
)"}}};
};

TEST_F(CollectablesTest, CountsInOneSlotEachAndAnOverdrawnSlotStaysPut) {
    const auto jaguar = Species("jaguar"), sloth = Species("sloth");
    Bag().AddCollectable(jaguar);
    Bag().Remove(sloth, 1);
    Bag().AddRange({{jaguar, 2}, {sloth, 4}, {jaguar, 1}});
    Bag().AddCollectable(jaguar);
    // The two slots hold 3 jaguars and 4 sloths. Removing 5 takes the jaguars to -2, and adding 9
    // changes nothing, since a slot below zero takes no more.
    EXPECT_EQ(Bag().Container.size(), 2u);
    EXPECT_EQ(Bag().ContainerTotalAmount(), 7);
    Bag().Remove(jaguar, 5);
    Bag().AddCollectable(jaguar, 9);
    EXPECT_EQ(Bag().FindSlot(jaguar)->amount, -2);
}

TEST_F(CollectablesTest, SavedSlotsComeBackAsTheSameAssetsWithoutTheBadOnes) {
    Bag().AddCollectable(Species("sloth"), 3);
    Bag().Save("good");
    // The bad slots are an unknown species, one without an item, one that is no slot at all, and
    // an asset of the wrong type. Only the sloth may survive.
    SaveGame().Put("mixed", R"([{"item": "species/dodo"}, {"amount": 1}, 7, {"item": "bag"},
                                {"item": "species/sloth", "amount": 3}])");
    game.Relaunch();
    for (const char* key : {"good", "mixed"}) {
        // Loading replaces what the bag holds: the second round must again find 3, not 6.
        Bag().Load(key);
        ASSERT_EQ(Bag().Container.size(), 1u) << key;
        EXPECT_TRUE(Bag().Container[0].item == Species("sloth"));
        EXPECT_EQ(Bag().Container[0].amount, 3);
    }
    // A key that was never saved empties the bag, which still held the sloths.
    Bag().Load("absent");
    EXPECT_TRUE(Bag().Container.empty());
}

TEST_F(CollectablesTest, AnEntryOpensOnceCollectedInThePlayersLanguage) {
    ScientificData& entry = *Scenes().FindFirst<ScientificData>();
    for (const bool collected : {false, true}) {
        entry.collected = collected;
        entry.SetProperties();
        EXPECT_EQ(entry.Object().Get<Button>()->interactable, collected);
        EXPECT_EQ(entry.text->text, collected ? "Jaguar" : "");
    }
    // French takes the name from the English field and the description from the entry itself.
    for (const auto& [language, shown] : {std::pair{Language::English, "Jaguar: A cat."},
                                          {Language::PortugueseBR, "Onça: Um felino."},
                                          {Language::France, "Jaguar: Un félin."}}) {
        LocalisationSystem::language = language;
        // The language is shared state, so it has to be set before the texts are filled in again.
        entry.ChageInfo();
        EXPECT_EQ(entry.scienceText->text + ": " + entry.descriptionText->text, shown);
    }
}

TEST(ShippedCollectables, HaveTheirWordsAPictureAndASaveKeyOfTheirOwn) {
    Stage game;
    std::set<std::string> saveKeys;
    for (const auto& species : Assets().LoadAll<CollectableObject>("collectables")) {
        SCOPED_TRACE(species->Id());
        EXPECT_TRUE(species->image);
        // The name is also the save key, so insert must not find it there already: two species
        // with one name would share their saved state.
        EXPECT_TRUE(saveKeys.insert(species->colName).second);
        for (const auto& words :
             {species->colName, species->colNameEn, species->descriptionBr, species->descriptionEn})
            EXPECT_NE(words, "");
    }
    // Without this, an empty folder would pass with no species checked.
    EXPECT_FALSE(saveKeys.empty());
}

}  // namespace
}  // namespace Testing
