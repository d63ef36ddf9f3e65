#include "platform/client/platform_settings.h"

#include <arpa/inet.h>

#include "engine/core/log.h"
#include "engine/data/read.h"
#include "engine/system/system.h"
#include "platform/client/chain/account.h"
#include "platform/client/utils/text_file.h"

namespace VexloServices {

using namespace Engine;

namespace {

/// A misspelt optional setting would otherwise go unnoticed.
void RefuseUnknown(const DataNode& section, std::initializer_list<std::string_view> known) {
    for (const DataNode& entry : section.Map())
        if (std::ranges::count(known, entry.key) == 0)
            entry.Fail(fmt::format("there is no setting \"{}\"", entry.key));
}

/// The host of an address that begins with "scheme://", without its port or brackets.
std::string_view Host(std::string_view url) {
    url.remove_prefix(url.find("://") + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    if (const size_t user = url.rfind('@'); user != std::string_view::npos) url.remove_prefix(user + 1);
    if (url.starts_with('[')) return url.substr(1, url.find(']') - 1);
    return url.substr(0, url.find(':'));
}

/// Whether the host is written as an address of this computer, so that nothing sent to it crosses a network.
bool IsLoopback(std::string_view host) {
    const std::string name(host);
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    return inet_pton(AF_INET6, name.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string Url(const DataNode& node, std::string_view scheme) {
    const std::string& url = node.Scalar();
    const std::string plain = fmt::format("{}://", scheme), secure = fmt::format("{}s://", scheme);
    if (!url.starts_with(plain) && !url.starts_with(secure))
        node.Fail(fmt::format("\"{}\" must begin with {} or {}", node.key, secure, plain));
    // Tokens, the player's address and records travel on these, so only this computer may have them in clear.
    if (url.starts_with(plain) && !IsLoopback(Host(url)))
        node.Fail(fmt::format("\"{}\" must begin with {} unless it is on this computer (127.0.0.1 or [::1])",
                              node.key, secure));
    return url;
}

std::string Contract(const DataNode& node) {
    if (!IsAddress(node.Scalar())) node.Fail("a contract's address is \"0x\" and 40 hexadecimal digits");
    return node.text;
}

std::vector<std::string> Keys(const DataNode& list) {
    std::vector<std::string> keys;
    for (const DataNode& key : list.List()) {
        if (!IsVerificationKey(key.Scalar())) key.Fail("this is not a P-256 public key in PEM form");
        keys.push_back(key.text);
    }
    if (keys.empty()) list.Fail("at least one key is needed");
    return keys;
}

void ReadSeconds(const DataNode* node, std::chrono::milliseconds& limit) {
    constexpr float shortest = 0.001f, longest = 86400;
    if (!node) return;
    float seconds = 0;
    Read(*node, seconds);
    if (!std::isfinite(seconds) || seconds < shortest || seconds > longest)
        node->Fail("a time limit is between a millisecond and a day");
    limit = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
}

std::optional<PlatformSettings> Load(const std::filesystem::path& file) {
    try {
        if (const auto text = VexloUtils::ReadTextFile(file))
            return PlatformSettings::Parse(*text, file.string());
        Log::Info("VexloCore- There are no platform settings, so sign-in is not set up");
    } catch (const std::runtime_error& error) {
        Log::Error("VexloCore- The platform settings cannot be used: {}", error.what());
    }
    return std::nullopt;
}

PerLaunch<bool> loaded;
PerLaunch<std::optional<PlatformSettings>> current;

}  // namespace

PlatformSettings PlatformSettings::Parse(const std::string& yaml, const std::string& fileName) {
    const DataNode root = DataNode::ParseYaml(yaml, fileName);
    RefuseUnknown(root, {"login", "chain", "legacy", "analytics", "requestSeconds"});
    PlatformSettings settings;

    const DataNode& login = root.Require("login");
    RefuseUnknown(login, {"page", "notifications", "issuer", "audience", "keys", "waitSeconds"});
    settings.loginPage = Url(login.Require("page"), "http");
    settings.notifications = Url(login.Require("notifications"), "ws");
    settings.trust.issuer = login.Require("issuer").Scalar();
    settings.trust.audience = login.Require("audience").Scalar();
    settings.trust.keys = Keys(login.Require("keys"));
    ReadSeconds(login.Find("waitSeconds"), settings.loginWait);

    const DataNode& chain = root.Require("chain");
    RefuseUnknown(chain, {"node", "avatarContract", "itemContract"});
    settings.node = Url(chain.Require("node"), "http");
    settings.avatarContract = Contract(chain.Require("avatarContract"));
    settings.itemContract = Contract(chain.Require("itemContract"));

    const DataNode& legacy = root.Require("legacy");
    RefuseUnknown(legacy, {"service"});
    settings.legacyService = Url(legacy.Require("service"), "http");

    if (const DataNode* analytics = root.Find("analytics")) {
        RefuseUnknown(*analytics, {"track", "token", "source"});
        Analytics& events = settings.analytics.emplace();
        events.track = Url(analytics->Require("track"), "http");
        events.token = analytics->Require("token").Scalar();
        events.source = analytics->Require("source").Scalar();
    }
    ReadSeconds(root.Find("requestSeconds"), settings.requestLimit);
    return settings;
}

const PlatformSettings* PlatformSettings::Current() {
    if (!std::exchange(*loaded, true)) current = Load(System().PlatformFile());
    return current->has_value() ? &current->value() : nullptr;
}

}  // namespace VexloServices
