/*
 * Starts several SingleInstance objects on one folder, within a process and across a fork, and
 * checks which counts as first and which links reach it.
 */
#include "engine/system/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <csignal>

namespace Engine {
namespace {

/// Too long for a socket's file name, and in a place where nothing can be written.
std::filesystem::path AwkwardFolder() { return "/proc/" + std::string(200, 'x') + std::to_string(getpid()); }

TEST(SingleInstance, HandsLinksToTheFirstLaunchOnTheSameFolder) {
    const auto folder = AwkwardFolder();
    SingleInstance first(folder, "its own link");
    EXPECT_TRUE(first.IsFirst());
    EXPECT_TRUE(SingleInstance(folder / "other", "not for it").IsFirst());
    EXPECT_FALSE(SingleInstance(folder, "").IsFirst());
    // Another spelling of the same folder, which must still find the first launch.
    EXPECT_FALSE(SingleInstance(folder / "other/../", "verdanblocks://auth?token=1").IsFirst());

    // Links arrive in the order of the launches, and one without a link still counts, as an empty
    // string.
    EXPECT_EQ(first.Poll(), "");
    EXPECT_EQ(first.Poll(), "verdanblocks://auth?token=1");
    EXPECT_EQ(first.Poll(), std::nullopt);
}

TEST(SingleInstance, TakesOverFromAKilledLaunch) {
    // Made before the fork, so that parent and child share a name containing the parent's id.
    const auto folder = AwkwardFolder();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SingleInstance doomed(folder, "");
        raise(SIGSTOP);
        _exit(0);
    }
    // Returns once the child has stopped itself, by which time its instance exists.
    waitpid(child, nullptr, WUNTRACED);
    EXPECT_FALSE(SingleInstance(folder, "").IsFirst());
    kill(child, SIGKILL);
    // Waits until the child is really gone; it was killed, so no destructor ran.
    waitpid(child, nullptr, 0);

    const SingleInstance heir(folder, "");
    EXPECT_TRUE(heir.IsFirst());
    EXPECT_FALSE(SingleInstance(folder, "").IsFirst());
}

}  // namespace
}  // namespace Engine
