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
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Engine
