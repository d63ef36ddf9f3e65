/*
 * Keeps one profile's secrets in memory, so that reading and writing touch a map while the slow
 * keyring calls run in the background. The constructor starts a thread that fetches what the
 * keyring holds and then saves what was written meanwhile. A later write starts a new saving
 * thread unless one is still busy. Store and threads share the vault, whose mutex guards the maps,
 * the warning and the busy flag.
 */
#include "engine/net/credential_store.h"

#include <libsecret/secret.h>
#include <mutex>
#include <utility>

#include "engine/net/background.h"

namespace Engine {
namespace {

const SecretSchema schema = {
    "games.mossgrove.Credential",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// A keyring that cannot be read has nothing for us; that it is missing matters once there is something to
/// keep.
std::map<std::string, std::string> FetchSecrets(const std::string& profile) {
    // Without SECRET_SEARCH_ALL the search stops at one match, and a profile has an item for each
    // key.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    GList* items =
        secret_password_search_sync(&schema, flags, nullptr, nullptr, "profile", profile.c_str(), nullptr);
    std::map<std::string, std::string> secrets;
    for (const GList* item = items; item; item = item->next) {
        auto* entry = static_cast<SecretRetrievable*>(item->data);
        g_autoptr(GHashTable) attributes = secret_retrievable_get_attributes(entry);
        g_autoptr(SecretValue) value = secret_retrievable_retrieve_secret_sync(entry, nullptr, nullptr);
        const auto* key = static_cast<const char*>(g_hash_table_lookup(attributes, "key"));
        const char* secret = value ? secret_value_get_text(value) : nullptr;
        // Both pointers belong to objects that are released at the end of this pass, so the map
        // copies the texts. An item without a key or a readable text is skipped.
        if (key && secret) secrets[key] = secret;
    }
    g_list_free_full(items, g_object_unref);
    return secrets;
}

/// Answers why it failed, if it did.
std::optional<std::string> StoreSecret(const std::string& profile, const std::string& key,
                                       const std::string& secret) {
    g_autoptr(GError) error = nullptr;
    if (secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, profile.c_str(), secret.c_str(),
                                   nullptr, &error, "profile", profile.c_str(), "key", key.c_str(), nullptr))
        return std::nullopt;
    return error ? error->message : "it stayed locked";
}

}  // namespace

/// At most one thread talks to the keyring at a time, so that the last write is the one that stays.
struct KeyringCredentialStore::Vault {
    std::string profile;
    std::mutex mutex;
    // `unsaved` holds what no thread has taken up yet. A key written twice before that is stored
    // once, with the later value.
    std::map<std::string, std::string> secrets, unsaved;
    std::optional<std::string> warning;
    // Starts true because the constructor hands the vault to a thread at once, so an early write
    // does not start a second one.
    bool busy = true;

    void Fetch() {
        auto fetched = FetchSecrets(profile);
        const std::lock_guard lock(mutex);
        secrets.merge(fetched);  // what was written meanwhile is newer, and stays
    }

    void SaveAll() {
        std::unique_lock lock(mutex);
        while (!unsaved.empty()) {
            const auto entry = unsaved.extract(unsaved.begin());
            // `Read` and `Write` need not wait while the keyring works. A write that arrives now
            // lands in `unsaved`, and the loop takes it up.
            lock.unlock();
            const auto failure = StoreSecret(profile, entry.key(), entry.mapped());
            lock.lock();
            if (failure)
                warning = "No keyring answers, so the sign-in is held for this launch only: " + *failure;
        }
        // Cleared under the same lock that found `unsaved` empty; otherwise a write in between
        // would see a busy thread, start none and stay unsaved.
        busy = false;
    }
};

KeyringCredentialStore::KeyringCredentialStore(std::string profile) : vault(std::make_shared<Vault>()) {
    vault->profile = std::move(profile);
    RunInBackground([vault = vault] {
        vault->Fetch();
        vault->SaveAll();
    });
}

std::optional<std::string> KeyringCredentialStore::Read(const std::string& key) const {
    const std::lock_guard lock(vault->mutex);
    const auto found = vault->secrets.find(key);
    if (found == vault->secrets.end()) return std::nullopt;
    return found->second;
}

void KeyringCredentialStore::Write(const std::string& key, const std::string& secret) {
    const std::lock_guard lock(vault->mutex);
    vault->secrets[key] = vault->unsaved[key] = secret;
    if (!std::exchange(vault->busy, true)) RunInBackground([vault = vault] { vault->SaveAll(); });
}

bool KeyringCredentialStore::IsBusy() const {
    const std::lock_guard lock(vault->mutex);
    return vault->busy;
}

std::optional<std::string> KeyringCredentialStore::TakeWarning() {
    const std::lock_guard lock(vault->mutex);
    return std::exchange(vault->warning, std::nullopt);
}

}  // namespace Engine
