/*
 * Declares the function that adds the hazard types to a table.
 */
#pragma once

#include "services/game.h"

namespace Engine {
class TypeTable;
}

namespace Mossgrove {

void RegisterHazardsTypes(TypeTable& types);

}  // namespace Mossgrove
