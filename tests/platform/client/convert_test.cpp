/*
 * Checks the text conversions that the client builds on: Base64, hexadecimal and whole numbers.
 * Base64 and hexadecimal report bad input by throwing, integers by returning nothing.
 */
#include "platform/client/utils/convert.h"

#include <gmock/gmock.h>

namespace VexloUtils {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Convert, DecodesBase64WhetherPaddedOrUrlSafe) {
    const struct {
        const char* text;
        Bytes bytes;
    } rows[] = {
        {"", {}},
        {"AQID", {1, 2, 3}},
        {"AQIDBA", {1, 2, 3, 4}},
        {"AQIDBA==", {1, 2, 3, 4}},
        {"AQIDBAA", {1, 2, 3, 4, 0}},
        {"+/8=", {0xfb, 0xff}},
        {"-_8", {0xfb, 0xff}},
    };
    for (const auto& [text, bytes] : rows) EXPECT_EQ(Convert::DecodeBase64(text), bytes) << text;
    for (const char* text : {"AQ!D", "A=ID", "A===", "====", "AQ==AQID"})
        EXPECT_THROW(Convert::DecodeBase64(text), FormatError) << text;
    // Four characters make three bytes, and a fifth alone carries six bits, too few for another.
    // The message is the refused text itself.
    EXPECT_THAT([] { Convert::DecodeBase64("AQIDB"); }, ThrowsMessage<FormatError>(StrEq("AQIDB")));
    EXPECT_EQ(Base64UrlDecoder::Base64UrlToUTF8("w6k_Pg"), "é?>");
}

TEST(Convert, ReadsHexadecimalAndNamesTheFirstWrongDigit) {
    EXPECT_EQ(Convert::HexStringToBinary("A09f"), "1010000010011111");
    // Unlike HexToByteArray, this one takes no 0x prefix.
    EXPECT_THROW(Convert::HexStringToBinary("0xA0"), FormatError);
    // An odd number of digits gets a zero in front: abc is read as 0abc.
    for (const char* text : {"0xabc", "aBC", "0ABc"})
        EXPECT_EQ(Convert::HexToByteArray(text), (Bytes{0x0a, 0xbc})) << text;
    for (const char* text : {"", "0x"}) EXPECT_EQ(Convert::HexToByteArray(text), Bytes{});
    EXPECT_THAT(
        [] { Convert::HexToByteArray("0X12"); },
        ThrowsMessage<FormatError>(StrEq("Character 'X' at index '1' is not valid alphanumeric character.")));
    // The index counts the prefix, and of the two colons the first is named.
    EXPECT_THAT([] { Convert::HexToByteArray("0x12::"); },
                ThrowsMessage<FormatError>(testing::HasSubstr("':' at index '4'")));
}

TEST(Convert, ReadsOnlyWhole32BitIntegers) {
    EXPECT_EQ(Convert::ParseInt32(" +7\n"), 7);
    EXPECT_EQ(Convert::ParseInt32("-2147483648"), INT32_MIN);
    // The last is one more than the largest 32-bit integer.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"})
        EXPECT_EQ(Convert::ParseInt32(text), std::nullopt) << text;
}

}  // namespace
}  // namespace VexloUtils
