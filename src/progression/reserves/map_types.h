#pragma once

#include "engine/data/type_table.h"
#include "services/game.h"

namespace Mossgrove {

/// Lets data name the reserves, their map with its camera, the collection and the achievements.
void RegisterMapTypes(TypeTable& types);

}  // namespace Mossgrove
