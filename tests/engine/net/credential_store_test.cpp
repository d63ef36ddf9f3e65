#include "engine/net/credential_store.h"

#include <gtest/gtest.h>

#include <iostream>

#include "engine/net/scripted_peer.h"

namespace Engine::Testing {
namespace {

// Each test has a process of its own, which ends at once. A process stays with the first session bus that it
// finds, and GLib loses a few bytes for each entry that libsecret looks up, which a leak check would report.
struct Keyring : testing::Test {
    Keyring() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

std::string TokenOnceSettled(CredentialStore&& store) {
    Eventually([&] { return !store.IsBusy(); });
    return store.Read("token").value_or("nothing") + store.TakeWarning().value_or("");
}

[[noreturn]] void TellWhatLaunchesRead() {
    for (const std::string secret : {"first", "second"}) {
        KeyringCredentialStore store("ours");
        store.Write("token", "outdated");
        store.Write("token", secret);
        std::cerr << TokenOnceSettled(std::move(store)) << ", ";
        std::cerr << TokenOnceSettled(KeyringCredentialStore("ours")) << ", ";
    }
    std::cerr << TokenOnceSettled(KeyringCredentialStore("theirs")) << '.';
    std::_Exit(0);
}

TEST_F(Keyring, GivesTheLastSecretToTheNextLaunchOfTheSameProfile) {
    if (!std::getenv("VERDAN_TEST_KEYRING")) GTEST_SKIP() << "run it through tools/setup/with-keyring";
    EXPECT_EXIT(TellWhatLaunchesRead(), testing::ExitedWithCode(0),
                "first, first, second, second, nothing\\.");
}

[[noreturn]] void WriteWithNoKeyring() {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    KeyringCredentialStore store("ours");
    store.Write("token", "hush");
    Eventually([&] { return !store.IsBusy(); });
    const std::string warning = store.TakeWarning().value_or("");
    std::fputs(warning.c_str(), stderr);
    const bool sound =
        store.Read("token") == "hush" && warning.find("hush") == warning.npos && !store.TakeWarning();
    std::_Exit(sound ? 0 : 1);
}

TEST_F(Keyring, HoldsSecretsForTheLaunchAndSaysSoWhenNoneAnswers) {
    EXPECT_EXIT(WriteWithNoKeyring(), testing::ExitedWithCode(0), "for this launch only");
}

}  // namespace
}  // namespace Engine::Testing
