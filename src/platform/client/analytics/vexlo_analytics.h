#pragma once

#include "engine/scene/component.h"
#include "platform/client/auth/vexlo_user.h"

namespace VexloEnums {

/// The usage events, by the names that are sent.
enum class VexloServicesAction {
    user_login,
    user_logout,
    items_requested,
    avatars_requested,
    legacy_requested,
    legacy_saved
};
DATA_ENUM(VexloServicesAction, user_login, user_logout, items_requested, avatars_requested, legacy_requested,
          legacy_saved)

}  // namespace VexloEnums

namespace VexloServices {

using namespace VexloEntities;
using namespace VexloEnums;

/// Sends usage events, one a request. One that fails is logged and dropped; nobody waits for it.
class VexloAnalytics : public Engine::Component {
public:
    static constexpr std::string_view sourceVersion = "5.3.0";

    void RecordAction(VexloServicesAction action, const std::string& gameId, const VexloUser& user,
                      const std::optional<std::string>& email);

private:
    Engine::Routine Send(std::string address, std::string body);
};

}  // namespace VexloServices
