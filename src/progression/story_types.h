#pragma once

#include "engine/data/type_table.h"
#include "services/game.h"

namespace Mossgrove {

/// The dialog box, the tutorial and the memory game.
void RegisterStoryTypes(TypeTable& types);

}  // namespace Mossgrove
