#pragma once

#include <optional>
#include <string>

namespace VexloEntities {

/// Someone who has signed in, as their id token describes them.
struct VexloUser {
    std::string Name;
    std::optional<std::string> Email;
    std::string ProfileImageUrl;
    std::string PublicKey;  ///< of their wallet, in hexadecimal
};

}  // namespace VexloEntities
