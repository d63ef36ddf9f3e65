#pragma once

#include <chrono>
#include <optional>

#include "platform/client/auth/id_token.h"

namespace VexloServices {

/// Where the platform is and whom to believe, from the file that docs/platform-settings.md describes.
struct PlatformSettings {
    struct Analytics {
        std::string track, token, source;
    };

    std::string loginPage, notifications;
    TokenTrust trust;
    std::chrono::milliseconds loginWait = std::chrono::minutes(5);
    std::string node, avatarContract, itemContract;
    std::string legacyService;
    std::optional<Analytics> analytics;
    std::chrono::milliseconds requestLimit = std::chrono::seconds(15);

    /// Throws a DataError that names the line.
    static PlatformSettings Parse(const std::string& yaml, const std::string& fileName);
    /// Those of this launch, read on first use. Null without a usable file: then nothing is sent anywhere.
    static const PlatformSettings* Current();
};

}  // namespace VexloServices
