#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// Secrets by key. Every operation answers at once.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::string& secret) = 0;
    /// True while secrets are still being fetched or put away. `Read` misses those not fetched yet.
    virtual bool IsBusy() const { return false; }
    /// A line for the log, given once, when a secret could not be kept beyond this launch.
    virtual std::optional<std::string> TakeWarning() { return std::nullopt; }
};

/// Holds secrets for as long as it lives.
class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<std::string> Read(const std::string& key) const override {
        const auto found = secrets.find(key);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    void Write(const std::string& key, const std::string& secret) override { secrets[key] = secret; }

private:
    std::map<std::string, std::string> secrets;
};

/// Keeps secrets in the desktop's keyring, or for this launch only where none answers. It fetches them
/// in the background as it is created, so create it at start-up, well before the first `Read`.
class KeyringCredentialStore : public CredentialStore {
public:
    /// Stores of one `profile` see the same secrets. It is shown in the keyring as their label.
    explicit KeyringCredentialStore(std::string profile);

    std::optional<std::string> Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& secret) override;
    bool IsBusy() const override;
    std::optional<std::string> TakeWarning() override;

private:
    struct Vault;
    std::shared_ptr<Vault> vault;  // shared with the threads that talk to the keyring
};

}  // namespace Engine
