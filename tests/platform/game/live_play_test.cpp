// The shipped game before the local platform, where Ada has items and the partner games' records and Ben has
// neither.

#include "board/animals/animal_behaviour.h"
#include "board/round/game_manager.h"
#include "boosters/booster_kinds.h"
#include "hazards/hazard_manager.h"
#include "platform/game/vexlo_avatar_ui.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "progression/reserves/gallery.h"
#include "support/local_platform.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;

// Each test runs once as Ada and once as Ben. SetUp signs in through the menu and picks the first
// card, and the tests then compare what the game shows with isAda, so Ben's run proves that the
// extras come from the platform.
struct LivePlay : testing::TestWithParam<std::string> {
    void SetUp() override {
        game.Tap("Avatar");
        game.Tap("SignIn");
        LocalPlatform::AnswerLogin(game, GetParam());
        // Ada's items have to arrive first, while Ben's list is empty from the start, so for him
        // the card alone decides.
        ASSERT_TRUE(game.WaitForPeer([&] {
            return game.TapPoint("Card1") && VexloVerdanManager::GetCurrentItems().empty() != isAda;
        }));
        game.Wait(0.5f);
        game.Tap("Card1");
        Await([] { return Manager().GetDinoAchieve(); });
    }

    static VexloVerdanManager& Manager() { return *VexloVerdanManager::Instance(); }

    std::vector<std::string> RecordsOf(const std::string& gameId) {
        std::optional<std::vector<std::string>> data;
        const Tracked asker;
        const auto keep = [&](const auto& records) {
            // An answer without records still counts as an answer, so the value is set before the
            // loop.
            data.emplace();
            for (const auto& record : records) data->push_back(record.data);
        };
        Manager().GetLegacyRecords(asker, Manager().GetCurrentAvatar(), keep, gameId);
        EXPECT_TRUE(game.WaitForPeer([&] { return data.has_value(); }));
        return data.value();
    }

    /// It comes true for Ada, and has not for Ben once a later read has been answered.
    void Await(const std::function<bool()>& earned) {
        RecordsOf("vexlo-dino");
        // Ada's run waits for it; Ben's looks once and must find it false.
        EXPECT_EQ(isAda ? game.WaitForPeer(earned) : earned(), isAda);
    }

    const bool isAda = GetParam() == "ada";
    TestGame game{{.scene = 1, .platformFile = LocalPlatform::SettingsFile()}};
    Playtest player{game};
};

TEST_P(LivePlay, TheStoryTheMapAndTheShopKnowThePlayer) {
    game.Tap("Play");
    ASSERT_TRUE(game.WaitUntil([] { return Scenes().ActiveIndex() == 2; }));
    Await([] { return bool(Scenes().Find("GuideTimeline")); });
    Ref<VexloAvatarUI> portrait;
    ASSERT_TRUE(game.WaitUntil([&] { return bool(portrait = Scenes().FindFirst<VexloAvatarUI>()); }));
    EXPECT_EQ(portrait->avatar, Manager().GetCurrentAvatar());

    // The first visit to the map shows the first reserve alone.
    player.Open(4);
    player.bot.Dismiss();
    // Unlocks the reserves through their saved keys, which is why the map is opened again.
    for (const auto& reserve : Gallery::LoadAll()) Prefs().Save(reserve->ReserveUnlockKey(), 1);
    player.Open(4);
    game.Step(2);
    EXPECT_EQ(bool(Scenes().Find("ReserveDino")), isAda);
    // The key alone shows only that the game saved it, so the records are then read back from the
    // platform.
    ASSERT_TRUE(game.WaitForPeer([] { return Prefs().HasKey("ACH_COMPLETE_ALL_RESERVES"); }));
    EXPECT_THAT(RecordsOf("vexlo-verdan"), testing::Contains("ACH_COMPLETE_ALL_RESERVES"));

    game.Wait(3);
    player.bot.Dismiss();
    game.Tap("ShopTab");
    game.Wait(1);
    for (const char* offer : {"vexlo-can", "vexlo-certificate"})
        EXPECT_EQ(game.TapPoint(offer).has_value(), isAda) << offer;
    EXPECT_EQ(Assets().Load<WaterCanBooster>("boosters/vexlo-can")->healingAmount == 5, isAda);
}

TEST_P(LivePlay, TheRecordsBringEggsAndGentlerHazards) {
    player.OpenLevel("8");
    // Read from the level itself, so this holds whatever values the gentler hazard has.
    const auto gentle = Assets().Load<PreloadLevel>("levels/8")->VexloHazards.at(0).data;
    Await([&] { return HazardManager::Instance()->HazardDatas().at(0).data == gentle; });

    player.OpenLevel("dino");
    int hatched = 0;
    const Tracked watcher;
    AnimalBehaviour::OnSaved.Subscribe(watcher, [&](const auto&) { ++hatched; });
    player.bot.Play(35);
    const auto eggs = Scenes().FindAll<DinoBehaviour>();
    ASSERT_EQ(eggs.size(), isAda ? 3 : 0);
    if (!isAda) return;

    // An egg that has no bare nest to merge with would never hatch.
    player.bot.Play(40);
    // An egg may be gone by now, so the reference is tested before it is used.
    for (const auto& egg : eggs)
        if (egg && egg->IsInPlay()) {
            EXPECT_GT(egg->standingBlock->m_TileBlockData->priority, 0);
        }
    // How long a hatching takes depends on the play, so moves are made one by one, up to 300,
    // until the first animal is saved.
    for (int move = 0; move < 300 && hatched == 0; ++move) player.bot.Play(1);
    EXPECT_GT(hatched, 0);
}

// The name is both the account to sign in with and the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Live, LivePlay, testing::Values("ada", "ben"),
                         [](const auto& row) { return row.param; });

}  // namespace
