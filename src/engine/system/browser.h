#pragma once

#include <string>

namespace Engine {

/// Hands an address to xdg-open, with no shell in between, and does not wait. A failure is logged.
void OpenInBrowser(const std::string& url);

}  // namespace Engine
