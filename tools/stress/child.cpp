/*
 * Runs work in a forked process and turns the way it ended into a shell's status. Doing leaves a
 * note in a page that parent and child share, and restarts the alarm, so work must call it at
 * least every 120 seconds.
 */
#include "child.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Stress {
namespace {

constexpr unsigned hungAfterSeconds = 120;
constexpr size_t noteBytes = 4096;
constexpr int signalStatus = 128;

/// In memory that children share, so that it outlives one that crashes.
char* Note() {
    static void* const page =
        mmap(nullptr, noteBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) throw std::runtime_error("cannot map a page");
    return static_cast<char*>(page);
}

}  // namespace

void Doing(std::string_view what) {
    // At most 4095 bytes are copied, and copy returns how many, so the closing zero always fits.
    Note()[what.copy(Note(), noteBytes - 1)] = '\0';
    alarm(hungAfterSeconds);
}

std::string LastDoing() { return Note(); }

int InChild(const std::function<void()>& work) {
    // Maps the page before the fork. A page first mapped in the child would be unknown to the
    // parent.
    Note();
    // Output still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        alarm(hungAfterSeconds);
        int status = EXIT_SUCCESS;
        try {
            work();
        } catch (const std::exception& finding) {
            fmt::print(stderr, "stress: {}\n", finding.what());
            status = EXIT_FAILURE;
        }
        std::exit(status);
    }

    // Stops the parent's own alarm, which could otherwise end it while it waits.
    alarm(0);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (const int signal = WTERMSIG(status); signal != SIGKILL)
        fmt::print(stderr, "stress: {}\n", signal == SIGALRM ? "it hung" : strsignal(signal));
    // SIGKILL is 9, so a killed child gives 137.
    return signalStatus + WTERMSIG(status);
}

}  // namespace Stress
