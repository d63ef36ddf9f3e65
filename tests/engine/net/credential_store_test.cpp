#include "engine/net/credential_store.h"

#include <gtest/gtest.h>

#include "engine/net/scripted_peer.h"

/// GLib loses a few bytes of its own for each entry that libsecret looks up.
extern "C" const char* __lsan_default_suppressions() { return "leak:^g_malloc0$"; }

namespace Engine::Testing {
namespace {

CredentialStore& Settled(CredentialStore&& store) {
    EXPECT_TRUE(Eventually([&] { return !store.IsBusy(); }));
    return store;
}

TEST(Keyring, GivesTheLastSecretToTheNextLaunchOfTheSameProfile) {
    if (!std::getenv("VERDAN_TEST_KEYRING")) GTEST_SKIP() << "run it through tools/setup/with-keyring";
    for (const std::string secret : {"first launch", "second launch"}) {
        KeyringCredentialStore store("ours");
        store.Write("token", "outdated");
        store.Write("token", secret);
        ASSERT_TRUE(Eventually([&] { return !store.IsBusy(); }));
        EXPECT_EQ(store.Read("token"), secret);
        EXPECT_EQ(store.TakeWarning(), std::nullopt);
        EXPECT_EQ(Settled(KeyringCredentialStore("ours")).Read("token"), secret);
    }
    EXPECT_EQ(Settled(KeyringCredentialStore("theirs")).Read("token"), std::nullopt);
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

TEST(Keyring, HoldsSecretsForTheLaunchAndSaysSoWhenNoneAnswers) {
    // A process stays with the first session bus that it finds, so this needs a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WriteWithNoKeyring(), testing::ExitedWithCode(0), "for this launch only");
}

}  // namespace
}  // namespace Engine::Testing
