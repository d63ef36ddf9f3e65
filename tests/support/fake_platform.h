#pragma once

#include <nlohmann/json.hpp>

#include "support/game_driver.h"

namespace Testing {

/// The platform's services on a loopback port of the test's own, for the answers and the failures that the
/// local platform does not give. It runs on the test's thread, so it answers only within Serve.
///     FakePlatform platform;
///     TestGame game({.platformFile = platform.SettingsFile()});
class FakePlatform {
public:
    /// The player's wallet, and its account as ethers derives it.
    static constexpr const char* publicKey =
        "024e3b81af9c2234cad09d679ce6035ed1392347ce64ce405f5dcd36228a25de6e";
    static constexpr const char* account = "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23";
    static constexpr const char* avatarContract = "0x00000000000000000000000000000000000000aa";
    static constexpr const char* itemContract = "0x00000000000000000000000000000000000000bb";

    struct Token {
        uint64_t id;
        std::string dna;  ///< see docs/platform-settings.md, and Dna()
        bool owned = true;
    };
    struct Record {
        std::string assetId, gameId, data;
        std::string assetType = "avatar";
    };
    struct Request {
        std::string method, target, contentType, body;
    };
    struct Response {
        int status = 200;  ///< 0 never answers
        std::string body;
    };

    FakePlatform();
    ~FakePlatform();

    /// Writes the settings that lead here, with these time limits.
    std::filesystem::path SettingsFile(float requestSeconds = 20, float waitSeconds = 60) const;
    /// Runs the game and answers it until `done` holds.
    [[nodiscard]] bool Serve(GameDriver& game, const std::function<bool()>& done);
    /// Answers what has come so far, without running the game.
    void Poll();
    /// Stops listening: from now on every service is down.
    void ShutDown();

    /// Waits until the game has joined a room, and throws if it never does.
    void AwaitLogin(GameDriver& game);
    /// Sends a frame to the room that was joined last, closes the room as it should be closed, or just drops
    /// its connection.
    void Push(const std::string& frame);
    void CloseRoom();
    void HangUp();

    /// The claims of a good id token, and a token with such claims under the platform's key or a stranger's.
    static nlohmann::json Claims();
    static std::string IdToken(const nlohmann::json& claims = Claims(), bool byStranger = false);
    static std::string VerificationKey();

    /// The player finishes on the login page.
    void AnswerLogin(GameDriver& game, const std::string& token = IdToken());

    /// These digits, and zeros up to a DNA's usual length.
    static std::string Dna(std::string start);

    /// Those whose target begins so: "/rpc", "/asset-legacy" or "/track".
    std::vector<Request> RequestsTo(std::string_view path) const;

    std::vector<Token> avatars, items;
    std::vector<Record> records;  ///< what the game writes is added
    /// Sees every request first, and may answer in the service's place.
    std::function<std::optional<Response>(const Request&)> intercept;
    /// May change the body of every answer on its way out.
    std::function<void(std::string&)> tamper;
    std::vector<std::string> socketMessages;

private:
    Response Answer(const Request& request);
    Response AnswerChain(const Request& request) const;
    Response AnswerLegacy(const Request& request);

    struct Server;
    TempFolder folder;
    std::vector<Request> requests;
    size_t loginsSeen = 0;
    std::unique_ptr<Server> server;
};

}  // namespace Testing
