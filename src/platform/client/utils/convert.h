#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VexloUtils {

using Bytes = std::vector<uint8_t>;

/// Input from outside that does not have the form it should. All of the client's parsers throw this.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The encodings that the platform's services use.
namespace Convert {

/// Standard or URL-safe base64, padded or not.
Bytes DecodeBase64(std::string_view text);
/// Standard base64 with padding.
std::string EncodeBase64(std::string_view text);

/// Four characters "0" or "1" for each digit. A "0x" prefix is an error.
std::string HexStringToBinary(std::string_view hex);
/// A "0x" prefix is skipped; of an odd number of digits, the first is a byte by itself.
Bytes HexToByteArray(std::string_view value);
/// The digit's value shifted left; `index` is only for the error's message.
uint8_t FromCharacterToByte(char character, size_t index, int shift = 0);
/// "0x" and two lower-case digits for each byte.
std::string ToHex(const Bytes& bytes);

/// The bytes as UTF-8; those that form no character become U+FFFD.
std::string ToText(const Bytes& bytes);
/// Escapes all but the characters that never have a meaning in an address.
std::string PercentEncode(std::string_view value);
/// A decimal 32-bit integer, which may have a sign before it and white space round it.
std::optional<int32_t> ParseInt32(std::string_view text);
/// The start of a stranger's text, on one line, for the log.
std::string Excerpt(std::string_view text);

}  // namespace Convert

namespace Base64UrlDecoder {

std::string ToBase64(std::string_view urlSafe);
std::string Base64UrlToUTF8(std::string_view urlSafe);

}  // namespace Base64UrlDecoder

}  // namespace VexloUtils
