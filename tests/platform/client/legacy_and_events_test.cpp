/*
 * Reads and writes legacy records for an avatar through the client and follows the usage events
 * sent along the way. Reading goes page by page, writing is a single post, and both need an asset
 * that the client itself handed out. The fake platform keeps its requests, so the tests can check
 * the exact addresses and bodies as well as the answers. Sign-in and the avatar read in the
 * constructor already send two events, which the event tests have to allow for.
 */
#include "client_fixture.h"

namespace VexloServices {
namespace {

using namespace Engine;
using testing::ElementsAre, testing::Field, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Optional, testing::SizeIs, testing::UnorderedElementsAre;
using Records = std::vector<VexloLegacyRecord>;

class LegacyRecords : public ClientFixture {
protected:
    LegacyRecords() {
        platform.avatars = {{12, FakePlatform::Dna("")}};
        SignIn();
        // Taken from a read and not made here, because the client knows the id only of records
        // that it handed out.
        avatar = ReadAvatars().value().at(0);
    }

    // An empty game id stands for the client's own game, "test-game".
    std::optional<Records> Read(const std::string& gameId = "") {
        return Ask<Records>([&](auto reply) {
            core->GetLegacyRecords(this, avatar, VexloAssetType::avatar, reply, gameId, NoteFailure());
        });
    }

    std::optional<VexloLegacyRecord> Write(const std::string& data,
                                           VexloAssetType type = VexloAssetType::avatar) {
        return Ask<VexloLegacyRecord>(
            [&](auto reply) { core->AddLegacyRecord(this, avatar, type, data, reply, NoteFailure()); });
    }

    Engine::Ref<VexloDNADefaultAvatar> avatar;
};

TEST_F(LegacyRecords, AreReadPageByPage) {
    // With 20 to a page, 45 records take three requests, at 0, 20 and 40, the last bringing five.
    for (int i = 0; i < 45; ++i) platform.records.push_back({"12", "test-game", std::to_string(i)});
    const Records records = Read().value();
    ASSERT_THAT(records, SizeIs(45));
    EXPECT_THAT(records[44],
                FieldsAre(LegacyRecordTypeEnum::Achievement, "12", "test-game", "44", "1700000000"));

    const auto page = [](int offset) {
        return Field(
            &FakePlatform::Request::target,
            fmt::format(
                "/asset-legacy/avatar?playerAddress={}&assetId=12&gameAddress=test-game&limit=20&offset={}",
                FakePlatform::account, offset));
    };
    EXPECT_THAT(platform.RequestsTo("/asset-legacy"), ElementsAre(page(0), page(20), page(40)));

    // The & and # must be escaped, or they would end the value and slip a second limit into the
    // query.
    EXPECT_THAT(Read("é &limit=1#"), Optional(IsEmpty()));
    EXPECT_THAT(platform.RequestsTo("/asset-legacy").back().target,
                HasSubstr("&gameAddress=%C3%A9%20%26limit%3D1%23&limit=20"));
}

TEST_F(LegacyRecords, KeepDataThatIsNotBase64AndEndAtAnEmptyPage) {
    // The first text is URL-safe Base64. The second has five characters, which Base64 cannot have,
    // so it is kept as it came and logged.
    AnswerWith("/asset-legacy",
               {200, R"({"total":2,"results":[{"data":"w6k_Pg"},{"assetId":"12","data":"plain"}]})"});
    EXPECT_THAT(Read(), Optional(ElementsAre(Field(&VexloLegacyRecord::data, "é?>"),
                                             Field(&VexloLegacyRecord::data, "plain"))));
    EXPECT_THAT(game.errors, ElementsAre("VexloLegacyService- Failed to decode data (assetId: 12): plain"));

    // The total promises five but no results come. Reading has to stop here, as going on until the
    // total is reached would not end.
    AnswerWith("/asset-legacy", {200, R"({"total":5})"});
    EXPECT_THAT(Read(), Optional(IsEmpty()));
}

TEST_F(LegacyRecords, AReplyThatIsNoPageIsAFailure) {
    // Each page repeats 3000 empty records and the total stays out of reach, so the client must
    // give up by itself and report a bad answer.
    const std::string endless = fmt::format(R"({{"total":2000000000,"results":[{}]}})",
                                            fmt::join(std::vector<std::string>(3000, "{}"), ","));
    for (const std::string& body : std::vector<std::string>{
             "", "<html>", "[]", R"({"error":"no"})", R"({"results":7})", R"({"results":[7]})", endless}) {
        AnswerWith("/asset-legacy", {200, body});
        EXPECT_FALSE(Read()) << body;
        ExpectFailure(FailureReason::BadAnswer, "VexloLegacyService- Failed to get legecy records: ");
    }
    // The line break turns into a blank, which keeps the failure on one line of the log.
    AnswerWith("/asset-legacy", {500, "closed\ntoday"});
    EXPECT_FALSE(Read());
    ExpectFailure(FailureReason::ServiceDown, "records: closed today");
    EXPECT_FALSE(Write("1"));
    ExpectFailure(FailureReason::ServiceDown, "VexloLegacyService- Failed to add legacy: ");
}

TEST_F(LegacyRecords, AreWrittenInStandardBase64ToAssetsOfTheChainOnly) {
    EXPECT_THAT(Write("é?>", VexloAssetType::item),
                Optional(FieldsAre(LegacyRecordTypeEnum::Achievement, "12", "test-game", "é?>", "")));

    // Made here, so the client has no id for it.
    VexloDNADefaultAvatar stranger;
    avatar = stranger;
    EXPECT_FALSE(Write("1"));
    ExpectFailure(FailureReason::UnknownAsset, "Asset ID was not found!");
    avatar = nullptr;
    EXPECT_FALSE(Read());
    ExpectFailure(FailureReason::UnknownAsset, "Asset ID was not found!");

    const std::string body =
        fmt::format(R"({{"playerAddress":"{}","assetId":"12","gameAddress":"test-game","data":"w6k/Pg=="}})",
                    FakePlatform::account);
    // There is exactly one request: the two refused calls sent nothing. Its data uses the standard
    // alphabet with padding, although reading also takes the URL-safe form.
    EXPECT_THAT(platform.RequestsTo("/asset-legacy"),
                ElementsAre(FieldsAre("POST", "/asset-legacy/item", "application/json", body)));
}

TEST_F(LegacyRecords, EachOperationSendsItsUsageEventAndNoneWaitsForIt) {
    // Waits out the events of the sign-in and the avatar read, so that the failing answer set next
    // does not hit them.
    ASSERT_TRUE(platform.Serve(game, [&] { return platform.RequestsTo("/track").size() == 2; }));
    AnswerWith("/track", {500, ""});
    EXPECT_TRUE(Write("1") && Read());
    // No callbacks are given, so nothing tells when the read ends; the wait below looks for the
    // third failed event instead.
    core->GetUserItems<VexloDNADefaultItem>(this, *user, VexloDNAFilter::DefaultItemFilter(), {});
    ASSERT_TRUE(platform.Serve(
        game, [&] { return game.Logged("VexloAnalytics- Failed to record an action: ") == 3; }));

    std::vector<std::string> events;
    for (const auto& request : platform.RequestsTo("/track"))
        events.push_back(nlohmann::json::parse(request.body)[0]["event"]);
    // The events are sent beside the operations and may arrive in another order.
    EXPECT_THAT(events, UnorderedElementsAre("user_login", "avatars_requested", "legacy_saved",
                                             "legacy_requested", "items_requested"));
}

using UsageEvent = ClientFixture;

TEST_F(UsageEvent, HasItsMembersInOrderAndANullForAMissingAddress) {
    auto claims = FakePlatform::Claims();
    for (const char* username : {R"("iara@login.test")", "null"}) {
        // On the second pass earlier events are there already, so the wait is for one more than
        // this.
        const size_t earlier = platform.RequestsTo("/track").size();
        SignIn(FakePlatform::IdToken(claims));
        ASSERT_TRUE(platform.Serve(game, [&] { return platform.RequestsTo("/track").size() > earlier; }));
        const auto request = platform.RequestsTo("/track").back();
        // The time cannot be known beforehand, so it is read from the body, checked against the
        // clock and then put into the expected text, where it serves as the insert id too.
        const int64_t time = nlohmann::json::parse(request.body)[0]["properties"]["time"];
        EXPECT_LT(std::abs(time - std::time(nullptr)), 60);
        EXPECT_EQ(request.contentType, "application/json");
        // Compared as text, since parsed JSON would not show the order of the members.
        EXPECT_EQ(
            request.body,
            fmt::format(
                R"([{{"event":"user_login","properties":{{"time":{0},"$insert_id":{0},"distinct_id":"{1}",)"
                R"("user_id":"{1}","username":{2},"game_id":"test-game","token":"{3}","source":"tests",)"
                R"("source_ver":"5.3.0"}}}}])",
                time, FakePlatform::account, username, std::string(32, 'f')));
        // The next sign-in then carries no address, and the username must be null without quotes.
        claims.erase("email");
    }
}

}  // namespace
}  // namespace VexloServices
