/*
 * Reads avatars and items through the client from a fake chain node and checks the requests, the
 * records, the failures and the debugging override file. The constructor signs in, since a read
 * needs the user; a test then changes the platform's tokens or its answers and reads again.
 * Failures and error lines pile up in the fixture until a check takes them out, so an unchecked
 * one would upset the next check.
 */
#include <fstream>

#include "client_fixture.h"

namespace VexloServices {
namespace {

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Optional, testing::SizeIs,
    testing::UnorderedElementsAre;
using Items = AssetList<VexloDNADefaultItem>;

class ChainRead : public ClientFixture {
protected:
    ChainRead() {
        // Those marked false do not come back as the user's own, yet the override file can still
        // force them by their id.
        platform.avatars = {{12, FakePlatform::Dna("ff0000")},
                            {5, FakePlatform::Dna("00ff00")},
                            {7, FakePlatform::Dna(""), false},
                            {3, FakePlatform::Dna(""), false}};
        platform.items = {{9, FakePlatform::Dna("")}, {4, FakePlatform::Dna(""), false}};
        SignIn();
    }

    std::optional<Items> ReadItems() {
        return Ask<Items>([&](auto reply) {
            core->GetUserItems<VexloDNADefaultItem>(this, *user, VexloDNAFilter::DefaultItemFilter(), reply,
                                                    NoteFailure());
        });
    }

    void RestartWithOverride(const std::string& json, bool enableDebug = true) {
        std::filesystem::create_directories(System().DataFolder() / "Vexlo");
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // the restarted client looks for it. The user from the earlier sign-in stays in use.
        std::ofstream(System().DataFolder() / "Vexlo/vexlo-assets-override.json") << json;
        Restart(enableDebug);
    }
};

TEST_F(ChainRead, AsksForEachTokenInTurnAndHandsOutNewRecords) {
    const Avatars avatars = ReadAvatars().value();
    ASSERT_THAT(IdsOf(avatars), ElementsAre("12", "5"));
    EXPECT_EQ(avatars[1]->primary_color, Colors::green);

    const auto calls = platform.RequestsTo("/rpc");
    // One call for the balance, then two for each of the two avatars: its id by index and its DNA.
    ASSERT_THAT(calls, SizeIs(5));
    EXPECT_EQ(
        calls[0].body,
        fmt::format(
            R"({{"jsonrpc":"2.0","id":1,"method":"eth_call","params":[{{"from":"{}","to":"{}","data":"0x70a08231{:0>64}"}},"latest"]}})",
            FakePlatform::account, FakePlatform::avatarContract, "2c7536e3605d9c16a7a3d7b1898e529396a65c23"));
    // The id goes out as 64 hexadecimal digits, so 12 ends in c.
    EXPECT_THAT(calls[2].body, HasSubstr(fmt::format("0xc87b56dd{:064x}", 12)));

    const Avatars again = ReadAvatars().value();
    EXPECT_NE(again[0], avatars[0]);
    EXPECT_EQ(IdsOf(again), IdsOf(avatars));
    // The id belongs to the record that was handed out, not to its values, so a copy has none.
    VexloDNADefaultAvatar copy = *avatars[0];
    EXPECT_EQ(core->GetAssetId(copy), "-1");
    EXPECT_THAT(IdsOf(ReadItems().value()), ElementsAre("9"));

    // Owning nothing is an answer with an empty list, not a failure.
    platform.avatars.clear();
    EXPECT_THAT(ReadAvatars(), Optional(IsEmpty()));
}

TEST_F(ChainRead, FailsOnceWhateverTheNodeGetsWrong) {
    using enum FailureReason;
    for (const auto& [dna, complaint] : {std::pair("ff0000", "outside a DNA"), {"0xff", "Character 'x'"}}) {
        // The other avatar is still good, but one bad DNA fails the whole read.
        platform.avatars[1].dna = dna;
        EXPECT_FALSE(ReadAvatars());
        ExpectFailure(BadAnswer, complaint);
    }

    const struct {
        // The blank body is 3 MiB, more than the client accepts. The result 0x0001 has two bytes
        // where a word is due, and 64 digits f make a balance far too large to ask for token by
        // token.
        FakePlatform::Response response;
        FailureReason reason;
        const char* complaint;
    } rows[] = {
        {{503, ""}, ServiceDown, "503"},
        {{200, std::string(3 << 20, ' ')}, ServiceDown, "larger"},
        {{200, "<html>"}, BadAnswer, "not JSON"},
        {{200, "{}"}, BadAnswer, "no result"},
        {{200, R"({"error":{"message":"out of gas"}})"}, BadAnswer, "out of gas"},
        {{200, R"({"result":"0x0001"})"}, BadAnswer, "cut short"},
        {{200, R"({"result":"0x)" + std::string(64, 'f') + R"("})"}, BadAnswer, "tokens"},
    };
    for (const auto& [response, reason, complaint] : rows) {
        // This now answers the balance call too, so the bad DNA left over from above no longer
        // plays a part.
        AnswerWith("/rpc", response);
        EXPECT_FALSE(ReadAvatars());
        ExpectFailure(reason, complaint);
    }

    game.options.platformFile = platform.SettingsFile(0.05f);
    Restart();
    AnswerWith("/rpc", {.status = 0});
    EXPECT_FALSE(ReadAvatars());
    ExpectFailure(ServiceDown, "Failed to read the avatars");
}

TEST_F(ChainRead, AnAskerWhoHasGoneHearsNothing) {
    auto asker = std::make_optional<Tracked>();
    core->GetUserItems<VexloDNADefaultItem>(*asker, *user, VexloDNAFilter::DefaultItemFilter(),
                                            [](const Items&) { ADD_FAILURE(); });
    asker.reset();
    // The platform is served during these two reads, which gives the abandoned reply its chance to
    // arrive and fail the test.
    EXPECT_TRUE(ReadAvatars() && ReadAvatars());
}

TEST_F(ChainRead, TheOverrideFileForcesTokensAndChangesTheFirst) {
    const std::string file = R"({"forced_assets": {"avatars": [7, 3, 12], "items": []},
        "first_avatar_property_override": {"primary_color": "#f00", "secondary_color": "Lime", "sex_bio": true, "wings": 2},
        "first_item_property_override": {"power_nd": 8, "weapon_material": "Jade", "range_nd": "far", "primary_color": "#12"}})";
    RestartWithOverride(file);
    const Avatars avatars = ReadAvatars().value();
    // Forced tokens come first and in the order of the file. The user's own follow without
    // removing doubles, so 12 appears twice.
    ASSERT_THAT(IdsOf(avatars), ElementsAre("7", "3", "12", "12", "5"));
    EXPECT_EQ(avatars[0]->primary_color, Colors::red);
    EXPECT_EQ(avatars[0]->secondary_color, Colors::green);
    EXPECT_TRUE(avatars[0]->sex_bio);
    EXPECT_FALSE(avatars[1]->sex_bio);

    const Engine::Ref<VexloDNADefaultItem> item = ReadItems().value().at(0);
    EXPECT_EQ(item->power_nd, 8U);
    EXPECT_EQ(item->weapon_material, "Jade");
    EXPECT_EQ(item->primary_color, Colors::black);
    // A value that does not fit is logged and its field left alone, while the unknown name "wings"
    // passes without a line.
    EXPECT_THAT(game.errors, UnorderedElementsAre(HasSubstr("range_nd"), HasSubstr("primary_color")));

    RestartWithOverride(file, false);
    EXPECT_THAT(IdsOf(ReadAvatars().value()), ElementsAre("12", "5"));

    VexloDNADefaultAvatar ownAvatar;
    VexloDNADefaultItem ownItem;
    // Records that did not come from the chain can be handed over directly, and this works with
    // debugging switched off as well.
    Scenes().FindFirst<VexloDebug>()->OverrideAvatarProperties(Avatars{ownAvatar});
    Scenes().FindFirst<VexloDebug>()->OverrideItemProperties(Items{ownItem});
    EXPECT_TRUE(ownAvatar.sex_bio);
    EXPECT_EQ(ownItem.power_nd, 8U);
}

TEST_F(ChainRead, AnOverrideThatCannotBeCarriedOutIsSkipped) {
    // An id that does not exist, a negative one, one given as text, and JSON that breaks off. The
    // good 7 beside 99 is not forced either, and the property override in the same file is dropped
    // too.
    for (const char* forced : {"[7, 99]", "[-1]", R"(["7"])", "[7"}) {
        RestartWithOverride(fmt::format(
            R"({{"forced_assets": {{"avatars": {}}}, "first_avatar_property_override": {{"sex_bio": true}}}})",
            forced));
        const Avatars avatars = ReadAvatars().value();
        ASSERT_THAT(IdsOf(avatars), ElementsAre("12", "5")) << forced;
        EXPECT_FALSE(avatars[0]->sex_bio);
        EXPECT_THAT(std::exchange(game.errors, {}), SizeIs(1)) << forced;
    }
}

}  // namespace
}  // namespace VexloServices
