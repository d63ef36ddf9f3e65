#pragma once

#include "stress.h"

namespace Stress {

/// A valid input after a few random changes. Where it is JSON, most changes leave it so, to get past the
/// parser to the code that trusts its result.
std::string Mutate(std::string text, Dice& dice);

/// The start of any bytes, fit for a report.
std::string Printable(std::string_view bytes);

}  // namespace Stress
