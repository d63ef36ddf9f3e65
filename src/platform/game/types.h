#pragma once

#include "engine/data/type_table.h"

namespace Mossgrove {

/// Lets data name the platform manager, the sign-in panel and the avatar menu.
void RegisterPlatformGameTypes(Engine::TypeTable& types);

}  // namespace Mossgrove
