/*
 * Follows the reserves on the map from locked to won, through play, relaunches, sign-in and a full
 * reset. Most tests set up progress with the helpers of MapGame, open the map anew and compare the
 * buttons found there, because unlocking and the achievements for it show when the map opens. The
 * placement tests at the end work on the map's manager and its grid directly, with slots, saved
 * positions and pools that they set up themselves.
 */
#include "board/levels/preload_level_handler.h"
#include "board/round/game_manager.h"
#include "board/score/score_board.h"
#include "boosters/booster_container.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "services/pools/pooling.h"
#include "support/map_game.h"
#include "support/sign_in.h"
#include "support/stage.h"

namespace Testing {
namespace {

using testing::Each, testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::Not, testing::SizeIs;

Ref<CollectableObject> Toucan() { return Assets().Load<CollectableObject>("collectables/toucan"); }

// The map must be open and the purse empty: money coming in is taken as the sign of the win, so
// with funds from earlier the wait would end at once.
void WinFirstReserve(MapGame& game) {
    game.Tap("Reserve1");
    game.play.AwaitCurtain();
    game.play.bot.Play(300);
    ASSERT_TRUE(game.WaitUntil([] { return Funds() > 0; }));
}

TEST(Reserves, AWinUnlocksTheNextEvenIfThePlayerQuitsAtOnce) {
    MapGame game;
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), ElementsAre("Reserve1"));
    WinFirstReserve(game);

    // The game is closed as soon as the money is there, so the unlocking has to be saved by that
    // time as well.
    game.Relaunch();
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), ElementsAre("Reserve1", "Reserve2"));
    EXPECT_TRUE(game.Shows("Reserve 2"));
}

TEST(Reserves, AnAnimalSavedInAGameThatIsNotWonUnlocksNothing) {
    MapGame game;
    game.UnlockUpTo(2);
    // The animal is put into the inventory of the second reserve's level without a win, which must
    // not open the third.
    game.Reserve(2)->levelToLoad->inventoryObject->AddCollectable(Toucan(), 3);
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), ElementsAre("Reserve1", "Reserve2"));
}

TEST(Reserves, EachIsLinkedToItsLevelAndUnlocksOnlyItsSuccessor) {
    const MapGame game;
    const auto all = Gallery::LoadAll();
    for (int won = 1; const Ref<Gallery>& reserve : all) {
        ASSERT_EQ(reserve->levelToLoad->galleryRef, reserve);
        reserve->levelToLoad->inventoryObject->AddCollectable(Toucan(), 1);
        reserve->OnLevelWon();
        // The first reserve counts from the start, so the first win makes two. The last one has no
        // successor, and the count stays at nine.
        EXPECT_EQ(std::ranges::count_if(all, GalleryManager::GalleryCompleted), std::min(++won, 9));
    }
}

TEST(Reserves, TheFirstVisitShowsOnlyTheFirstAndAnUnreadableFlagHidesNothing) {
    MapGame game;
    game.UnlockUpTo(3);
    // Without the flag the map takes this for a first visit and shows one reserve despite three
    // being unlocked. That visit sets the flag, so the next shows them all.
    SaveGame().DeleteKey("FirstPlaythrough");
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), SizeIs(1));
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), SizeIs(3));

    // The value is there but is no flag. It must be reported as an error and still not be taken
    // for a first visit.
    SaveGame().Put("FirstPlaythrough", "[1, 2]");
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), SizeIs(3));
    EXPECT_THAT(game.errors, Not(IsEmpty()));
}

TEST(Reserves, AllAreInReachInRowsOfThreeAndTheRightCountsEarnAchievements) {
    MapGame game;
    // Each round clears the progress first, or an achievement from one count would still be there
    // at the next. Five comes before four to show that the count itself matters: only with four
    // unlocked, which means three completed, is the first achievement earned.
    for (const int unlocked : {3, 5, 4, 7, 9}) {
        Prefs().DeleteAll();
        GalleryManager::PurgeAchievements();
        game.UnlockUpTo(unlocked);
        game.OpenMap();
        EXPECT_THAT(game.Reserves(), SizeIs(unlocked));
        EXPECT_EQ(SaveGame().HasKey("ACH_COMPLETE_3_RESERVES"), unlocked == 4) << unlocked;
        EXPECT_EQ(SaveGame().HasKey("ACH_COMPLETE_ALL_RESERVES"), unlocked == 9) << unlocked;
    }
    // The places lie 330 apart, three to a row. The fourth reserve starts the second row at (0,
    // 330), and the ninth ends the third at (660, 660).
    EXPECT_THAT(game.Reserve(4)->galleryPosition, IsAt(Vec2(0, 330)));
    EXPECT_THAT(game.Reserve(9)->galleryPosition, IsAt(Vec2(660, 660)));
}

TEST(Reserves, OnlyTheFirstChoiceIsPlayed) {
    MapGame game;
    game.UnlockUpTo(3);
    game.OpenMap();
    // The place of the third button is taken before the first tap, because the choice starts a
    // change of scene in which it may no longer be found.
    const Vec2 other = *game.TapPoint("Reserve3");
    game.Tap("Reserve2");
    game.Tap(other);
    game.play.AwaitCurtain();
    EXPECT_EQ(Scenes().ActiveIndex(), SceneIndex::board);
    EXPECT_EQ(PreloadLevelHandler::Instance()->GetData(), game.Reserve(2)->levelToLoad);
}

TEST(Reserves, TheDinosaursIsPlayableWithItsRecordAndCountsForNothing) {
    FakePlatform platform;
    platform.avatars = {{7, FakePlatform::Dna("1")}};
    // The record is there from the start, but the reserve appears only once somebody with an
    // avatar has signed in.
    platform.records = {{"7", "vexlo-dino", "The_First_Dino"}};
    MapGame game({}, platform.SettingsFile());
    game.UnlockUpTo(3);
    VexloVerdanManager::useVexlo = true;
    game.OpenMap();
    EXPECT_THAT(game.Reserves(), SizeIs(3)) << "there is no avatar yet";

    SignIn(game, platform);
    game.OpenMap();
    // Three reserves and the dinosaurs make four, which would earn this achievement if the
    // dinosaurs were counted.
    EXPECT_FALSE(SaveGame().HasKey("ACH_COMPLETE_3_RESERVES"));
    EXPECT_EQ(Scenes().Find("ReserveDino")->Get<Image>()->color, Colors::white);
    game.Tap("ReserveDino");
    game.play.AwaitCurtain();
    EXPECT_EQ(PreloadLevelHandler::Instance()->GetData()->Id(), "levels/dino");
}

// Fills each kind of progress the checks below look at: reserves, money, boosters, the level
// picked last and a level's own booster flag. Cancelling must keep the reserves and the money, and
// confirming must clear the lot.
TEST(Reset, AsksFirstAndThenLeavesNothingInThisLaunchOrTheNext) {
    MapGame game(ContentFiles::Overlay{{"gift.yaml", "{like: levels/2, triggerBoosterUse: true}"}});
    game.OpenMap();
    WinFirstReserve(game);
    game.UnlockUpTo(4);
    const Ref<PreloadLevel> giftLevel = game.Reserve(2)->levelToLoad = Assets().Load<PreloadLevel>("gift");
    // The asset says true, and the reset has to bring that back in the object already loaded, not
    // just in a fresh launch.
    giftLevel->triggerBoosterUse = false;
    PreloadLevelHandler::Instance()->SetData(giftLevel);
    BoosterContainer::GivePlayer(Assets().Load<Booster>("boosters/rain"), 2);
    game.OpenMap();

    game.Tap("Reset");
    game.Tap("CancelReset");
    EXPECT_THAT(game.Reserves(), SizeIs(4));
    EXPECT_GT(Funds(), 0);

    game.Tap("Reset");
    game.Tap("ConfirmReset");
    game.play.AwaitCurtain();
    EXPECT_TRUE(giftLevel->triggerBoosterUse);
    EXPECT_EQ(PreloadLevelHandler::Instance()->GetData(), game.Reserve(1)->levelToLoad);
    // The first round looks at the objects still in memory after the reset. The relaunch at its
    // end makes the second round read what was saved, so something cleared only in memory would
    // come back there.
    for (const char* launch : {"this launch", "the next"}) {
        SCOPED_TRACE(launch);
        game.OpenMap();
        EXPECT_THAT(game.Reserves(), ElementsAre("Reserve1"));
        EXPECT_EQ(Funds(), 0);
        EXPECT_THAT(BoosterContainer::OfPlayer().Container, IsEmpty());
        EXPECT_THAT(game.Reserve(1)->levelToLoad->inventoryObject->Container, IsEmpty());
        for (const char* key : {"ACH_COMPLETE_3_RESERVES", "Scientific_Progress", "Ipê-amarelo"})
            EXPECT_FALSE(SaveGame().HasKey(key)) << key;
        game.Tap("CollectionTab");
        game.Step();
        // An empty collection has no entry to tap, which leaves the tabs of the bar as the only
        // buttons.
        EXPECT_THAT(game.Buttons(), Each(EndsWith("Tab")));
        game.Relaunch();
    }
}

TEST(Placement, APickedPlaceGetsTheNextReserveAndThePlacesGo) {
    MapGame game;
    game.OpenMap();
    GalleryManager& map = game.Map();
    map.nextGallery = game.Reserve(2);
    // Two free places are offered and wired to the map by hand, so that one can be picked and the
    // other has to disappear with it.
    for (const Vec2 where : {Vec2{3.3f, 3.3f}, Vec2{0, 6.6f}}) {
        const Ref<EmptyGallery> slot = Utils::CreateEmptyGallery(where, *map.mainCanvas);
        slot->Object().scale = Vec2{1};
        slot->SetReservaRef(map.galleriesPositioned[0]);
        slot->OnSelect.Subscribe(&map, [&](Vec2 pos) { map.PositionGallerySelection(pos); });
        map.emptyGalleries.push_back(slot);
    }
    map.ChangeState(GalleryStates::POSICIONANDO);
    game.Wait(2);
    // The map must stay in this state for as long as no place has been picked.
    EXPECT_EQ(map.galleryStates, GalleryStates::POSICIONANDO);

    game.Tap("EmptyGallery");
    game.Wait(2);
    EXPECT_EQ(map.galleryStates, GalleryStates::NAVEGANDO);
    EXPECT_THAT(Scenes().FindAll<EmptyGallery>(), IsEmpty());
    // The first reserve is already at index 0, so the placed one comes second; at() throws if it
    // was not added.
    const GallerySelection& placed = *map.galleriesPositioned.at(1);
    EXPECT_EQ(placed.reservaText->text, "Reserva");
    EXPECT_EQ(placed.GetImage().color, Colors::grey) << "it is still locked";
    EXPECT_FALSE(placed.button->interactable);
    EXPECT_THROW(map.ChangeState(GalleryStates{4}), std::out_of_range);
}

TEST(Placement, APlaceKnowsItsCellAndTheGridHearsOfIt) {
    const Stage game("- {name: Places}");
    using Places = GalleryGrid<EmptyGallery>;
    // The callback makes the object for a cell and hands it the grid with its indexes, which are
    // the x and y that the test reads from the place later.
    Places places(2, 3, 1, Vec2{0}, [](Places& grid, int x, int y) {
        const auto place = Utils::CreateEmptyGallery(*Scenes().Find("Places"), grid.GetWorldPos(x, y));
        place->SetGrid(grid, x, y);
        return place;
    });
    std::vector<Vec2> changed;
    const Ref<EmptyGallery> place = places.GetCellObj(1, 2);
    places.OnGridValueChanged.Subscribe(place, [&](const Places& grid, Places::OnGridValueChangedArgs cell) {
        changed.push_back(grid.GetCellObj(cell.width, cell.height)->Pos());
    });
    // The grid is told by way of the place's own indexes. With cells of size 1 from the origin,
    // cell (1, 2) also lies at (1, 2), so a mix-up of width and height would show.
    EmptyGalleryGrid{places, place->x, place->y}.AddGrid();
    EXPECT_THAT(changed, ElementsAre(IsAt(Vec2(1, 2))));
}

TEST(Placement, ButtonsComeBackWhereTheyWereSavedWithAnIconForEachThingWon) {
    MapGame game(ContentFiles::Overlay{
        {"templates/icon.yaml", "{name: Icon, components: {Image: {}, Collectable: {}}}"}});
    game.OpenMap();
    GalleryManager& map = game.Map();
    // The position is saved under the reserve's own key before the old galleries are set up, since
    // that is when it is read.
    SaveGame().Save(game.Reserve(1)->ReservePositionKey(), Vec2{40, 50});
    map.PresetOldGalleries();
    EXPECT_THAT(map.galleriesPositioned.back()->Pos(), IsAt(Vec2(40, 50)));

    // The pool for the icons has to be in place before SetupGallery runs below.
    map.Object().Add<Pooling>([](Pooling& pooling) {
        pooling.pools = {{"Collectable", Assets().Load<Template>("icon")}};
    });
    game.Reserve(1)->levelInventory->AddCollectable(Toucan(), 2);
    GalleryManager::SetupGallery(*game.Reserve(1), *map.mainCanvas);
    game.Step(2);
    // Two toucans give two icons: one is made for each piece, not for each species.
    ASSERT_THAT(map.Collectables, SizeIs(2));
    EXPECT_EQ(map.Collectables[1]->background->sprite, Toucan()->image);

    Random().Force({0.3f, 0.4f});
    // The random draws are forced so that the distance is known, about 11.31. Only the length is
    // compared, so the direction is left open.
    EXPECT_NEAR(glm::length(game.Reserve(1)->GetPosition(0, {}, 100)), std::hypot(8, 8), 0.01);
}

}  // namespace
}  // namespace Testing
