#pragma once

#include "engine/data/type_table.h"

namespace Mossgrove {

/// Lets data name the scene changes, the curtain and the menu's switches.
void RegisterSceneTypes(Engine::TypeTable& types);

}  // namespace Mossgrove
