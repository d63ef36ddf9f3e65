#pragma once

#include "engine/data/type_table.h"
#include "services/game.h"

namespace Mossgrove {

/// Lets data name the board's components and assets.
void RegisterBoardTypes(TypeTable& types);

}  // namespace Mossgrove
