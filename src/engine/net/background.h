#pragma once

#include <functional>

namespace Engine {

/// Runs work that has to wait (for a name server, a handshake, a keyring) on a thread of its own, which
/// nobody joins: the work must own all that it touches. An exiting program gives it a moment to finish.
void RunInBackground(std::function<void()> work);

}  // namespace Engine
