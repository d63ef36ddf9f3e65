#pragma once

#include <string>
#include <vector>

namespace Testing {

/// Whether the board has started, and no slide or growth is under way. Hops and falling cells do not count.
bool BoardIsAtRest();

/// What is always true of a board at rest: one sentence for each thing that is not.
std::vector<std::string> BrokenBoardRules();

}  // namespace Testing
