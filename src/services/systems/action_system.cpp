/*
 * Keeps board actions on a stack: each is stored before it executes, and leaves the stack before
 * it is undone.
 */
#include "services/systems/action_system.h"

namespace Mossgrove {

void ActionSystem::Record(std::unique_ptr<ActionBase> action) {
    actionStack.emplace_back(std::move(action))->Execute();
}

void ActionSystem::Rewind() {
    if (actionStack.empty()) return;
    const std::unique_ptr<ActionBase> newest = std::move(actionStack.back());
    actionStack.pop_back();
    newest->Undo();
}

}  // namespace Mossgrove
