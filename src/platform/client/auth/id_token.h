#pragma once

#include <chrono>
#include <vector>

#include "platform/client/auth/vexlo_user.h"
#include "platform/client/utils/convert.h"

namespace VexloServices {

/// Whose id tokens are believed.
struct TokenTrust {
    std::string issuer, audience;
    std::vector<std::string> keys;  ///< P-256 public keys in PEM
};

/// Whether this is a PEM public key that can verify ES256.
bool IsVerificationKey(const std::string& pem);

/// The user of a JSON Web Token that is signed with ES256 by a trusted key, is meant for us, is valid at
/// `now` and has a usable wallet. Otherwise throws a FormatError, whose message never holds any of the token.
VexloEntities::VexloUser CheckIdToken(std::string_view token, const TokenTrust& trust,
                                      std::chrono::system_clock::time_point now);

}  // namespace VexloServices
