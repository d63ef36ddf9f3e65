#pragma once

#include "engine/engine.h"

/// The game's own code, which speaks the engine's names without a prefix.
namespace Mossgrove {
using namespace Engine;
}
