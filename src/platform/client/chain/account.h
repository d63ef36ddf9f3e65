#pragma once

#include "platform/client/utils/convert.h"

namespace VexloServices {

VexloUtils::Bytes Keccak256(const VexloUtils::Bytes& bytes);

/// Whether this is "0x" and 40 hexadecimal digits.
bool IsAddress(std::string_view text);
/// Twenty bytes as an address, in the mixed-case checksum form of EIP-55.
std::string ChecksumAddress(const VexloUtils::Bytes& address);
/// The account of a secp256k1 public key in hexadecimal, compressed or not. Throws a FormatError for any
/// other.
std::string AccountAddress(std::string_view publicKey);

}  // namespace VexloServices
