/*
 * Runs xdg-open as a child process with the address as its one argument. If the spawn itself
 * fails, the caller's thread gets the report before the function returns. Otherwise a detached
 * thread waits for the child and reports a bad ending.
 */
#include "engine/system/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include <fmt/format.h>

namespace Engine {

void OpenInBrowser(const std::string& url, const std::function<void(const std::string&)>& onFailure) {
    // An argument list needs writable text that ends in a null pointer, hence the local copies.
    std::string program = "xdg-open", address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};

    // The browser may outlive the game, and must not hold on to its files and sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) return onFailure(fmt::format("xdg-open cannot be run ({})", std::strerror(error)));
    std::thread([child, onFailure] {
        int status = 0;
        // The wait also reaps the child, which would otherwise stay a zombie. Status 0 is success
        // and is not reported.
        if (waitpid(child, &status, 0) == child && status != 0)
            onFailure(WIFEXITED(status) ? fmt::format("xdg-open gave up with status {}", WEXITSTATUS(status))
                                        : std::string("xdg-open was stopped"));
    }).detach();
}

}  // namespace Engine
