#include "engine/system/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"

namespace Engine {

void OpenInBrowser(const std::string& url) {
    std::string program = "xdg-open", address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};

    // The browser may outlive the game, and must not hold on to its files and sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0)
        return Log::Error("Cannot run xdg-open ({}). Open this yourself: {}", std::strerror(error), url);
    // The log belongs to the main thread, so this one writes to standard error alone.
    std::thread([child, url] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && status != 0)
            fmt::print(stderr, "xdg-open failed. Open this yourself: {}\n", url);
    }).detach();
}

}  // namespace Engine
