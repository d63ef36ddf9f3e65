/*
 * Queues what arrives between frames and hands it out in Poll: browser failures, deep links and
 * posted actions, in that order, with onPoll raised before the actions. Failures come through an
 * inbox with a lock, since they may arrive on another thread; the links and actions have no lock.
 */
#include "engine/system/system.h"

#include "engine/core/log.h"
#include "engine/net/credential_store.h"

namespace Engine {

void SystemLink::OpenUrl(const std::string& url, const Owner& owner,
                         std::function<void(const std::string&)> onFailure) const {
    // Made here, so that the browser's thread copies nothing but this pointer.
    const auto tell = std::make_shared<const std::function<void(const std::string&)>>(
        [owner, onFailure = std::move(onFailure)](const std::string& why) {
            if (!onFailure) return Log::Error("The browser could not be opened: {}", why);
            Callback{owner, [&] { onFailure(why); }}();
        });
    // Holds the inbox by shared pointer, so a late report still has somewhere to go once this
    // object has gone.
    const auto failed = [inbox = browserFailures, tell](const std::string& why) {
        const std::lock_guard lock(inbox->mutex);
        inbox->arrived.emplace_back([tell, why] { (*tell)(why); });
    };
    if (surroundings.openUrl)
        surroundings.openUrl(url, failed);
    else
        failed("there is no browser to open a page in");
}

void SystemLink::Poll() {
    if (const auto warning = Credentials().TakeWarning()) Log::Warning("{}", *warning);
    std::vector<std::function<void()>> failures;
    {
        // The lock covers just the swap. A failure callback may call OpenUrl, which can lock the
        // same mutex at once.
        const std::lock_guard lock(browserFailures->mutex);
        failures.swap(browserFailures->arrived);
    }
    for (const auto& failure : failures) failure();
    for (const std::string& link : std::exchange(links, {})) onDeepLink.Raise(link);
    onPoll.Raise();
    // Emptied before it is run, so an action posted by one of these waits for the next Poll
    // instead of changing the list under the loop.
    for (const Callback& action : std::exchange(actions, {})) action();
}

}  // namespace Engine
