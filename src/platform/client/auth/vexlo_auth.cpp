/*
 * Runs one sign-in at a time, from the login page to the callback. LoginUser connects the socket;
 * once that is open, the room is joined and the page is opened. The token then arrives by socket,
 * deep link or local listener, and all three lead to CompleteLogin, which checks it, stores it and
 * answers. Success and failure both take the attempt out through EndAttempt before a callback
 * runs, so the first outcome wins.
 */
#include "platform/client/auth/vexlo_auth.h"

#include <boost/algorithm/string/trim.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/net/credential_store.h"
#include "engine/system/system.h"
#include "platform/client/auth/login_messages.h"
#include "platform/client/platform_settings.h"

namespace VexloServices {

using namespace Engine;
using VexloUtils::FormatError;

namespace {

// The game's id is part of the key, so signing in to one game leaves another's token alone.
std::string StorageKey(const std::string& gameId) { return "lastVexloUserToken_" + gameId; }

std::optional<VexloUser> StoredUser(const std::string& gameId) {
    const std::string token = System().Credentials().Read(StorageKey(gameId)).value_or("");
    if (token.empty()) return std::nullopt;
    try {
        return VexloAuth::HandleToken(token);
    } catch (const FormatError& error) {
        // Tokens expire, so this is no error.
        Log::Info("VexloAuth- The stored token is of no use: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void VexloAuth::OnFirstFrame() {
    // This subscription belongs to the component and not to an attempt, so links also arrive when
    // nobody is signing in. CompleteLogin drops those.
    System().onDeepLink.Subscribe(this, [this](const std::string& address) { OnDeepLinkActivated(address); });
}

void VexloAuth::OnUpdate() {
    // Tokens and closings that this loop finds are queued and not acted on at once, because ending
    // the attempt here would destroy the socket that is being polled.
    if (attempt && attempt->socket) {
        while (const auto event = attempt->socket->Poll()) OnSocketEvent(*event);
        // The deadline is at its maximum until the socket opens, so time spent connecting does not
        // count towards it.
        if (std::chrono::steady_clock::now() > attempt->deadline)
            FailSoon({FailureReason::Abandoned, "the login page gave no answer in time"});
    }
    // A request without a token counts as an empty one and ends the sign-in, whereas a deep link
    // without one is ignored.
    if (httpListener)
        if (const auto request = httpListener->Poll()) CompleteLogin(TokenInLink(*request).value_or(""));
}

void VexloAuth::LoginUser(OnLogin onComplete, const std::string& gameId, OnFailure onFailure) {
    // The callbacks of an attempt that is replaced are not called. The listener is left as it is,
    // so ListenHttpResponse may be called before this.
    attempt = std::make_unique<Attempt>();
    attempt->currentGameId = gameId;
    attempt->onLoginCallback = std::move(onComplete);
    attempt->onFailure = std::move(onFailure);
    std::string redirectUrl;
    try {
        redirectUrl = LoadRedirectUrl();
    } catch (const std::runtime_error& error) {
        // The failure is known already, but it is queued so that the answer still comes in a later
        // frame.
        return FailSoon({FailureReason::NotSetUp, error.what()});
    }
    // The same id goes into the page's address and into the message that joins the room. If they
    // differed, the token would go to a room where this socket does not listen.
    const std::string roomId = GenerateSocketRoomId();
    SetupWebSocket(roomId, LoginQuery(roomId, gameId, redirectUrl));
}

void VexloAuth::SetupWebSocket(const std::string& roomId, const std::string& query) {
    const PlatformSettings* settings = PlatformSettings::Current();
    if (!settings) return FailSoon(VexloFailure::NotSetUp());
    attempt->roomId = roomId;
    // The page waits here until the socket has opened.
    attempt->page = settings->loginPage + query;
    attempt->socket.emplace(
        WebSocketOptions{.url = settings->notifications, .connectTimeLimit = settings->requestLimit});
}

void VexloAuth::OnSocketEvent(const WebSocketEvent& event) {
    switch (event.kind) {
        case WebSocketEvent::Kind::Opened:
            // The room is joined before the page opens, so that a quick answer is not missed.
            attempt->socket->Send(SocketMessage{.data = {attempt->roomId}}.ToJson());
            attempt->deadline = std::chrono::steady_clock::now() + PlatformSettings::Current()->loginWait;
            // The page's address holds the room, which is all it takes to hear the token: it is never logged.
            System().OpenUrl(attempt->page, *attempt, [this](const std::string& why) {
                Fail({FailureReason::NoBrowser, "the login page could not be opened: " + why});
            });
            break;
        case WebSocketEvent::Kind::Message:
            // Other frames are skipped. The queued call holds a copy of the token, since the event
            // is gone when it runs.
            if (const auto token = TokenInSocketMessage(event.text))
                System().Post(*attempt, [this, token] { CompleteLogin(*token); });
            break;
        case WebSocketEvent::Kind::Closed:
            FailSoon({FailureReason::ServiceDown, "the notifications socket closed early"});
            break;
        case WebSocketEvent::Kind::Failed: FailSoon({FailureReason::ServiceDown, event.text}); break;
    }
}

void VexloAuth::OnDeepLinkActivated(const std::string& address) {
    if (const auto token = TokenInLink(address)) CompleteLogin(*token);
}

void VexloAuth::CompleteLogin(const std::string& token) {
    // The listener serves for one answer, so it closes even when no sign-in is waiting.
    httpListener.reset();
    // Anyone can send a link. Unless the player asked to sign in, it must not choose who is signed in next
    // time.
    if (!attempt) return;
    if (token.empty()) return Fail({FailureReason::Abandoned, "the player left the login page"});

    VexloUser user;
    try {
        user = HandleToken(token);
    } catch (const FormatError& error) {
        return Fail({FailureReason::TokenRefused, fmt::format("the token is refused: {}", error.what())});
    }
    // The attempt is out of the member before the callback runs, so a callback may start the next
    // sign-in without it being cleared afterwards.
    const auto ended = EndAttempt();
    // A token gets here after passing its check. The token is stored and not the user, so
    // LoginUserFromToken can check it afresh.
    System().Credentials().Write(StorageKey(ended->currentGameId), token);
    if (ended->onLoginCallback) ended->onLoginCallback(user);
}

void VexloAuth::FailSoon(const VexloFailure& failure) {
    // The call is tied to the attempt and is dropped if that ends first. An attempt must exist
    // when this is called.
    System().Post(*attempt, [this, failure] { Fail(failure); });
}

// Needs a sign-in under way, since the result of EndAttempt is used without a test.
void VexloAuth::Fail(const VexloFailure& failure) {
    const auto ended = EndAttempt();
    ReportFailure("VexloAuth- Failed to sign in: ", failure, ended->onFailure);
    if (ended->onLoginCallback) ended->onLoginCallback(std::nullopt);
}

// The attempt is destroyed here with its socket and queued calls. Without one, this just closes
// the listener.
void VexloAuth::CancelLogin() { EndAttempt(); }

std::unique_ptr<VexloAuth::Attempt> VexloAuth::EndAttempt() {
    httpListener.reset();
    // Moving leaves the member null, which is how the other methods see that no sign-in is under
    // way.
    return std::move(attempt);
}

void VexloAuth::LoginUserFromToken(const std::string& gameId,
                                   const std::function<void(const VexloUser&)>& onComplete,
                                   const std::function<void(const std::string&)>& onFailure) {
    // `onComplete` is called without a test, so it must be set; `onFailure` may be empty.
    if (const auto user = StoredUser(gameId))
        onComplete(*user);
    else if (onFailure)
        onFailure("No previous login found or token not provided");
}

void VexloAuth::ListenHttpResponse(uint16_t port) {
    httpListener.emplace(port, "/auth/", Content().ReadText("HttpResponse.html").value_or(""));
    // A listener that could not start is dropped, so OnUpdate does not poll it. The socket and the
    // deep link work without it.
    if (httpListener->Error().empty()) return;
    Log::Error("VexloAuth- Failed to listen for the token: {}", httpListener->Error());
    httpListener.reset();
}

VexloUser VexloAuth::HandleToken(std::string_view token) {
    const PlatformSettings* settings = PlatformSettings::Current();
    // Thrown as a FormatError, so callers handle missing settings in the same place as a refused
    // token.
    if (!settings) throw FormatError(VexloFailure::NotSetUp().message);
    return CheckIdToken(token, settings->trust, std::chrono::system_clock::now());
}

std::string VexloAuth::LoadRedirectUrl() {
    // A line break at the end of the file would otherwise end up in the login page's query.
    std::string address = boost::trim_copy(Content().ReadText("webauth.txt").value_or(""));
    if (address.empty())
        throw std::runtime_error(
            "Deep Link uri is invalid or does not exist. "
            "Please generate from \"Window > Vexlo Generator > Generate Deep Link\" Menu");
    return address;
}

// Whoever guesses the room hears the token, so the id comes from the system and not from the game's seed.
std::string VexloAuth::GenerateSocketRoomId() { return to_string(boost::uuids::random_generator()()); }

}  // namespace VexloServices
