/*
 * Turns the text of an id token into a user, or throws at the first check that fails. CheckIdToken
 * splits the token, checks its signature over the first two parts, and then reads the payload into
 * an IdToken, whose claims are compared with the trusted issuer and audience and with the time.
 * The order matters: no claim is parsed before a trusted key has vouched for it.
 */
#include "platform/client/auth/id_token.h"

#include <boost/algorithm/string/split.hpp>
#include <cmath>
#include <jwt/jwt.hpp>

#include "platform/client/chain/account.h"
#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;

namespace {

// At six bits a letter, 512 bits take 86 letters without padding.
constexpr size_t signatureCharacters = 86;  // 64 bytes

void Require(bool holds, const char* otherwise) {
    if (!holds) throw FormatError(otherwise);
}

// Four letters carry three bytes, and two or three left over carry one or two. A single letter
// left over carries six bits, which is no byte, so a part of 5 letters is refused. An empty part
// passes here.
bool IsBase64Url(const std::string& part) {
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return part.size() % 4 != 1 && std::ranges::all_of(part, isLetter);
}

Json ParsePart(const std::string& part) { return ParseJson(Convert::ToText(Convert::DecodeBase64(part))); }

void CheckSignature(const std::vector<std::string>& parts, const std::vector<std::string>& keys) {
    // The token does not get to choose how it is checked.
    Require(TextMember(ParsePart(parts[0]), "alg") == "ES256", "it is not signed with ES256");
    // The signature covers the parts as they were sent, still encoded, so they are joined again
    // and not rebuilt from parsed JSON.
    const std::string signedText = parts[0] + "." + parts[1];
    const auto verifies = [&](const std::string& key) {
        return jwt::PEMSign<jwt::algo::ES256>::verify(key, signedText, parts[2]).first;
    };
    // One matching key is enough, so an old and a new key can be trusted side by side. Without
    // keys, no token passes. The length comes first, so a signature of another size is not tried.
    Require(parts[2].size() == signatureCharacters && std::ranges::any_of(keys, verifies),
            "its signature is not the platform's");
}

/// One wallet of the user.
struct Web3AuthWallet {
    std::string public_key;
};

/// The claims of a token's payload that the game has a use for.
struct IdToken {
    std::vector<std::string> aud;
    std::optional<std::string> iss;
    std::optional<double> exp;  ///< in Unix seconds
    std::optional<double> nbf;  ///< the time from which it holds, if it says; never when it is no number
    std::vector<Web3AuthWallet> wallets;
    std::optional<std::string> email;
    std::string name, profileImage;

    explicit IdToken(const Json& claims)
        : iss(TextMember(claims, "iss")),
          email(TextMember(claims, "email")),
          name(TextMember(claims, "name").value_or("")),
          profileImage(TextMember(claims, "profileImage").value_or("")) {
        // Walking a single text gives that text, so this reads one audience as it does a list of them.
        if (const Json* audiences = Member(claims, "aud"); audiences && !audiences->is_object())
            for (const Json& audience : *audiences)
                if (audience.is_string()) aud.push_back(audience.get<std::string>());
        if (const Json* expiry = Member(claims, "exp"); expiry && expiry->is_number())
            exp = expiry->get<double>();
        // A time that cannot be read must not pass for a missing one, so it becomes a time that
        // `now` does not reach.
        if (const Json* notBefore = Member(claims, "nbf"))
            nbf = notBefore->is_number() ? notBefore->get<double>() : HUGE_VAL;
        for (const Json& wallet : ArrayMember(claims, "wallets"))
            wallets.push_back({TextMember(wallet, "public_key").value_or("")});
    }
};

void CheckClaims(const IdToken& claims, const TokenTrust& trust, double now) {
    // A missing issuer compares unequal, so it is refused like a wrong one.
    Require(claims.iss == trust.issuer, "it has another issuer");
    Require(std::ranges::count(claims.aud, trust.audience) > 0, "it is meant for another audience");
    Require(claims.exp.has_value(), "it has no expiry");
    // The moment of expiry is already too late: with exp 1000, 999.5 passes and 1000 does not.
    Require(now < claims.exp, "it has expired");
    // Without nbf, `now` is compared with itself, which holds.
    Require(claims.nbf.value_or(now) <= now, "it is not valid yet");
    Require(!claims.wallets.empty(), "it has no wallet");
}

}  // namespace

bool IsVerificationKey(const std::string& pem) {
    const jwt::BIO_uptr text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), jwt::bio_deletor);
    const jwt::EC_PKEY_uptr key(PEM_read_bio_PUBKEY(text.get(), nullptr, nullptr, nullptr),
                                jwt::ev_pkey_deletor);
    std::array<char, 32> curve{};
    // A text that is no public key leaves `key` null, so that is tested first. ES256 works on the
    // curve P-256, which OpenSSL calls prime256v1; a key on another curve gives false.
    return key && EVP_PKEY_get_group_name(key.get(), curve.data(), curve.size(), nullptr) == 1 &&
           std::string_view(curve.data()) == SN_X9_62_prime256v1;
}

VexloEntities::VexloUser CheckIdToken(std::string_view token, const TokenTrust& trust,
                                      std::chrono::system_clock::time_point now) {
    std::vector<std::string> parts;
    boost::split(parts, token, [](char c) { return c == '.'; });
    // "a.b." also has three parts; its empty signature is refused later by its length.
    Require(parts.size() == 3 && std::ranges::all_of(parts, IsBase64Url), "it is not a JSON Web Token");
    CheckSignature(parts, trust.keys);

    const IdToken claims(ParsePart(parts[1]));
    CheckClaims(claims, trust, std::chrono::duration<double>(now.time_since_epoch()).count());

    const std::string& publicKey = claims.wallets.front().public_key;
    AccountAddress(publicKey);  // Every service needs the account, so a key that has none is refused here.
    return {.Name = claims.name,
            .Email = claims.email,
            .ProfileImageUrl = claims.profileImage,
            .PublicKey = publicKey};
}

}  // namespace VexloServices
