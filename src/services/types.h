#pragma once

#include "engine/data/type_table.h"

namespace Mossgrove {

/// Lets data name the components and assets of the game services.
void RegisterServicesTypes(Engine::TypeTable& types);

}  // namespace Mossgrove
