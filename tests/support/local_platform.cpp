/*
 * Plays the browser for a test against a separately running platform: Visit fetches pages below
 * the address in the game's own platform settings, and AnswerLogin uses it to pass back the query
 * of the login page the game opened.
 */
#include "support/local_platform.h"

#include "engine/net/http_request.h"
#include "platform/client/platform_settings.h"

namespace Testing {

std::filesystem::path LocalPlatform::SettingsFile() {
    const char* file = std::getenv("VERDAN_LOCAL_PLATFORM");
    if (!file)
        throw std::runtime_error(
            "this test needs the local platform: start it with tools/local-platform/run");
    return file;
}

std::string LocalPlatform::Visit(GameDriver& game, const std::string& path) {
    const auto* settings = VexloServices::PlatformSettings::Current();
    if (!settings) throw std::runtime_error("the game has no platform settings");
    const HttpRequest request({.url = settings->loginPage + path});
    if (!game.WaitForPeer([&] { return request.Poll(); }) || !request.Reply().Succeeded())
        throw std::runtime_error("the local platform did not give " + path);
    return request.Reply().body;
}

void LocalPlatform::AnswerLogin(GameDriver& game, const std::string& player) {
    if (!game.WaitForPeer([&] { return !game.openedUrls.empty(); }))
        throw std::runtime_error("the game opened no login page");
    // Emptying the list makes a later AnswerLogin wait for a newly opened page.
    const std::string page = std::exchange(game.openedUrls, {}).back();
    // Only what follows the question mark goes on: a page ending in "?state=x" gives
    // "sign-in?player=ada&state=x".
    Visit(game, fmt::format("sign-in?player={}&{}", player, page.substr(page.find('?') + 1)));
}

}  // namespace Testing
