/*
 * Feeds damaged input to the parsers of login tokens, links, socket messages, replies, DNA,
 * filters and the override file. Each Reader pairs a sample with a function that parses a text and
 * checks the result, and FuzzMessages joins them all in one list. Each turn picks a reader,
 * mutates its sample and counts the mutant as taken or refused. FormatError is the only exception
 * caught, so any other leaves the loop as a finding.
 */
#include <boost/algorithm/string/split.hpp>

#include "child.h"
#include "mutation.h"
#include "platform/client/auth/id_token.h"
#include "platform/client/auth/login_messages.h"
#include "platform/client/chain/abi.h"
#include "platform/client/chain/json_rpc.h"
#include "platform/client/debug/asset_override.h"
#include "platform/client/dna/dna_filter.h"
#include "platform/client/legacy/legacy_messages.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "samples.h"

namespace Stress {
namespace {

using namespace Mossgrove;
using namespace VexloServices;
using namespace VexloUtils;
using nlohmann::json;

/// One kind of input. `read` may refuse a mutant with a FormatError and with nothing else, and checks what
/// it makes of one that it takes.
struct Reader {
    std::string name, sample;
    std::function<void(const std::string&)> read;
};

// Turns plain base64 into the form for URLs, which has no padding. The bytes FB FF are "+/8=" in
// the first and "-_8" in the second.
std::string Base64Url(const std::string& text) {
    std::string encoded = Convert::EncodeBase64(text);
    std::erase(encoded, '=');
    std::ranges::replace(encoded, '+', '-');
    std::ranges::replace(encoded, '/', '_');
    return encoded;
}

VexloEntities::VexloUser Check(const std::string& token) {
    // The time given is the epoch and not the present, so the outcome does not depend on the day
    // of the run. ReadSignedClaims accordingly expects an expiry above 0.
    static const TokenTrust trust{
        FakePlatform::Claims()["iss"], FakePlatform::Claims()["aud"], {FakePlatform::VerificationKey()}};
    return CheckIdToken(token, trust, std::chrono::system_clock::time_point());
}

/// What the platform itself has signed is believed only while it is meant for us.
void ReadSignedClaims(const std::string& text) {
    constexpr size_t longest = 10'000;  // signing writes them out again, by recursion
    // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
    // into the one exception that a reader may throw.
    const json claims = json::parse(text.substr(0, longest), nullptr, false), good = FakePlatform::Claims();
    if (claims.is_discarded()) throw FormatError("not JSON");
    // The mutated claims are signed afresh, so the signature is right and only the checks on the
    // claims can refuse them.
    const auto user = Check(FakePlatform::IdToken(claims));
    // Only claims that were accepted get this far. If one of them is missing, at() throws an
    // exception that is not a FormatError, and that is a finding too. The count below works for a
    // list and for a single string, as a JSON string iterates over itself.
    const json& audience = claims.at("aud");
    Require(claims.at("iss") == good["iss"] &&
                std::count(audience.begin(), audience.end(), good["aud"]) > 0 &&
                claims.at("exp").get<double>() > 0 &&
                claims.at("wallets").at(0).at("public_key") == user.PublicKey,
            "claims that are not for us were believed");
}

std::vector<Reader> LoginReaders() {
    json claims = FakePlatform::Claims();
    claims["exp"] = 2'000'000'000;
    const std::string token = FakePlatform::IdToken(claims);
    std::vector<std::string> parts;
    // Gives the header, the claims and the signature, in that order.
    boost::split(parts, token, [](char c) { return c == '.'; });

    // What counts is the text that the signature covers: a mutant that is accepted must still
    // begin with the original header and claims. No token at all, as from a broken link, is an
    // ordinary refusal.
    const auto readToken = [signedText =
                                parts[0] + "." + parts[1] + "."](const std::optional<std::string>& mutant) {
        if (!mutant) throw FormatError("no token");
        const auto user = Check(*mutant);
        Require(mutant->starts_with(signedText) && user.PublicKey == FakePlatform::publicKey,
                "a token that the platform never signed was accepted");
    };
    // The header is encoded again after the damage, so the mutant gets past the base64 and tries
    // the code behind it. The old signature stays on.
    const auto readHeader = [=](const std::string& header) {
        readToken(Base64Url(header) + "." + parts[1] + "." + parts[2]);
    };
    const auto readClaims = [=](const std::string& forged) {
        readToken(parts[0] + "." + Base64Url(forged) + "." + parts[2]);
    };
    // These functions are called after this one has returned, so the lambdas capture by value.
    return {
        {"id token", token, readToken},
        {"id token, forged header", Base64UrlDecoder::Base64UrlToUTF8(parts[0]), readHeader},
        {"id token, forged claims", claims.dump(), readClaims},
        {"id token, signed claims", claims.dump(), ReadSignedClaims},
        {"deep link", Samples::Link(token), [=](const std::string& link) { readToken(TokenInLink(link)); }},
        {"socket message", Samples::SocketMessage(token),
         [=](const std::string& frame) { readToken(TokenInSocketMessage(frame)); }},
    };
}

void ReadTextReply(const std::string& body) {
    const Bytes answer = ParseEthCallReply(body);
    std::string text;
    // The text must be a run of bytes from the reply. A search that finds nothing gives an empty
    // range, but so does a search for an empty text, which is why that is let through by itself.
    Abi::Decoder(answer).Take(text);
    Require(!std::ranges::search(answer, Bytes(text.begin(), text.end())).empty() || text.empty(),
            "a text was read that is not in the reply");
}

void ReadLegacyPage(const std::string& body) {
    for (const LegacyRecord& record : LegacyRepsonse::Parse(body).results) {
        const Bytes data = Convert::DecodeBase64(record.data);
        // Base64 makes three bytes of four characters, so decoded data can only be shorter.
        Require(data.size() <= record.data.size(), "a record grew as it was decoded");
        const std::string text = Convert::ToText(data);
        // Decoding and encoding again gives the same bytes only if the text was valid UTF-8.
        Require(Utf8::Encode(Utf8::Decode(text)) == text, "a record's text is not UTF-8");
    }
}

std::vector<Reader> ReplyReaders() {
    const std::string dna = Convert::ToHex({Samples::avatarDna.begin(), Samples::avatarDna.end()}).substr(2);
    // The result is laid out as the ABI does a string: a word with the offset 32, a word with the
    // length, then the bytes. Two hex digits make a byte, so 128 digits are given the length 64,
    // written as 40 in hex.
    const json reply = {{"jsonrpc", "2.0"},
                        {"id", 1},
                        {"result", fmt::format("0x{:064x}{:064x}{}", 32, dna.size() / 2, dna)}};
    // The text has a letter of two bytes, and its encoding, T27Dp2E_Pg, has a character that only
    // the URL alphabet has and lacks its padding.
    const json record = {{"assetId", "7"},
                         {"gameId", "vexlo-dino"},
                         {"timestamp", "1700000000"},
                         {"data", Base64Url("Onça?>")}};
    return {
        {"JSON-RPC result", reply.dump(), ReadTextReply},
        {"JSON-RPC error", R"({"id":1,"error":{"code":3,"message":"execution reverted"}})", ReadTextReply},
        {"legacy page", json{{"total", 2}, {"offset", 0}, {"results", {record, record}}}.dump(),
         ReadLegacyPage},
    };
}

template <class Record>
void Decode(const std::string& filterText, const std::string& dna) {
    const VexloDNAFilter filter(filterText);
    const std::string bits = Convert::HexStringToBinary(dna);
    const Vec4 color = filter.FilterDNA<Record>(bits).primary_color.ToVector();
    // A component of 1.5 is clamped to 1 and so differs. NaN is caught as well, since it is not
    // equal even to itself.
    Require(color == glm::clamp(color, 0.0f, 1.0f), "a colour is out of range");
    // The result is dropped: this overload is run only to see what it throws.
    filter.FilterDNA(bits);
}

template <class Record>
std::vector<Reader> DnaReaders(const std::string& kind, const std::string& filterPath,
                               const std::string& dna) {
    const std::string filter = Content().ReadText(filterPath + ".json").value();
    // One side is always intact, so a finding points to either the DNA or the filter.
    return {
        {kind + " DNA", dna, [=](const std::string& mutant) { Decode<Record>(filter, mutant); }},
        {kind + " filter", filter, [=](const std::string& mutant) { Decode<Record>(mutant, dna); }},
    };
}

void ReadOverrideFile(const std::string& text) {
    const AssetOverride file = AssetOverride::Parse(text);
    VerdanBlocksAvatar avatar;
    VerdanBlocksItem item;
    // Parsing alone would not show whether the values fit the fields, so they are also set on
    // fresh records.
    file.first_avatar_property_override.SetProperties(FieldsOf(avatar));
    file.first_item_property_override.SetProperties(FieldsOf(item));
}

}  // namespace

void FuzzMessages(Run& run) {
    const GameDriver game({.scene = -1, .withGame = false});
    std::vector<Reader> readers = {{"override file", Samples::overrideFile, ReadOverrideFile}};
    for (const auto& more :
         {LoginReaders(), ReplyReaders(),
          DnaReaders<VerdanBlocksAvatar>("avatar", VexloVerdanManager::AVATAR_FILTER_PATH,
                                         Samples::avatarDna),
          DnaReaders<VerdanBlocksItem>("item", VexloVerdanManager::ITEM_FILTER_PATH, Samples::waterDna)})
        readers.insert(readers.end(), more.begin(), more.end());

    for (int i = 0; i < run.size; ++i) {
        const Reader& reader = run.dice.Pick(readers);
        const std::string mutant = Mutate(reader.sample, run.dice);
        // Noted before the read, so that the input is known even if the read crashes the process.
        Doing(fmt::format("input {}, {}: {}", i, reader.name, Printable(mutant)));
        try {
            reader.read(mutant);
            ++run.tally[reader.name + ": taken"];
        } catch (const FormatError&) {
            ++run.tally[reader.name + ": refused"];
        }
    }
}

}  // namespace Stress
