// Every expected value here was made with ethers.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/client/chain/account.h"
#include "platform/client/chain/contract_messages.h"

namespace VexloServices {
namespace {

using namespace VexloUtils;

// Kept in mixed case, because derived and decoded addresses are compared with this exact text.
const Abi::Address alice{"0x2c7536E3605D9C16a7a3D7b1898e529396a65c23"};
const Abi::Address bob{"0x00000000000000000000000000000000000000bb"};

/// Words apart by blanks. "A" is Alice's address, a final "<" pads on the right, and all else on the left.
Bytes Words(const std::string& words) {
    std::string hex;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        if (word == "A") word = alice.text.substr(2);
        // A word is 32 bytes, or 64 digits: "7" becomes 63 zeros and a 7, while "80<" becomes 80
        // and 62 zeros. Text that already has 64 digits, such as an event's first topic, passes
        // unchanged.
        hex += word.ends_with('<') ? fmt::format("{:0<64}", word.substr(0, word.size() - 1))
                                   : fmt::format("{:0>64}", word);
    }
    return Convert::HexToByteArray(hex);
}

TEST(Account, IsDerivedFromEitherFormOfThePublicKey) {
    const std::string x = "4e3b81af9c2234cad09d679ce6035ed1392347ce64ce405f5dcd36228a25de6e";
    const std::string y = "47fd35c4215d1edf53e6f83de344615ce719bdb0fd878f6ed76f06dd277956de";
    // The compressed forms hold just x, so y has to be worked out from the curve. The prefix 02
    // stands for an even y, which fits, as this y ends in the digit e.
    for (const std::string& key : {"02" + x, "0x02" + x, "04" + x + y})
        EXPECT_EQ(AccountAddress(key), alice.text) << key;
    // In turn: nothing at all, no prefix, a pair that is no point of the curve, one byte too many,
    // and digits that are not hexadecimal.
    for (const std::string& key : {std::string(), x, "04" + x + x, "02" + x + "00", "zz" + x})
        EXPECT_THROW(AccountAddress(key), FormatError) << key;
}

TEST(Abi, EncodesEveryCall) {
    using Abi::EncodeCall;
    const struct {
        Bytes call;
        // The selector is the call's first four bytes and the words are its arguments. A value of
        // varying length puts an offset in its place and follows after the fixed part: in the
        // minting row 40 is two words, then come the length 21, which is 33, and 33 characters
        // that spill into a second word.
        std::string selector, words;
    } rows[] = {
        {EncodeCall(ApproveFunction{alice, 7}), "095ea7b3", "A 7"},
        {EncodeCall(BalanceOfFunction{alice}), "70a08231", "A"},
        {EncodeCall(GetApprovedFunction{7}), "081812fc", "7"},
        {EncodeCall(IsApprovedForAllFunction{alice, bob}), "e985e9c5", "A bb"},
        {EncodeCall(NameFunction{}), "06fdde03", ""},
        {EncodeCall(OwnerFunction{}), "8da5cb5b", ""},
        {EncodeCall(OwnerOfFunction{7}), "6352211e", "7"},
        {EncodeCall(RenounceOwnershipFunction{}), "715018a6", ""},
        {EncodeCall(SafeMintFunction{alice, "0123456789abcdef0123456789abcdef!"}), "d204c45e",
         "A 40 21 3031323334353637383961626364656630313233343536373839616263646566 21<"},
        {EncodeCall(SafeTransferFromFunction{alice, bob, 7}), "42842e0e", "A bb 7"},
        {EncodeCall(SafeTransferFrom1Function{alice, bob, 7, {1, 2}}), "b88d4fde", "A bb 7 80 2 0102<"},
        {EncodeCall(SetApprovalForAllFunction{alice, true}), "a22cb465", "A 1"},
        {EncodeCall(SupportsInterfaceFunction{{0x80, 0xac, 0x58, 0xcd}}), "01ffc9a7", "80ac58cd<"},
        {EncodeCall(SymbolFunction{}), "95d89b41", ""},
        {EncodeCall(TokenByIndexFunction{7}), "4f6ccce7", "7"},
        {EncodeCall(TokenOfOwnerByIndexFunction{alice, 7}), "2f745c59", "A 7"},
        {EncodeCall(TokenURIFunction{~Abi::Uint256(1)}), "c87b56dd", std::string(63, 'f') + "e"},
        {EncodeCall(TotalSupplyFunction{}), "18160ddd", ""},
        {EncodeCall(TransferFromFunction{alice, bob, 7}), "23b872dd", "A bb 7"},
        {EncodeCall(TransferOwnershipFunction{bob}), "f2fde38b", "bb"},
    };
    for (const auto& [call, selector, words] : rows)
        EXPECT_EQ(Convert::ToHex(call), "0x" + selector + Convert::ToHex(Words(words)).substr(2));
    // An address that was not filled in is refused instead of being sent as zero.
    EXPECT_THROW(EncodeCall(BalanceOfFunction{}), FormatError);
}

TEST(Abi, ADeploymentCarriesItsCodeAndByDefaultNone) {
    EXPECT_EQ(VexloSmartContractDeployment{}.Encode(), Bytes{});
    EXPECT_EQ(VexloSmartContractDeployment{"0x6080"}.Encode(), (Bytes{0x60, 0x80}));
}

TEST(Abi, DecodesAnswersAndRefusesThoseCutShortOrOutOfRange) {
    using Abi::DecodeOutput;
    // The first byte is the highest, so 80 at the left end is the top bit of the 256.
    EXPECT_EQ(DecodeOutput<BalanceOfOutputDTO>(Words("80<")).ReturnValue1, Abi::Uint256(1) << 255);
    // The bytes of a word carry no letter case, so the decoder has to restore the capitals itself.
    EXPECT_EQ(DecodeOutput<OwnerOfOutputDTO>(Words("A")).ReturnValue1.text, alice.text);
    EXPECT_TRUE(DecodeOutput<SupportsInterfaceOutputDTO>(Words("1")).ReturnValue1);
    // Offset 32, length 4, then the characters 0, x, A and b. They come back as text and are not
    // read as a number.
    EXPECT_EQ(DecodeOutput<TokenURIOutputDTO>(Words("20 4 30784162<")).ReturnValue1, "0xAb");

    // One byte short of a word.
    EXPECT_THROW(DecodeOutput<BalanceOfOutputDTO>(Bytes(31)), FormatError);
    // Padded on the right, the digit lands above the low 20 bytes, where an address must have
    // zeros.
    EXPECT_THROW(DecodeOutput<OwnerOutputDTO>(Words("1<")), FormatError);
    EXPECT_THROW(DecodeOutput<IsApprovedForAllOutputDTO>(Words("2")), FormatError);
    const std::string largest(64, 'f');
    // An offset or length must be checked against the bytes that are there: "20 21 1" promises 33
    // bytes and brings 32, and at offset 21 the length itself would run past the end. The last
    // case is 2^64 + 32, which would pass for a good offset of 32 if it were cut to 64 bits.
    for (const std::string& words : std::vector<std::string>{
             "", "20", "20 4", "20 21 1", "21 0", largest + " 0", "20 " + largest, "10000000000000020 0"})
        EXPECT_THROW(DecodeOutput<TokenURIOutputDTO>(Words(words)), FormatError) << words;
}

TEST(Abi, DecodesEachEventAndNoOther) {
    const auto log = [](std::initializer_list<const char*> topics, const char* data = "") {
        Abi::EventLog event{.data = Words(data)};
        for (const char* topic : topics) event.topics.push_back(Words(topic));
        return event;
    };
    const auto approval =
        log({"8c5be1e5ebec7d5bd14f71427d1e84f3dd0314c0f7b2291e5b200ac8c7c3b925", "A", "bb", "7"});
    // The approval flag is not indexed, so it travels in the data and not among the topics.
    const auto forAll =
        log({"17307eab39ab6107e8899845ad3d59bd9653f200f220920489ca2b5937696c31", "A", "bb"}, "1");
    const auto ownership =
        log({"8be0079c531659141344cd1fd0a4f28419497f9722a3daafe3b4186f6b6457e0", "A", "bb"});
    const auto transfer =
        log({"ddf252ad1be2c89b69c2b068fc378daa952ba7f163c4a11628f55a4df523b3ef", "A", "bb", "7"});

    EXPECT_EQ(Abi::DecodeEvent<ApprovalEventDTO>(approval).TokenId, 7);
    EXPECT_TRUE(Abi::DecodeEvent<ApprovalForAllEventDTO>(forAll).Approved);
    EXPECT_EQ(Abi::DecodeEvent<OwnershipTransferredEventDTO>(ownership).PreviousOwner.text, alice.text);
    EXPECT_EQ(Abi::DecodeEvent<TransferEventDTO>(transfer).From.text, alice.text);
    // Both events have four topics and no data, so the first topic alone tells them apart.
    EXPECT_THROW(Abi::DecodeEvent<TransferEventDTO>(approval), FormatError);
    // Without topics there is no signature to compare, which has to be noticed before the first
    // one is read.
    EXPECT_THROW(Abi::DecodeEvent<TransferEventDTO>({}), FormatError);
}

}  // namespace
}  // namespace VexloServices
