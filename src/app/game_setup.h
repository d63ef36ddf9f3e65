#pragma once

#include "engine/app.h"

namespace Mossgrove {

/// Makes a launch this game's: adds the types that its data may name, and its start-up hooks. Set
/// `firstScene` before calling it.
void ConfigureGame(Engine::AppConfig& config);

}  // namespace Mossgrove
