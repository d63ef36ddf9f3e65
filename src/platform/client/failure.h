#pragma once

#include <functional>
#include <string>

#include "engine/core/fields.h"

namespace VexloServices {

/// Why an operation of the platform ended without its answer, in terms that can be put to a player.
enum class FailureReason {
    NotSetUp,      ///< there are no platform settings, or the game has no deep link for the login page
    ServiceDown,   ///< a service is unreachable, too slow, hung up or answered with an error
    BadAnswer,     ///< a service answered with something that cannot be read
    Abandoned,     ///< the player left the login page, or never finished with it
    TokenRefused,  ///< the id token did not pass the check
    UnknownAsset,  ///< the asset is not one that a chain read handed out
    NoBrowser,     ///< the login page could not be opened in a browser
};
DATA_ENUM(FailureReason, NotSetUp, ServiceDown, BadAnswer, Abandoned, TokenRefused, UnknownAsset, NoBrowser)

/// A failure that the client has logged already: whoever hears of it only has to tell the player.
struct VexloFailure {
    FailureReason reason = FailureReason::ServiceDown;
    std::string message;

    static VexloFailure NotSetUp() { return {FailureReason::NotSetUp, "there are no platform settings"}; }
};

/// Always optional.
using OnFailure = std::function<void(const VexloFailure&)>;

/// Writes the failure's one error line, "<heading><message>", and tells `onFailure`.
void ReportFailure(std::string_view heading, const VexloFailure& failure, const OnFailure& onFailure);

}  // namespace VexloServices
