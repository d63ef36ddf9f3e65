/*
 * Makes signed tokens with altered claims or damaged parts and checks which ones yield a user and
 * why the others are refused. Check supplies the trusted issuer, audience and keys, and takes the
 * time as an argument so that limits can be tested to the second. A refusal is a FormatError, and
 * the tests look for the cause in its message.
 */
#include "platform/client/auth/id_token.h"

#include <gmock/gmock.h>
#include <jwt/jwt.hpp>

#include "support/fake_platform.h"

namespace VexloServices {
namespace {

using nlohmann::json;
using Testing::FakePlatform;

VexloEntities::VexloUser Check(const std::string& token,
                               std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) {
    // The first key is unusable on purpose: it must not keep the second from being tried.
    const TokenTrust trust{
        "https://login.test", "verdan-tests", {"not a key", FakePlatform::VerificationKey()}};
    return CheckIdToken(token, trust, now);
}

/// A null removes the claim.
std::string TokenWith(const json& changes) {
    json claims = FakePlatform::Claims();
    // An array in the changes replaces the old one whole, so "wallets" and "aud" are not merged
    // entry by entry.
    claims.merge_patch(changes);
    return FakePlatform::IdToken(claims);
}

TEST(IdToken, GivesTheUserThatItDescribes) {
    // The audience may be a list, as long as this game is in it.
    const auto user = Check(TokenWith(
        {{"name", "Cléo"}, {"aud", {"another game", "verdan-tests"}}, {"nbf", std::time(nullptr) - 1}}));
    EXPECT_EQ(user.Name, "Cléo");
    EXPECT_EQ(user.Email, "iara@login.test");
    EXPECT_EQ(user.ProfileImageUrl, "https://login.test/iara.png");
    EXPECT_EQ(user.PublicKey, FakePlatform::publicKey);
}

TEST(IdToken, IsRefusedForTheRightReason) {
    const std::string good = FakePlatform::IdToken();
    // Starts with the dot, as does the payload below, so the parts can be joined without adding
    // one.
    const std::string signature = good.substr(good.rfind('.'));
    const std::string payload = good.substr(good.find('.'), good.rfind('.') - good.find('.'));
    // Properly signed but with another payload, so the good token's signature does not fit it.
    const std::string other = TokenWith({{"name", "Mallory"}});
    // The classic forgery: the public key, which anyone has, used as a shared secret.
    const jwt::jwt_object shared{jwt::params::algorithm("HS256"),
                                 jwt::params::secret(FakePlatform::VerificationKey())};

    const struct {
        std::string token;
        // The reason matters because a token may be refused for the wrong cause and still look
        // right. Claims of the wrong type count like missing ones, and an issuer that merely
        // begins with the trusted address is no match.
        const char* reason;
    } rows[] = {
        {TokenWith({{"exp", std::time(nullptr) - 1}}), "expired"},
        {TokenWith({{"exp", nullptr}}), "no expiry"},
        {TokenWith({{"exp", "never"}}), "no expiry"},
        {TokenWith({{"nbf", std::time(nullptr) + 60}}), "not valid yet"},
        {TokenWith({{"nbf", "now"}}), "not valid yet"},
        {TokenWith({{"iss", "https://login.test.example"}}), "issuer"},
        {TokenWith({{"iss", nullptr}}), "issuer"},
        {TokenWith({{"aud", "another game"}}), "audience"},
        {TokenWith({{"aud", {"another game", 7}}}), "audience"},
        {TokenWith({{"aud", {{"not", "verdan-tests"}}}}), "audience"},
        {TokenWith({{"aud", nullptr}}), "audience"},
        {TokenWith({{"wallets", nullptr}}), "no wallet"},
        {TokenWith({{"wallets", json::array({{{"public_key", "02"}}})}}), "secp256k1"},
        {FakePlatform::IdToken(json::array()), "object"},
        {FakePlatform::IdToken(FakePlatform::Claims(), true), "signature"},
        {other.substr(0, other.rfind('.')) + signature, "signature"},
        {good.substr(0, good.rfind('.') + 1), "signature"},
        {"eyJhbGciOiJub25lIn0" + payload + ".", "ES256"},
        {shared.signature(), "ES256"},
        {good + ".", "not a JSON Web Token"},
        {good.substr(0, good.find('.')) + "A" + good.substr(good.find('.')), "not a JSON Web Token"},
        {"", "not a JSON Web Token"},
    };
    for (const auto& row : rows)
        EXPECT_THAT([&] { Check(row.token); },
                    testing::ThrowsMessage<VexloUtils::FormatError>(testing::HasSubstr(row.reason)))
            << row.token;
}

TEST(IdToken, HoldsFromItsNotBeforeUntilItsExpiry) {
    const std::string token = TokenWith({{"nbf", 1000}, {"exp", 2000}});
    const struct {
        int second;
        // Null where the token is accepted. The start counts as valid and the expiry does not:
        // 1000 passes and 2000 is refused.
        const char* refusal;
    } rows[] = {{999, "not valid yet"}, {1000, nullptr}, {1999, nullptr}, {2000, "expired"}};
    for (const auto& [second, refusal] : rows) {
        const auto check = [&] { Check(token, std::chrono::system_clock::from_time_t(second)); };
        if (refusal)
            EXPECT_THAT(check, testing::ThrowsMessage<VexloUtils::FormatError>(testing::HasSubstr(refusal)))
                << second;
        else
            EXPECT_NO_THROW(check()) << second;
    }
}

}  // namespace
}  // namespace VexloServices
