#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_launch.h"

namespace Engine {

class CredentialStore;

/// The launch's surroundings, as the App was given them.
struct Surroundings {
    std::filesystem::path dataFolder;    ///< the user's; empty for a launch that keeps nothing
    std::filesystem::path platformFile;  ///< the settings of the outside services; it need not exist
    /// Opens an address in the system's browser. When that cannot be done, it calls its second argument, on
    /// any thread, at once or later, with a reason that never holds the address.
    std::function<void(const std::string&, std::function<void(const std::string&)>)> openUrl;
    /// Shared with whoever launches, since it outlasts the launch.
    std::shared_ptr<CredentialStore> credentials;
};

/// The game's dealings with the world outside it.
class SystemLink : public Service<SystemLink> {
public:
    explicit SystemLink(Surroundings surroundings) : surroundings(std::move(surroundings)) {}

    /// Raised with the link's whole address.
    Event<std::string> onDeepLink;
    /// Raised once a frame, before the action queue and the updates: the time to poll the network.
    Event<> onPoll;

    const std::filesystem::path& DataFolder() const { return surroundings.dataFolder; }
    const std::filesystem::path& PlatformFile() const { return surroundings.platformFile; }
    CredentialStore& Credentials() const { return *surroundings.credentials; }
    /// In the system's browser. When it cannot be opened, `onFailure` hears why in a later frame, unless its
    /// owner has gone; without it the log says so. Neither ever holds the address, which may be a secret.
    void OpenUrl(const std::string& url, const Owner& owner = {},
                 std::function<void(const std::string&)> onFailure = {}) const;

    /// Hands an action to the queue that runs before the next updates.
    void Post(const Owner& owner, std::function<void()> action) {
        actions.push_back({owner, std::move(action)});
    }
    /// Queues a link for `onDeepLink`.
    void ReceiveLink(std::string link) { links.push_back(std::move(link)); }

    /// Ends the program after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    void Poll();

private:
    /// Reports from the browser's threads, run on the main thread.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::function<void()>> arrived;
    };

    Surroundings surroundings;
    std::shared_ptr<Inbox> browserFailures = std::make_shared<Inbox>();
    std::vector<Callback> actions;
    std::vector<std::string> links;
    bool quitting = false;
};

inline SystemLink& System() { return SystemLink::Current(); }

}  // namespace Engine
