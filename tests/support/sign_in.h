#pragma once

#include "support/fake_platform.h"

namespace Testing {

/// Signs the platform's player in from any shipped scene, as the menu's panel would, and runs until their
/// avatars, their items and the dinosaur's answer have arrived. Throws when they do not.
void SignIn(GameDriver& game, FakePlatform& platform);

}  // namespace Testing
