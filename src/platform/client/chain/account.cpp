/*
 * Derives an account's address from a wallet's public key. AccountAddress expands the key to its
 * full point and hashes that, and ChecksumAddress writes the last twenty bytes of the hash as
 * text.
 */
#include "platform/client/chain/account.h"

#include <cryptopp/keccak.h>
#include <secp256k1.h>

#include <algorithm>
#include <cctype>

namespace VexloServices {

using namespace VexloUtils;

namespace {
constexpr int addressBytes = 20, uncompressedKeyBytes = 65;
}

// This is the original Keccak padding. SHA3-256 pads differently and would give other addresses.
Bytes Keccak256(const Bytes& bytes) {
    Bytes hash(CryptoPP::Keccak_256::DIGESTSIZE);
    CryptoPP::Keccak_256().CalculateDigest(hash.data(), bytes.data(), bytes.size());
    return hash;
}

bool IsAddress(std::string_view text) {
    return text.size() == 2 + 2 * addressBytes && text.starts_with("0x") &&
           std::ranges::all_of(text.substr(2), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string ChecksumAddress(const Bytes& address) {
    std::string text = Convert::ToHex(address);
    const std::string hash = Convert::ToHex(Keccak256({text.begin() + 2, text.end()}));
    // Both texts begin with "0x", so one index serves digit and hash digit alike. Letters sort
    // after '8', so a hash digit from 8 to f makes a letter upper case.
    for (size_t i = 2; i < text.size(); ++i)
        if (hash.at(i) >= '8') text[i] = static_cast<char>(std::toupper(text[i]));
    return text;
}

std::string AccountAddress(std::string_view publicKey) {
    const Bytes given = Convert::HexToByteArray(publicKey);
    secp256k1_pubkey key;
    if (given.empty() ||
        !secp256k1_ec_pubkey_parse(secp256k1_context_static, &key, given.data(), given.size()))
        throw FormatError("the wallet's public key is not a secp256k1 key");

    Bytes point(uncompressedKeyBytes);
    size_t size = point.size();
    secp256k1_ec_pubkey_serialize(secp256k1_context_static, point.data(), &size, &key,
                                  SECP256K1_EC_UNCOMPRESSED);
    // The first byte marks the format and is no part of the point, so 64 bytes are hashed.
    const Bytes hash = Keccak256({point.begin() + 1, point.end()});
    return ChecksumAddress({hash.end() - addressBytes, hash.end()});
}

}  // namespace VexloServices
