#include "platform/client/analytics/vexlo_analytics.h"

#include <ctime>

#include "engine/core/log.h"
#include "platform/client/chain/account.h"
#include "platform/client/platform_settings.h"
#include "platform/client/utils/json.h"
#include "platform/client/utils/web_utils.h"

namespace VexloServices {

using namespace Engine;
using namespace VexloUtils;

void VexloAnalytics::RecordAction(VexloServicesAction action, const std::string& gameId,
                                  const VexloUser& user, const std::optional<std::string>& email) {
    const PlatformSettings* settings = PlatformSettings::Current();
    if (!settings || !settings->analytics) return;

    const std::string account = AccountAddress(user.PublicKey);
    const int64_t now = std::time(nullptr);
    const OrderedJson properties = {
        {"time", now},
        {"$insert_id", now},
        {"distinct_id", account},
        {"user_id", account},
        {"username", email ? OrderedJson(*email) : OrderedJson()},
        {"game_id", gameId},
        {"token", settings->analytics->token},
        {"source", settings->analytics->source},
        {"source_ver", sourceVersion},
    };
    const OrderedJson event = {{"event", NameOf(action)}, {"properties", properties}};
    StartRoutine(Send(settings->analytics->track, Compact(OrderedJson::array({event}))));
}

Routine VexloAnalytics::Send(std::string address, std::string body) {
    const HttpRequest request(WebUtils::CreateRequestJson(address, body, WebUtils::Method::Post));
    co_await WebUtils::Answered(&request);
    if (!request.Reply().Succeeded())
        Log::Error("VexloAnalytics- Failed to record an action: {}", request.Reply().error);
}

}  // namespace VexloServices
