#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/fault.h"

namespace Engine {

/// Tells subscribers, in the order in which they came. One who subscribes during a delivery hears the next;
/// one who has gone or unsubscribed is skipped. As a data field it is a list of bound operations.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    /// Listens for as long as `owner` lives: `this`, or a component's `WhileEnabled()`.
    void Subscribe(const Owner& owner, Handler handler) {
        std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->owner; });
        subscribers.push_back(std::make_shared<Subscriber>(owner, std::move(handler)));
    }

    /// Ends all of `owner`'s subscriptions.
    void Unsubscribe(const Owner& owner) {
        for (const auto& subscriber : subscribers)
            if (subscriber->owner == owner) subscriber->owner = nullptr;
    }

    void Clear() {
        for (const auto& subscriber : subscribers) subscriber->owner = nullptr;
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(subscribers,
                                   [](const auto& subscriber) { return bool(subscriber->owner); });
    }

    void Raise(const Args&... args) const {
        const auto snapshot = subscribers;
        for (const auto& subscriber : snapshot)
            Callback{subscriber->owner, [&] { subscriber->handler(args...); }}();
    }

private:
    struct Subscriber {
        Subscriber(Owner owner, Handler handler) : owner(std::move(owner)), handler(std::move(handler)) {}
        Owner owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};

}  // namespace Engine
