#pragma once

#include "services/systems/system_factory.h"

namespace Mossgrove {

class TileBlock;

/// Something done on the board that can be taken back.
class ActionBase {
public:
    explicit ActionBase(Ref<TileBlock> tileBlock) : tileBlock(std::move(tileBlock)) {}
    virtual ~ActionBase() = default;

    virtual void Execute() = 0;
    virtual void Undo() = 0;

    Ref<TileBlock> tileBlock;
};

/// Carries out board actions and takes them back, newest first.
class ActionSystem : public GameSystem<ActionSystem> {
public:
    void Record(std::unique_ptr<ActionBase> action);
    /// Does nothing when there is nothing to take back.
    void Rewind();

private:
    std::vector<std::unique_ptr<ActionBase>> actionStack;
};

}  // namespace Mossgrove
