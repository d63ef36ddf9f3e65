/*
 * Reports a user's action to the analytics endpoint as a JSON event. RecordAction gathers the
 * properties and turns them into text right away, then Send posts that text in a routine of its
 * own, so the caller does not wait. Without analytics settings nothing is sent, and a failed
 * request is logged and not repeated.
 */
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

namespace {

/// When an event happened, to whom, and in which game.
struct MixpanelEventProperties {
    int64_t time = 0, insertId = 0;  ///< both in Unix seconds
    // The views own nothing: the strings behind them have to live until ToBody has run.
    // RecordAction sees to that by building the body before it returns.
    std::string_view distinct_id, user_id;
    std::optional<std::string> username;
    std::string_view game_id, token, source, source_ver;

    OrderedJson ToJson() const {
        // The key for the username is present even without a name, with null as its value.
        return {
            {"time", time},
            {"$insert_id", insertId},
            {"distinct_id", distinct_id},
            {"user_id", user_id},
            {"username", username ? OrderedJson(*username) : OrderedJson()},
            {"game_id", game_id},
            {"token", token},
            {"source", source},
            {"source_ver", source_ver},
        };
    }
};

/// A usage event as the track endpoint takes it.
struct MixpanelEvent {
    std::string_view _event;
    MixpanelEventProperties properties;

    /// A list of this one event.
    std::string ToBody() const {
        const OrderedJson event = {{"event", _event}, {"properties", properties.ToJson()}};
        return Compact(OrderedJson::array({event}));
    }
};

}  // namespace

void VexloAnalytics::RecordAction(VexloServicesAction action, const std::string& gameId,
                                  const VexloUser& user, const std::optional<std::string>& email) {
    const PlatformSettings* settings = PlatformSettings::Current();
    if (!settings || !settings->analytics) return;

    // The account address serves as both distinct_id and user_id, while the email, if there is
    // one, goes out as the username.
    const std::string account = AccountAddress(user.PublicKey);
    const int64_t now = std::time(nullptr);
    const MixpanelEventProperties properties{.time = now,
                                             .insertId = now,
                                             .distinct_id = account,
                                             .user_id = account,
                                             .username = email,
                                             .game_id = gameId,
                                             .token = settings->analytics->token,
                                             .source = settings->analytics->source,
                                             .source_ver = sourceVersion};
    StartRoutine(Send(settings->analytics->track, MixpanelEvent{NameOf(action), properties}.ToBody()));
}

// Both strings are taken by value, because the routine can outlast the call to RecordAction and
// references to its temporaries would dangle.
Routine VexloAnalytics::Send(std::string address, std::string body) {
    const HttpRequest request(WebUtils::CreateRequestJson(address, body, WebUtils::Method::Post));
    // The request is a local of the routine, so its address stays valid across the wait.
    co_await WebUtils::Answered(&request);
    if (!request.Reply().Succeeded())
        Log::Error("VexloAnalytics- Failed to record an action: {}", request.Reply().error);
}

}  // namespace VexloServices
