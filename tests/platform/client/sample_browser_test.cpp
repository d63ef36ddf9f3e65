/*
 * Drives the sample scene through its buttons and text fields, and checks the words it shows and
 * the records it writes. The fixture owns a FakePlatform that has to be served while the game
 * runs, so its tests tap something and then wait through Await or AwaitWords before they look at
 * the outcome. The last test does the same against LocalPlatform and waits through WaitForPeer.
 */
#include "platform/client/sample/vexlo_demo_manager.h"
#include "services/localisation/localisation_system.h"
#include "support/fake_platform.h"
#include "support/local_platform.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr int sampleScene = 6;

bool Offers(const std::string& button) { return GameDriver::TapPoint(button).has_value(); }

void FillIn(GameDriver& game, const std::string& field, const std::string& text) {
    game.Tap(field);
    // The backspaces clear up to twenty characters that the field still holds, as typing adds to
    // them, and the newline ends the entry.
    game.Type(std::string(20, '\b') + text + "\n");
}

class SampleBrowser : public testing::Test {
protected:
    SampleBrowser() {
        platform.avatars = {{12, FakePlatform::Dna("")}};
        Await([] { return Offers("SignIn"); });
    }

    // A failed ASSERT_TRUE leaves only this helper and not the test that called it, so the texts
    // on screen are printed here, at the wait that got stuck.
    void Await(const std::function<bool()>& done) {
        ASSERT_TRUE(platform.Serve(game, done)) << testing::PrintToString(game.Texts());
    }
    // Cancel is on offer while a request is under way, so words left from before the request do
    // not count until it has gone.
    void AwaitWords(const std::string& words) {
        Await([&] { return game.Shows(words) && !Offers("Cancel"); });
    }
    void SignIn() {
        game.Tap("SignIn");
        platform.AnswerLogin(game);
    }

    // Has to stand before the game, whose options need the settings file, and so also outlives it.
    FakePlatform platform;
    TestGame game{{.scene = sampleScene, .platformFile = platform.SettingsFile()}};
};

TEST_F(SampleBrowser, IncrementsItsOwnLastRecordIfThatHasANextNumber) {
    SignIn();
    AwaitWords("No records yet");
    // A null written means that Increment must send nothing: x is no number, and 2147483647 is the
    // largest int. In the last row the store has no VexloDemo record, so counting starts at 1
    // although the record on show holds 2.
    const struct {
        const char *gameId, *last, *written;
    } rows[] = {
        {"VexloDemo", "41", "42"},
        {"VexloDemo", "x", nullptr},
        {"VexloDemo", "2147483647", nullptr},
        {"other", "2", "1"},
    };
    for (const auto& [gameId, last, written] : rows) {
        // The earlier record holds 7, so counting on from the wrong one would give 8.
        platform.records = {{"12", gameId, "7"}, {"12", gameId, last}};
        FillIn(game, "GameId", gameId);
        AwaitWords(fmt::format("Type:Achievement, ItemId:12, GameId:{}, Data:{}", gameId, last));
        game.Tap("Increment");
        // Nothing has been served since the tap, so Cancel shows whether a request was started at
        // all.
        EXPECT_EQ(Offers("Cancel"), written != nullptr) << last;
        Await([] { return !Offers("Cancel"); });
        EXPECT_EQ(platform.records.back().data, written ? written : last);
    }
}

TEST_F(SampleBrowser, SaysWhatWentWrongAndAlwaysLeavesAWayOn) {
    game.Tap("SignIn");
    platform.AwaitLogin(game);
    game.Tap("Cancel");

    game.Tap("SignIn");
    platform.AnswerLogin(game, "forged");
    AwaitWords("could not be verified");

    platform.avatars[0].dna = "short";
    SignIn();
    AwaitWords("could not be read");

    platform.avatars.clear();
    SignIn();
    AwaitWords("no avatar yet");
    game.Tap("Zero");
    AwaitWords("Pick an avatar first");

    const size_t services = Scenes().FindAll<VexloServices::VexloAuth>().size();
    game.Tap("ToMenu");
    Await([] { return Scenes().ActiveIndex() == 1; });
    game.Step(2);
    // Leaving the scene must take its own VexloAuth away and no other.
    EXPECT_EQ(Scenes().FindAll<VexloServices::VexloAuth>().size(), services - 1);
}

TEST_F(SampleBrowser, WritesToTheAvatarThatWasPickedOrToTheFirst) {
    platform.avatars.push_back({5, FakePlatform::Dna("")});
    platform.records = {{"5", "VexloDemo", "9"}};
    SignIn();
    AwaitWords("No records yet");
    game.Drag({540, 750}, {540, 300});
    game.Tap(Vec2{540, 650});
    AwaitWords("ItemId:5, GameId:VexloDemo, Data:9");
    game.Tap("Zero");
    AwaitWords("ItemId:5, GameId:VexloDemo, Data:0");
    // Goes to avatar 12, the first, although 5 is the one picked.
    VexloDemo::VexloDemoManager::Instance->AddLegacyToFirstAvatar(3);
    AwaitWords("ItemId:12, GameId:VexloDemo, Data:3");
}

TEST_F(SampleBrowser, ItsWordsFitInEveryLanguage) {
    using Mossgrove::Language, Mossgrove::LocalisationSystem;
    for (const Language language : {Language::English, Language::PortugueseBR, Language::France}) {
        LocalisationSystem::language = language;
        LocalisationSystem::UpdateLanguage();
        for (const auto& text : Scenes().Find("Screen")->GetAllInChildren<Text>())
            EXPECT_TRUE(text->Fits()) << text->text;
    }
}

TEST(LiveSampleBrowser, ReadsAndWritesTheRecordsOfThePlayersAvatars) {
    TestGame game({.scene = sampleScene, .platformFile = LocalPlatform::SettingsFile()});
    const auto shows = [&](const std::string& words) {
        return game.WaitForPeer([&] { return game.Shows(words) && !Offers("Cancel"); });
    };
    ASSERT_TRUE(game.WaitUntil([] { return Offers("SignIn"); }));
    game.Tap("SignIn");
    LocalPlatform::AnswerLogin(game, "ada");
    ASSERT_TRUE(shows("Ada Ribeiro"));

    FillIn(game, "Number", "-35");
    game.Tap("Write");
    ASSERT_TRUE(shows("The record is written."));
    EXPECT_FALSE(game.Shows("No records yet"));
    FillIn(game, "Expected", "-35");
    game.Tap("Compare");
    ASSERT_TRUE(shows("The last record matches."));
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());

    game.Relaunch();
    // SignIn is not tapped after the relaunch, so the record can only show if the sign-in was
    // remembered.
    ASSERT_TRUE(shows("Type:Achievement, ItemId:1, GameId:VexloDemo, Data:-35"));
    FillIn(game, "GameId", "vexlo-dino");
    ASSERT_TRUE(shows("ItemId:1, GameId:vexlo-dino, Data:The_First_Dino"));

    EXPECT_THAT(game.openedUrls, IsEmpty());
    EXPECT_THAT(game.errors, IsEmpty());
    EXPECT_THAT(game.log, Contains(testing::StartsWith("classical_element: ")));
}

}  // namespace
}  // namespace Testing
