#include "progression/types.h"

namespace Mossgrove {

void RegisterProgressionTypes([[maybe_unused]] TypeTable& types) {}

}  // namespace Mossgrove
