/*
 * Taps through a staged shop to check what it sells, what platform items add to it and whether its
 * texts fit. The first two tests run a small shop whose offers come from an overlay of test
 * assets, so their prices and amounts are fixed; the last one runs the shop page as shipped.
 * Funds, owned boosters and platform items live outside the scene. Tests therefore set the items
 * first and reload after, and relaunch the game to see what was saved.
 */
#include "board/score/score_board.h"
#include "boosters/booster_kinds.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "progression/shop/shop_manager.h"
#include "services/localisation/localisation_system.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;
using testing::IsEmpty;

constexpr const char* shippedShop = R"(
- {name: Audio, components: {AudioManager: {banksToLoad: [master], sounds: [sounds/menu]}}}
- {name: Hud, components: {Canvas: {}}, children: [{template: map/shop-page}]}
)";

// Uses the shipped page template, but the path Page, Shelves, Offers reaches down to its
// ShopManager and swaps both containers. Only the four boosters of the overlay can then be on
// sale.
constexpr const char* smallShop = R"(
- {name: Audio, components: {AudioManager: {banksToLoad: [master], sounds: [sounds/menu]}}}
- name: Hud
  components: {Canvas: {}}
  children:
    - name: Page
      template: map/shop-page
      children:
        - name: Shelves
          children:
            - name: Offers
              components: {ShopManager: {shopContainer: test/shop/offer, vexloBoosterContainer: test/shop/extras}}
)";

// The yam is sold for funds through shopContainer. The can, rain and deed come from
// vexloBoosterContainer and depend on platform items. The deed refers to the cell, so a test can
// follow a colour from an item into the empty-space data.
const ContentFiles::Overlay smallOffer = {{"test/shop.yaml", R"(
assets:
  yam: {type: WaterCanBooster, name: Yam X, price: 20, BoosterCinematic: boosters/watering}
  can: {type: WaterCanBooster, BoosterCinematic: boosters/watering}
  rain: {type: RainBooster, BoosterCinematic: boosters/rain}
  deed: {type: CertificateBooster, BoosterCinematic: boosters/certificate,
         gridExpansion: {overrideEmptySpaceData: test/shop/cell}}
  cell: {type: EmptySpaceData}
  offer: {type: BoosterContainer, Container: [{item: test/shop/yam}]}
  extras: {type: BoosterContainer, Container: [{item: test/shop/can}, {item: test/shop/rain}, {item: test/shop/deed}]}
)"}};

Ref<Booster> Named(const std::string& name) { return Assets().Load<Booster>("test/shop/" + name); }

int Owned(const std::string& name) { return BoosterContainer::OfPlayer().AmountOf(Named(name)); }

/// Gives the player these platform items, all red, and opens the shop anew.
void VisitWithItems(Stage& game, const std::vector<std::string>& families) {
    // Static, so the items outlive the call and stay valid for the manager that was handed them. A
    // deque keeps references to its elements valid while it grows at the end; a vector could move
    // them.
    static std::deque<VerdanBlocksItem> records;
    AssetList<VerdanBlocksItem> items;
    for (const std::string& family : families) {
        const Ref<VerdanBlocksItem> item = records.emplace_back();
        item->verdan_booster = family;
        item->primary_color = Colors::red;
        // Above 2,147,483,647, the largest signed 32-bit value, so the path from here to the
        // healing amount of 9 expected below has to cope with a wide number.
        item->healing_amount = 4'000'000'007;
        items.push_back(item);
    }
    VexloVerdanManager::useVexlo = true;
    VexloVerdanManager::ReceiveItems(items);
    // The items must be known before the reload, because it is the newly opened shop that turns
    // them into offers and gifts.
    game.Reload();
    game.Step(2);
}

TEST(Shop, SellsWhileTheFundsLastAndAddsToWhatIsSaved) {
    Stage game(smallShop, smallOffer);
    BoosterContainer::OfPlayer().AddCollectable(Named("rain"), 2);
    BoosterContainer::SavePlayers();
    // Exactly two yams at 20 each, so the second purchase takes the last of the funds and must
    // still succeed.
    Funds() = 40;
    game.Relaunch();
    game.Step(2);
    EXPECT_EQ(Scenes().Find("yam")->Get<BoosterShopButton>()->priceText->text, "20");

    // No offer has been tapped yet, so this must cost nothing. If it took 20, the second Buy below
    // would lack funds.
    Scenes().FindFirst<ShopManager>()->ConfirmPurchase();
    game.Tap("yam");
    EXPECT_TRUE(game.Shows("Buy Yam X for 20 funds?"));
    game.Tap("Buy");
    game.Tap("Buy");
    EXPECT_EQ(Funds(), 0);
    EXPECT_FALSE(game.Shows("Not enough funds"));

    // One short of the price: 20 - 19 gives the 1 in the message. The dialog is still open, so Buy
    // can be tapped again without choosing the yam anew.
    Funds() = 19;
    game.Tap("Buy");
    EXPECT_TRUE(game.Shows("you need 1 more"));
    EXPECT_EQ(game.Logged("Funds Insuficientes para a compra de 20 reais"), 1);

    game.Relaunch();
    EXPECT_EQ(Funds(), 19);
    EXPECT_EQ(Owned("yam"), 2);
    EXPECT_EQ(Owned("rain"), 2);
    EXPECT_TRUE(BoosterContainer::IsUnlocked()) << "what was bought can be used before any gift";
}

TEST(Shop, PlatformItemsRetuneAndGiveTheirBoostersAtEachVisit) {
    Stage game(smallShop, smallOffer);
    VisitWithItems(game, {"Water", "Food", "Certificate"});
    // This is the second visit with the same items, which is why one gift at each visit adds up to
    // 2 below.
    game.Reload();
    game.Step(2);

    EXPECT_EQ(Scenes().FindAll<BoosterShopButton>().size(), 3U);
    // No item of the rain's family was given, so the rain gets no button although its container
    // lists it.
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("yam", "can", "deed"));
    EXPECT_EQ(Owned("can"), 2);
    EXPECT_EQ(Owned("deed"), 2);
    EXPECT_EQ(Named("can").As<WaterCanBooster>()->healingAmount, 9);
    EXPECT_EQ(Scenes().Find("can")->Get<BoosterShopButton>()->getIcon().color, Colors::red);
    EXPECT_EQ(Assets().Load<EmptySpaceData>("test/shop/cell")->spaceColor, Colors::red);
    game.Tap("can");
    EXPECT_TRUE(game.Shows("Heals One Tile by 9"));

    // Items that are still known once the player has left the platform count for nothing.
    VexloVerdanManager::useVexlo = false;
    game.Reload();
    game.Step(2);
    EXPECT_THAT(game.Buttons(), testing::ElementsAre("yam"));
    EXPECT_EQ(Owned("can"), 2);
}

TEST(Shop, EveryShippedOfferFitsInEveryLanguage) {
    for (const Language language : {Language::English, Language::PortugueseBR, Language::France}) {
        Stage game(shippedShop);
        LocalisationSystem::language = language;
        // The language has to be in force before the visit, whose reload builds the texts that are
        // measured.
        LocalisationSystem::UpdateLanguage();
        VisitWithItems(game, {"Water", "Certificate"});
        EXPECT_THAT(game.OverflowingTexts(), IsEmpty());

        for (const auto& booster : Assets().LoadAll<Booster>("boosters")) {
            EXPECT_TRUE(LocalisationSystem::GetLocalisedValue(booster->name)) << booster->name;
            // The offer comes first, since its tap opens the confirmation that holds Buy. Overflow
            // is checked after both taps because each can change the texts on screen.
            for (const std::string& button : {booster->AssetName(), std::string("Buy")}) {
                game.Tap(button);
                EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
            }
            EXPECT_THAT(
                Scenes().Find("Confirmation")->Get<Text>()->text,
                testing::HasSubstr(LocalisationSystem::GetLocalisedValue(booster->name).value_or("")));
        }
    }
}

}  // namespace
}  // namespace Testing
