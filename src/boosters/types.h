#pragma once

#include "engine/data/type_table.h"
#include "services/game.h"

namespace Mossgrove {

/// Lets data name the components and assets of the boosters.
void RegisterBoostersTypes(TypeTable& types);

}  // namespace Mossgrove
