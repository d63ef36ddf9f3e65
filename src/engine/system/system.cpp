#include "engine/system/system.h"

#include "engine/core/log.h"
#include "engine/net/credential_store.h"

namespace Engine {

void SystemLink::OpenUrl(const std::string& url) const {
    if (surroundings.openUrl)
        surroundings.openUrl(url);
    else
        Log::Error("There is no browser to open a page in");
}

void SystemLink::Poll() {
    if (const auto warning = Credentials().TakeWarning()) Log::Warning("{}", *warning);
    for (const std::string& link : std::exchange(links, {})) onDeepLink.Raise(link);
    onPoll.Raise();
    for (const Callback& action : std::exchange(actions, {})) action();
}

}  // namespace Engine
