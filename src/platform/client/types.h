#pragma once

#include "engine/data/type_table.h"

namespace Mossgrove {

/// Lets data name the components of the platform client's sample browser.
void RegisterPlatformClientTypes(Engine::TypeTable& types);

}  // namespace Mossgrove
