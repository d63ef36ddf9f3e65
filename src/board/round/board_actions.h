#pragma once

#include "board/blocks/tile_block.h"
#include "services/systems/action_system.h"

namespace Mossgrove {

/// A merge, as the undo recorder keeps it.
class MergeAction : public ActionBase {
public:
    MergeAction(const Ref<TileBlock>& block, TileBlocks blocks)
        : ActionBase(block), tileBlocks(std::move(blocks)) {}

    TileBlocks tileBlocks;

    void Execute() override {}
    void Undo() override {
        for (const auto& block : tileBlocks) block->GoBack();
    }
};

/// A slide, as the undo recorder keeps it. There is nothing to do or to undo.
class ShiftAction : public ActionBase {
public:
    ShiftAction(const Ref<TileBlock>& block, Vec2 direction) : ActionBase(block), direction(direction) {}

    Vec2 direction;

    void Execute() override {}
    void Undo() override {}
};

}  // namespace Mossgrove
