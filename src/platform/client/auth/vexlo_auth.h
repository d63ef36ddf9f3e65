#pragma once

#include <chrono>

#include "engine/net/loopback_listener.h"
#include "engine/net/web_socket.h"
#include "engine/scene/component.h"
#include "platform/client/auth/vexlo_user.h"
#include "platform/client/failure.h"

namespace VexloServices {

using namespace VexloEntities;

/// Signs the player in, through the platform's login page or silently with the token kept from last time.
class VexloAuth : public Engine::Component {
public:
    using OnLogin = std::function<void(const std::optional<VexloUser>&)>;

    /// Opens the login page and waits for its token, by websocket or by deep link. `onComplete` comes in a
    /// later frame; when it has no user, `onFailure` has just said why (a game shipped without its deep link
    /// is not set up). It replaces a sign-in that is under way.
    void LoginUser(OnLogin onComplete, const std::string& gameId, OnFailure onFailure = {});
    /// Answers before it returns, and sends nothing.
    static void LoginUserFromToken(const std::string& gameId,
                                   const std::function<void(const VexloUser&)>& onComplete,
                                   const std::function<void(const std::string&)>& onFailure = {});
    /// Ends the sign-in that is under way without an answer.
    void CancelLogin();
    /// Answers the sign-in that is under way, if there is one. An empty token means that the player has left.
    void CompleteLogin(const std::string& token);
    /// Lets a browser hand the token to http://127.0.0.1:6700/auth/ instead, until the sign-in ends.
    void ListenHttpResponse(uint16_t port = 6700);

    /// Throws a FormatError for a token that is refused.
    static VexloUser HandleToken(std::string_view token);
    /// The deep link back into the game. Throws when the game was shipped without one.
    static std::string LoadRedirectUrl();
    static std::string GenerateSocketRoomId();

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    /// A sign-in under way. What it has queued goes with it.
    struct Attempt : Engine::Tracked {
        std::string currentGameId, roomId, page;
        OnLogin onLoginCallback;
        OnFailure onFailure;
        std::optional<Engine::WebSocket> socket;
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    };

    void SetupWebSocket(const std::string& roomId, const std::string& query);
    void OnSocketEvent(const Engine::WebSocketEvent& event);
    void OnDeepLinkActivated(const std::string& address);
    /// Queued, so that a token which came just before the failure still wins.
    void FailSoon(const VexloFailure& failure);
    void Fail(const VexloFailure& failure);
    std::unique_ptr<Attempt> EndAttempt();

    std::unique_ptr<Attempt> attempt;
    std::optional<Engine::LoopbackListener> httpListener;
};

}  // namespace VexloServices
