/*
 * Earns achievements through the running manager and checks what the player gets to see of them.
 * ShownFor reads the pop-up off the screen, and since calls on one game share its progress, a name
 * shown by an earlier call stays away from later ones until the achievements are purged. Other
 * tests cut a pop-up off with a change of scene, compare the records that reach a fake platform,
 * and exercise an achievement asset with its listeners.
 */
#include "progression/achievements/achievement_manager.h"
#include "support/map_game.h"
#include "support/sign_in.h"

namespace Testing {
namespace {

using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty;

constexpr const char *trees = "ACH_SAVE_5_TREES", *animals = "ACH_SAVE_5_ANIMALS",
                     *reserves = "ACH_COMPLETE_3_RESERVES";

/// The names that the pop-up shows, in order, once these are reached together.
std::vector<std::string> ShownFor(MapGame& game, std::initializer_list<const char*> ids) {
    game.Wait(1);
    for (const char* id : ids) AchievementManager::instance->SetAchievement(id);
    AchievementManager::instance->CheckAchievements();
    std::vector<std::string> shown;
    // Starting from "out" makes a box that is in view on the very first frame count as an arrival.
    // A name is noted only when the box goes from out to in, so one that stays in view for many
    // frames is noted once.
    bool wasOut = true;
    // The loop runs its full 900 frames, 15 seconds at 60 a second, so that a pop-up too many is
    // caught as well.
    for (int frame = 0; frame < 15 * 60; ++frame, game.Step()) {
        const Ref<SceneObject> box = Scenes().Find("AchievementBox");
        const bool out = !box || box->Position().y > 900;
        if (std::exchange(wasOut, out) && !out)
            shown.push_back(box->Find("AchievementName")->Get<Text>()->text);
    }
    return shown;
}

TEST(Achievements, EachIsShownOnceAndInTurnUntilTheReset) {
    MapGame game;
    Time().scale = 0;
    EXPECT_THAT(ShownFor(game, {animals}), ElementsAre("Safe haven"));
    // The animals were shown by the call before, so they are left out here. The rest come with the
    // trees first, although the reserves were set first.
    EXPECT_THAT(ShownFor(game, {reserves, animals, trees}), ElementsAre("Green fingers", "Forest ranger"));

    game.Relaunch();
    EXPECT_THAT(ShownFor(game, {trees, animals}), IsEmpty());
    GalleryManager::PurgeAchievements();
    EXPECT_THAT(ShownFor(game, {trees}), ElementsAre("Green fingers"));
    EXPECT_THROW(AchievementManager::instance->SetAchievement("ACH_NONE"), std::invalid_argument);
}

TEST(Achievements, OneEarnedOnArrivingAtTheMapIsShownThere) {
    MapGame game;
    game.UnlockUpTo(9);
    game.play.Open(SceneIndex::map);
    EXPECT_TRUE(game.Shows("Keeper of the Verdan") && game.Shows("You opened every reserve of the forest."));
}

TEST(Achievements, OneThatAChangeOfSceneCutsOffIsShownInTheNextUnlessProgressIsReset) {
    // After 1.6 seconds the first of the two counts as shown and the second is due; at 0 seconds
    // the first is still owed.
    const struct {
        float seconds;  // after which the scene changes
        const char* next;
        bool reset;
    } rows[] = {{1.6f, "Safe haven", false}, {1.6f, "Safe haven", true}, {0, "Green fingers", false}};
    for (const auto& [seconds, next, reset] : rows) {
        SCOPED_TRACE(fmt::format("{} s, reset: {}", seconds, reset));
        MapGame game;
        for (const char* id : {trees, animals}) AchievementManager::instance->SetAchievement(id);
        AchievementManager::instance->CheckAchievements();
        game.Wait(seconds);
        if (reset) GalleryManager::PurgeAchievements();
        game.play.Open(SceneIndex::memoryGame);
        EXPECT_EQ(game.Shows(next), !reset);
        game.Wait(4);
        game.play.Open(SceneIndex::menu);
        EXPECT_FALSE(Scenes().Find("AchievementBox"));
    }
}

TEST(Achievements, ThePlatformIsToldOnlyOfThoseEarnedWithAnAvatar) {
    FakePlatform platform;
    platform.avatars = {{7, FakePlatform::Dna("1")}};
    MapGame game({}, platform.SettingsFile());
    ShownFor(game, {trees});
    EXPECT_THAT(game.errors, IsEmpty());

    SignIn(game, platform);
    AchievementManager::instance->SetAchievement(animals);
    AchievementManager::instance->CheckAchievements();
    // The trees were earned before the sign-in, so their record must be missing even after the one
    // for the animals has gone out.
    ASSERT_TRUE(platform.Serve(game, [] { return Prefs().HasKey(animals); }));
    EXPECT_THAT(platform.records, ElementsAre(FieldsAre("7", "vexlo-verdan", animals, "avatar")));
}

TEST(Achievements, AnAssetMakesItsRecordFromItsIdAndTellsItsLatestListenerFirst) {
    const MapGame game(
        ContentFiles::Overlay{{"medal.yaml", "{type: Achievement, achivementAPI: a long walk}"}});
    const auto medal = Assets().Load<Achievement>("medal");
    EXPECT_EQ(medal->legacyRecord.data, "a_long_walk");

    std::string heard;
    std::array<AchievementGameEvent, 3> entries;
    for (char name = 'a'; AchievementGameEvent & entry : entries) {
        entry.achievement = medal;
        entry.Attach(medal, [&heard, letter = name++] { heard += letter; });
        medal->RegisterListener(entry);
    }
    // With b detached, c and a remain, and the later registration is called first.
    entries[1].Detach();
    medal->Raise();
    EXPECT_EQ(heard, "ca");
}

}  // namespace
}  // namespace Testing
