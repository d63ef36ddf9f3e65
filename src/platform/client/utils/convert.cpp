/*
 * Converts between bytes, base64, hex, percent-encoding and plain text, without shared state. Both
 * base64 readers pass through ToBase64 and then DecodeStandardBase64, and both hex readers take
 * their digits from FromCharacterToByte. Malformed base64 or hex throws FormatError, while
 * ParseInt32 returns nothing instead.
 */
#include "platform/client/utils/convert.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/utf8.h"

namespace VexloUtils {
namespace {

// The cast matters: std::isalnum is undefined for the negative values that a plain char above 0x7F
// can have.
bool IsAlphanumeric(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

/// OpenSSL lets padding stand anywhere and counts it as data, so the form is checked here.
Bytes DecodeStandardBase64(const std::string& text) {
    // Everything from the first character outside the alphabet must be the padding. "TQ==" leaves
    // "==" and passes; "TQ==TWFu" leaves "==TWFu" and is refused.
    const auto end =
        std::ranges::find_if(text, [](char c) { return !IsAlphanumeric(c) && c != '+' && c != '/'; });
    const std::string_view padding(end, text.end());
    if (!padding.empty() && padding != "=" && padding != "==") throw FormatError("the text is not base64");

    const Bytes encoded(text.begin(), text.end());
    // The length is a multiple of 4 here, because ToBase64 has filled it up. OpenSSL writes 3
    // bytes for every 4 characters, with zeros for the padding, so one byte is dropped for each
    // "=": "TQ==" gives 3 bytes, then 1.
    Bytes bytes(encoded.size() / 4 * 3);
    if (!encoded.empty()) EVP_DecodeBlock(bytes.data(), encoded.data(), static_cast<int>(encoded.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace

Bytes Convert::DecodeBase64(std::string_view text) {
    // One character left over holds 6 bits, too few for a byte. Base64UrlToUTF8 has no such check,
    // but there the filling makes "===", which DecodeStandardBase64 refuses.
    if (text.size() % 4 == 1) throw FormatError(std::string(text));
    return DecodeStandardBase64(Base64UrlDecoder::ToBase64(text));
}

std::string Convert::EncodeBase64(std::string_view text) {
    const Bytes bytes(text.begin(), text.end());
    // Four characters for each started group of three bytes, plus the terminating zero that
    // OpenSSL writes but leaves out of its length. One byte needs 5 places and returns 4.
    Bytes encoded((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(encoded.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {encoded.begin(), encoded.begin() + length};
}

std::string Convert::HexStringToBinary(std::string_view hex) {
    constexpr std::string_view hexCharacterToBinary[] = {"0000", "0001", "0010", "0011", "0100", "0101",
                                                         "0110", "0111", "1000", "1001", "1010", "1011",
                                                         "1100", "1101", "1110", "1111"};
    std::string bits;
    // The digit's value, 0 to 15, is the index, so "a5" becomes "10100101".
    for (size_t i = 0; i < hex.size(); ++i) bits += hexCharacterToBinary[FromCharacterToByte(hex[i], i)];
    return bits;
}

Bytes Convert::HexToByteArray(std::string_view value) {
    Bytes bytes;
    size_t i = value.starts_with("0x") ? 2 : 0;
    // The prefix is two characters long, so it does not change whether the count is odd. "0xabc"
    // gives 0x0a, then 0xbc.
    if (value.size() % 2 == 1) {
        bytes.push_back(FromCharacterToByte(value[i], i));
        ++i;
    }
    for (; i < value.size(); i += 2) {
        const uint8_t high = FromCharacterToByte(value[i], i, 4);
        bytes.push_back(high | FromCharacterToByte(value[i + 1], i + 1));
    }
    return bytes;
}

uint8_t Convert::FromCharacterToByte(char character, size_t index, int shift) {
    uint8_t digit = 0;
    // Reading one character in base 16 accepts both letter cases and refuses signs and blanks.
    if (std::from_chars(&character, &character + 1, digit, 16).ec != std::errc())
        throw FormatError(fmt::format("Character '{}' at index '{}' is not valid alphanumeric character.",
                                      Excerpt({&character, 1}), index));
    return static_cast<uint8_t>(digit << shift);
}

std::string Convert::ToHex(const Bytes& bytes) { return fmt::format("0x{:02x}", fmt::join(bytes, "")); }

std::string Convert::ToText(const Bytes& bytes) {
    return Engine::Utf8::Encode(Engine::Utf8::Decode(std::string(bytes.begin(), bytes.end())));
}

std::string Convert::PercentEncode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        // Bytes are escaped one by one, so a character of several UTF-8 bytes becomes several
        // escapes. The cast keeps bytes above 0x7F from being formatted as negative numbers.
        if (IsAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<int32_t> Convert::ParseInt32(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // std::from_chars takes "-" but not "+", so a plus is removed first. "+-5" keeps its plus and
    // so fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a" stops early and "2147483648" is out of range, so both
    // give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Convert::Excerpt(std::string_view text) {
    constexpr size_t longest = 300;
    // The limit is in bytes and is applied before decoding, so the cut can fall inside a
    // character.
    std::u32string characters = Engine::Utf8::Decode(text.substr(0, longest));
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < U' '; }, U' ');
    return Engine::Utf8::Encode(characters) + (text.size() > longest ? "..." : "");
}

std::string Base64UrlDecoder::ToBase64(std::string_view urlSafe) {
    std::string text(urlSafe);
    // The outer remainder turns 4 into 0 for a text that is already full: lengths 6, 7 and 8 get
    // 2, 1 and 0 signs.
    text.append((4 - text.size() % 4) % 4, '=');
    std::ranges::replace(text, '_', '/');
    std::ranges::replace(text, '-', '+');
    return text;
}

std::string Base64UrlDecoder::Base64UrlToUTF8(std::string_view urlSafe) {
    return Convert::ToText(DecodeStandardBase64(ToBase64(urlSafe)));
}

}  // namespace VexloUtils
