#pragma once

#include "stress.h"

namespace Stress {

/// Throws unless a patient player gets on from here. In a level that means making a move, since giving it up
/// from the pause panel is no way on. Anywhere else, a finished level included, the buttons on the screen
/// must lead to another scene or back into play.
void RequireWayOn(GameDriver& game);

}  // namespace Stress
