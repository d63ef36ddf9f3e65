#pragma once

#include "support/game_driver.h"

/// For the suites named Live..., which run within tools/local-platform/run. These play the browser's part.
namespace Testing::LocalPlatform {

/// Throws when the local platform is not running.
std::filesystem::path SettingsFile();
/// Asks the local platform for a page, such as "token?player=ada", while the game runs on.
std::string Visit(GameDriver& game, const std::string& path);
/// Waits for the game to open the login page, and signs that player in there.
void AnswerLogin(GameDriver& game, const std::string& player);

}  // namespace Testing::LocalPlatform
