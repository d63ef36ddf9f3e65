#pragma once

#include "engine/data/type_table.h"
#include "services/game.h"

namespace Mossgrove {

/// Lets data name the components and assets of everything around the rounds.
void RegisterProgressionTypes(TypeTable& types);

}  // namespace Mossgrove
