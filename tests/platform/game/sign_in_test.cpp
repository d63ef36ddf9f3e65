/*
 * Plays the sign-in from the main menu: the panel and its failures, the avatar cards, and the
 * records that follow. Most tests use the PlatformGame fixture, whose FakePlatform has to be
 * served beside the game, so an action is followed by a wait for its visible effect. The usual
 * course is to tap Avatar and SignIn, answer the login page and wait for the cards. A relaunch
 * resets the login state of VexloVerdanManager but keeps the stored token. The last test signs in
 * on LocalPlatform.
 */
#include "support/sign_in.h"

#include "engine/net/credential_store.h"
#include "platform/game/avatar_menu.h"
#include "platform/game/vexlo_avatar_ui.h"
#include "support/local_platform.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

VexloVerdanManager& Manager() { return *VexloVerdanManager::Instance(); }
// The menu grows as it opens, so a card that can be tapped is not enough: the scale must be nearly
// full before a test relies on its position.
bool ShowsCards() { return GameDriver::TapPoint("Card1") && Scenes().Find("AvatarMenu")->scale.x > 0.95f; }

std::vector<std::string> CardLooks() {
    std::vector<std::string> looks;
    for (const auto& card : Scenes().FindAll<VexloAvatarUI>())
        looks.push_back(card->background->sprite->AssetName());
    return looks;
}

/// The menu, and a player with a mammal, a fish and a bird.
struct PlatformGame : testing::Test {
    // The avatars have to be in place before a test signs in. Their ids 7, 8 and 9 belong to
    // Card1, Card2 and Card3, and 7 is the avatar that is current until another card is picked.
    PlatformGame() {
        platform.avatars = {{7, FakePlatform::Dna("ff00000000000000000000")},
                            {8, FakePlatform::Dna("00ff000000000000405600")},
                            {9, FakePlatform::Dna("0000ff000000000080ab00")}};
        game.Step();
    }
    bool Serve(const std::function<bool()>& done) { return platform.Serve(game, done); }
    // Goes by the real clock, which gives replies that must have no effect the time to arrive.
    void ServeFor(double seconds) {
        const double later = Time().RealNow() + seconds;
        ASSERT_TRUE(Serve([&] { return Time().RealNow() > later; }));
    }
    void BeginSignIn() {
        game.Tap("Avatar");
        game.Tap("SignIn");
    }
    void SignInFromMenu() {
        BeginSignIn();
        platform.AnswerLogin(game);
        ASSERT_TRUE(Serve(ShowsCards));
    }
    // Checks that a failed attempt leaves the buttons to go on and logs one error, with time for a
    // second to turn up. The errors are emptied for the next call, so a test can run through
    // several failures.
    void ExpectWayOn(const char* sentence) {
        ASSERT_TRUE(Serve([&] { return game.Shows(sentence); })) << testing::PrintToString(game.Texts());
        EXPECT_TRUE(game.Shows("Try again"));
        EXPECT_THAT(game.Buttons(), IsSupersetOf({"SignIn", "Skip", "ClosePanel"}));
        EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
        ServeFor(0.3);
        // Finding no stored token is no failure of this attempt.
        std::erase_if(game.errors,
                      [](const auto& line) { return line.starts_with("Failed to authenticate last"); });
        EXPECT_THAT(std::exchange(game.errors, {}), testing::SizeIs(1)) << sentence;
        EXPECT_FALSE(VexloVerdanManager::useVexlo || VexloVerdanManager::isLoggedIn);
    }

    FakePlatform platform;
    TestGame game{{.scene = 1,
                   .files = {{"scenes/3.yaml", "objects: [{name: Camera, template: main-camera}]"},
                             {"scenes/5.yaml", "objects: []"},
                             {"scenes/10.yaml", "objects: []"}},
                   .platformFile = platform.SettingsFile()}};
};

TEST_F(PlatformGame, ACardCanBePickedAndTheNextLaunchSignsInSilently) {
    SignInFromMenu();
    const auto avatars = VexloVerdanManager::GetCurrentAvatars();
    ASSERT_EQ(avatars.size(), 3);
    EXPECT_TRUE(VexloVerdanManager::useVexlo && VexloVerdanManager::isLoggedIn);
    EXPECT_EQ(Manager().GetCurrentAvatar(), avatars[0]);
    EXPECT_EQ(Scenes().Find("Card2")->Get<Image>()->color, Colors::green);

    // Only a mouse can hover, so Card3 could not take its third look by touch.
    game.useMouse = true;
    game.Tap("Card2");
    EXPECT_EQ(Manager().GetCurrentAvatar(), avatars[1]);
    EXPECT_THAT(CardLooks(), ElementsAre("card-idle", "card-selected", "card-idle"));
    game.MoveTo(*game.TapPoint("Card3"));
    EXPECT_THAT(CardLooks(), ElementsAre("card-idle", "card-selected", "card-hover"));
    EXPECT_TRUE(Serve([&] { return platform.RequestsTo("/asset-legacy").size() == 8; }));

    Playtest(game).Open(1);
    EXPECT_EQ(CardLooks().size(), 3);
    EXPECT_THAT(game.Buttons(), Contains("Play"));

    game.Relaunch();
    EXPECT_FALSE(VexloVerdanManager::isLoggedIn);
    BeginSignIn();
    EXPECT_TRUE(Serve(ShowsCards));
    // The list of pages lasts over the relaunch, so 1 means the second sign-in opened none.
    EXPECT_EQ(game.openedUrls.size(), 1);
}

TEST_F(PlatformGame, EveryFailureSaysSoAndCanBeTriedAgain) {
    BeginSignIn();
    platform.AwaitLogin(game);
    EXPECT_TRUE(game.Shows("browser"));
    platform.HangUp();
    ExpectWayOn("could not sign you in");

    game.browserFailure = "xdg-open cannot be run (No such file or directory)";
    game.Tap("SignIn");
    platform.AwaitLogin(game);
    ExpectWayOn("browser could not be opened");
    game.browserFailure.reset();

    game.Tap("SignIn");
    platform.AnswerLogin(game, FakePlatform::IdToken(FakePlatform::Claims(), true));
    ExpectWayOn("could not sign you in");

    // The login itself succeeds here and only reading the chain gets status 500, which is why the
    // sentence changes.
    platform.intercept = [](const auto& request) {
        return FakePlatform::Response{request.target == "/rpc" ? 500 : 200};
    };
    game.Tap("SignIn");
    platform.AnswerLogin(game);
    ExpectWayOn("could not fetch");

    platform.intercept = nullptr;
    const auto avatars = std::exchange(platform.avatars, {});
    // No login is answered this time: the attempt before had its token accepted, and the stored
    // token signs in silently.
    game.Tap("SignIn");
    ExpectWayOn("no avatar");

    // Only the page lets the player choose another account.
    platform.avatars = avatars;
    game.Tap("SignIn");
    platform.AnswerLogin(game);
    EXPECT_TRUE(Serve(ShowsCards));
}

TEST_F(PlatformGame, ABrokenFilterEndsTheSignInWithoutAskingTheChain) {
    // A lone brace is no complete JSON. The filter must be found broken before the chain is asked,
    // so no request to it is made.
    game.options.files[std::string(VexloVerdanManager::ITEM_FILTER_PATH) + ".json"] = "{";
    game.Relaunch();
    BeginSignIn();
    platform.AnswerLogin(game);
    ExpectWayOn("could not fetch");
    EXPECT_THAT(platform.RequestsTo("/rpc"), IsEmpty());
}

TEST_F(PlatformGame, WithoutTheDeepLinkEverySignInSaysSo) {
    // The file may be missing or empty, and the second tap shows that the first failure left the
    // sign-in ready to start again.
    for (const auto& webauth : {std::optional<std::string>(), std::optional<std::string>("")}) {
        game.options.files["webauth.txt"] = webauth;
        game.Relaunch();
        BeginSignIn();
        ExpectWayOn("could not sign you in");
        game.Tap("SignIn");
        ExpectWayOn("could not sign you in");
        EXPECT_FALSE(Manager().IsSigningIn());
    }
    EXPECT_THAT(game.openedUrls, IsEmpty());
}

TEST_F(PlatformGame, AnAnswerThatComesAfterCancellingSignsNobodyIn) {
    BeginSignIn();
    platform.AwaitLogin(game);
    game.Tap("Cancel");
    // A link delivered after Cancel carries a good token, which must not even be stored.
    System().ReceiveLink("verdanblocks://auth?token=" + FakePlatform::IdToken());
    ServeFor(0.5);
    EXPECT_FALSE(System().Credentials().Read("lastVexloUserToken_vexlo-verdan"));

    game.Tap("SignIn");
    platform.AnswerLogin(game);
    // Fetching shows that the login was accepted, so this Cancel falls while the avatars are still
    // being read.
    ASSERT_TRUE(Serve([&] { return game.Shows("Fetching"); }));
    game.Tap("Cancel");
    ServeFor(1.5);
    EXPECT_FALSE(VexloVerdanManager::useVexlo || VexloVerdanManager::isLoggedIn);
    EXPECT_THAT(game.Buttons(), Contains("SignIn"));
}

TEST_F(PlatformGame, TheSecondHalfOfADoubleClickUndoesNothing) {
    game.Tap("Avatar");
    for (const auto& [button, waits] : {std::pair("SignIn", true), {"Cancel", false}}) {
        // The point is taken once, since the first tap changes the panel and the second must land
        // where the button was. After SignIn twice the attempt still runs; after Cancel twice none
        // has begun.
        const Vec2 point = game.TapPoint(button).value();
        game.Tap(point);
        game.Tap(point);
        EXPECT_EQ(Manager().IsSigningIn(), waits) << button;
    }
}

TEST_F(PlatformGame, SkippingLeavesThePlatformOutEvenAfterASignIn) {
    SignInFromMenu();
    game.Tap("Avatar");
    game.Tap("Skip");
    game.Wait(2);
    EXPECT_EQ(Scenes().ActiveIndex(), 3);
    // Skipping switches the platform off for play but keeps the three avatars that were fetched.
    EXPECT_FALSE(VexloVerdanManager::useVexlo);
    EXPECT_EQ(VexloVerdanManager::GetCurrentAvatars().size(), 3);
}

TEST_F(PlatformGame, WithoutSettingsThePanelSaysSoAndNothingIsOpened) {
    game.options.platformFile.clear();
    game.Relaunch();
    BeginSignIn();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("not set up"));
    EXPECT_THAT(game.Buttons(), Contains("Skip"));
    EXPECT_THAT(game.openedUrls, IsEmpty());
    EXPECT_FALSE(VexloVerdanManager::useVexlo);
}

TEST_F(PlatformGame, TheLastDinosaurRecordDecides) {
    const struct {
        std::vector<const char*> records;
        bool appears;
    } rows[] = {{{"other", "The_First_Dino"}, true},
                {{"The_First_Dino", "other"}, false},
                {{"the_first_dino"}, false},
                {{}, false}};
    for (const auto& [records, appears] : rows) {
        // A record of another game with the right text is present in each row, so reading without
        // regard to the game would show in the row that has no dinosaur records.
        platform.records = {{"7", "vexlo-tree", "The_First_Dino"}};
        for (const char* data : records) platform.records.push_back({"7", "vexlo-dino", data});
        game.Relaunch();
        EXPECT_FALSE(Manager().GetDinoAchieve());
        SignIn(game, platform);
        EXPECT_EQ(Manager().GetDinoAchieve(), appears) << testing::PrintToString(records);
    }
}

TEST_F(PlatformGame, OnlyANumberOtherThanZeroSetsTheFernsagaFlag) {
    // The flag goes in with the opposite of the expected value and is changed by reference, so a
    // call that leaves it alone fails the check.
    const auto flagFor = [](const char* data, bool flag) {
        Manager().CheckFernsagaEvent(data, flag);
        return flag;
    };
    // Before a sign-in even a good number clears the flag.
    EXPECT_FALSE(flagFor("2000", true));
    SignIn(game, platform);
    for (const char* data : {"2000", "-1", " 7 "}) EXPECT_TRUE(flagFor(data, false)) << data;
    // 2147483648 is one more than an int can hold and counts as no number.
    for (const char* data : {"0", "", "many", "2147483648"}) EXPECT_FALSE(flagFor(data, true)) << data;
    // In two's complement a 32-bit -1 is written as thirty-two ones.
    EXPECT_EQ(game.Logged("-1 " + std::string(32, '1') + " 32"), 1);
}

TEST_F(PlatformGame, AnAchievementIsWrittenToTheCurrentAvatarOnly) {
    Manager().AddLegacyRecordToCurrentAvatar("EARLY");
    // No avatar is current yet, so the place of its id stays empty, which leaves two spaces.
    EXPECT_THAT(game.errors, ElementsAre("Avatar  not found"));

    SignInFromMenu();
    game.Tap("Card3");
    Manager().AddLegacyRecordToCurrentAvatar("ACH_SAVE_5_TREES");
    // Text is saved under its own name with _Record added to the value, while 42 is saved as an
    // int under the key 42.
    ASSERT_TRUE(Serve([] { return Prefs().GetString("ACH_SAVE_5_TREES") == "ACH_SAVE_5_TREES_Record"; }));
    const Ref<SceneObject> firstEntry = Scenes().Find("Records")->Child(0);
    Manager().AddLegacyRecordToCurrentAvatar(42);
    ASSERT_TRUE(Serve([] { return Prefs().GetInt("42") == 42; }));

    ASSERT_EQ(platform.records.size(), 2);
    EXPECT_EQ(platform.records[0].assetId, "9");
    EXPECT_EQ(platform.records[0].gameId, "vexlo-verdan");
    EXPECT_FALSE(Prefs().HasKey("EARLY"));
    // A new entry goes to the top of the list, so the first one has moved from 0 to 1.
    EXPECT_EQ(firstEntry->SiblingIndex(), 1);
    EXPECT_EQ(VexloVerdanLegacyRecords::Instance()->GetVerdanLegacyRecords().back().data, "42");

    std::string last;
    Manager().GetLastLegacyRecord(Manager(), [&](const VexloLegacyRecord& record) { last = record.data; });
    EXPECT_TRUE(Serve([&] { return last == "42"; }));
}

TEST(AvatarCard, DrawsEachSpeciesInItsOwnLayers) {
    TestGame game({.scene = -1});
    // The layers are named in the order of the card's children, with - for one that is hidden. The
    // missing species in the second row is drawn as a fish, while an unknown species or a colour
    // that cannot be read, such as #ff00zz, gives a plain card.
    const struct {
        std::optional<std::string> species;
        const char *fur, *field, *layers;  // a star marks the fur's colour
        float facing;
    } rows[] = {
        {"mammal", "#ff0000", "botany", "mammal-body* mammal-face mammal-ears* - clothes-botany", 1},
        {std::nullopt, "#ff0000", "zoology", "fish-body* fish-face fish-fins* fish-crest* clothes-zoology",
         -1},
        {"fish", "#ff0000", "", "fish-body - - - clothes-plain", -1},
        {"bird", "#ff0000", "alchemy", "bird - - - clothes-plain", -1},
        {"dragon", "#ff0000", "botany", "plain - - - clothes-plain", -1},
        {"mammal", "#ff00zz", "botany", "plain - - - clothes-plain", 1},
    };
    // All the cards are there before any is drawn, and are read only after all have been.
    std::vector<Ref<SceneObject>> cards;
    while (cards.size() < std::size(rows))
        cards.emplace_back(Assets().Load<Template>("ui/avatar-card")->Instantiate());
    for (size_t i = 0; i < cards.size(); ++i) {
        VerdanBlocksAvatar avatar;
        avatar.animal_species = rows[i].species;
        avatar.animal_Fur_color = rows[i].fur;
        avatar.scientif_field = rows[i].field;
        cards[i]->Get<VexloAvatarUI>()->SetupOnly(avatar);
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        std::vector<std::string> layers;
        for (const auto& child : cards[i]->Children()) {
            const Image& layer = *child->Get<Image>();
            layers.push_back(layer.color.a == 0
                                 ? "-"
                                 : layer.sprite->AssetName() + (layer.color == Colors::red ? "*" : ""));
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(layers, " ")), rows[i].layers);
        EXPECT_EQ(cards[i]->scale.x, rows[i].facing) << rows[i].layers;
    }
    // The dragon and the mammal with the unreadable colour.
    EXPECT_EQ(game.Logged("Cannot draw"), 2);
}

TEST_F(PlatformGame, TheDinosaurIsKnownBeforeAnyCardIsPicked) {
    platform.records = {{"7", "vexlo-dino", "The_First_Dino"}};
    game.Tap("Avatar");
    game.Tap("SignIn");
    platform.AnswerLogin(game);
    ASSERT_TRUE(platform.Serve(game, ShowsCards));
    // No card has been tapped, so the records read are those of avatar 7, the first.
    AwaitRecords(game, platform, "vexlo-dino");
    EXPECT_TRUE(Manager().GetDinoAchieve());
}

TEST_F(PlatformGame, ASignInLaterInTheRunAsksAfterTheDinosaurAtOnce) {
    SignIn(game, platform);
    const auto dinosaurReads = [&] {
        return std::ranges::count_if(platform.RequestsTo("/asset-legacy/"), [](const auto& request) {
            return request.target.find("vexlo-dino") != std::string::npos;
        });
    };
    // Counted after the first sign-in, so that a rise points to the LoginUser call.
    const auto before = dinosaurReads();
    Manager().LoginUser();
    EXPECT_TRUE(Serve([&] { return dinosaurReads() > before; }));
}

TEST(PlatformPanel, GoesOnToThePageWhenTheKeyringStaysLocked) {
    // Stays busy for good, so the sign-in cannot learn whether a token is stored.
    struct LockedKeyring : MemoryCredentialStore {
        bool IsBusy() const override { return true; }
    };
    FakePlatform platform;
    TestGame game(
        {.scene = 1, .platformFile = platform.SettingsFile(), .keyring = std::make_shared<LockedKeyring>()});
    game.Tap("Avatar");
    game.Tap("SignIn");
    game.Wait(15);
    EXPECT_TRUE(game.Shows("Fetching"));
    EXPECT_THAT(platform.socketMessages, IsEmpty());
    // After 15 seconds the game still waits for the keyring, with no room joined; after 6 more it
    // must have given up on it, so that AwaitLogin finds the page.
    game.Wait(6);
    platform.AwaitLogin(game);
    EXPECT_TRUE(game.Shows("browser"));
}

TEST(LiveMenu, SignsInAndLearnsOfTheDinosaur) {
    TestGame game({.scene = 1, .platformFile = LocalPlatform::SettingsFile()});
    game.Tap("Avatar");
    game.Tap("SignIn");
    LocalPlatform::AnswerLogin(game, "ada");
    ASSERT_TRUE(
        game.WaitForPeer([] { return ShowsCards() && VexloVerdanManager::GetCurrentItems().size() == 2; }));
    EXPECT_EQ(CardLooks().size(), 3);
    EXPECT_EQ(game.Logged("Cannot draw"), 0);
    EXPECT_EQ(VexloVerdanManager::GetCurrentItems()[0]->healing_amount, 23);

    EXPECT_TRUE(game.WaitForPeer([] { return Manager().GetDinoAchieve(); }));
}

}  // namespace
