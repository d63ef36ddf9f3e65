/*
 * Prepares the options of JSON requests and lets a routine wait for a request's end.
 */
#include "platform/client/utils/web_utils.h"

#include "platform/client/platform_settings.h"

namespace VexloUtils {

Engine::HttpOptions WebUtils::CreateRequestJson(std::string address, std::string json, Method method) {
    Engine::HttpOptions options{.url = std::move(address)};
    if (method == Method::Post) {
        options.body = std::move(json);
        options.headers = {"Content-Type: application/json"};
    }
    // Without settings, the time limit keeps its default.
    if (const auto* settings = VexloServices::PlatformSettings::Current())
        options.timeLimit = settings->requestLimit;
    return options;
}

Engine::Routine WebUtils::Answered(const Engine::HttpRequest* request) {
    // Even a request that has already ended is answered a frame later. The caller must keep it
    // alive until then.
    co_await Engine::NextFrame();
    co_await Engine::Until([request] { return request->Poll(); });
}

}  // namespace VexloUtils
