#include "progression/types.h"

#include "progression/reserves/map_types.h"

namespace Mossgrove {

void RegisterProgressionTypes(TypeTable& types) { RegisterMapTypes(types); }

}  // namespace Mossgrove
