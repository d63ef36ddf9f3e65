#pragma once

#include <functional>
#include <string>

namespace Engine {

/// Hands an address to xdg-open, with no shell in between, and does not wait. When it cannot be run or gives
/// up, `onFailure` hears why, perhaps on another thread. Nothing here writes the address anywhere.
void OpenInBrowser(const std::string& url, const std::function<void(const std::string&)>& onFailure);

}  // namespace Engine
