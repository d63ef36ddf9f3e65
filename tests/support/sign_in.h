#pragma once

#include "support/fake_platform.h"

namespace Testing {

/// Signs the platform's player in from any shipped scene, as the menu's panel would, and runs until their
/// avatars, their items and the dinosaur's answer have arrived. Throws when they do not.
void SignIn(GameDriver& game, FakePlatform& platform);

/// Runs until the reads of that game's records which are under way have been answered.
void AwaitRecords(GameDriver& game, FakePlatform& platform, const std::string& gameId);

}  // namespace Testing
