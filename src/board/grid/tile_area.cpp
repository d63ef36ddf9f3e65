/*
 * Finds the blocks whose cells lie within a box, and remembers the last cell touched. The
 * overloads differ in where the box is centred and in how they report an empty result; all of them
 * end in Query, which walks the board's cells and checks the layer of each block.
 */
#include "board/grid/tile_area.h"

#include <algorithm>

#include "board/grid/grid_generator.h"
#include "services/input/input_manager.h"

namespace Mossgrove {
namespace {

Ref<GridGenerator> FindGrid() { return Scenes().FindWithTag<GridGenerator>("GridGenerator"); }

std::optional<TileBlocks> UnlessEmpty(TileBlocks blocks) {
    if (blocks.empty()) return std::nullopt;
    return blocks;
}

}  // namespace

// Looked up once and kept, so the board must exist with its tag before this component is created.
void TileArea::OnCreate() { gridGenerator = FindGrid(); }

Vec2 TileArea::FullArea() const { return gridGenerator->GridWorldSize(); }

void TileArea::SetArea(int width, int height) {
    x = width;
    y = height;
    areaSize = Vec2(width, height);
}

TileBlocks TileArea::GetTileBlocksInArea(Vec2 size) {
    const auto ridden = Object().GetInParents<TileBlock>();
    // While riding a block that has a spaceToFill, the box is centred on that cell's resting
    // place, so a block in motion does not shift the result.
    return Query(ridden && ridden->spaceToFill ? ridden->spaceToFill->Pos() : Object().Position(), size);
}

std::optional<TileBlocks> TileArea::GetTileBlocksInArea(int width, int height) {
    SetArea(width, height);
    return UnlessEmpty(GetTileBlocksInArea(areaSize));
}

std::optional<TileBlocks> TileArea::GetTileBlocksInArea(int width, int height, Vec2 position) {
    return UnlessEmpty(Query(position, Vec2(width, height)));
}

std::optional<TileBlocks> TileArea::GetTileBlocksInArea(Vec2 size, const EmptySpace& space) {
    return UnlessEmpty(Query(space.Pos(), size));
}

std::optional<TileBlocks> TileArea::GetTileBlocksInArea(int width, int height, const EmptySpace& space) {
    return GetTileBlocksInArea(Vec2(width, height), space);
}

TileBlocks TileArea::Query(Vec2 centre, Vec2 size) {
    constexpr float offTheBorder = 0.01f;
    // Each query overwrites the stored size, so GetArea tells the last one asked for.
    areaSize = size;
    // The small shift settles which cells on the border count: a 2 x 2 box round (1, 1) spans 0.01
    // to 2.01 and takes the cells at 1 and 2 on each axis, but not those at 0.
    const Rect box = Rect::Around(centre + offTheBorder, size);
    const LayerMask& layers = ContactFilter2D.layers;

    TileBlocks blocks;
    // The map's order makes the result run row by row from the bottom left. A filter without
    // layers lets every block through.
    for (const auto& [position, space] : gridGenerator->getAllEmptySpaces()) {
        const Ref<TileBlock>& block = space->OccupiedSpace;
        if (block && box.Contains(position) &&
            (layers.empty() || std::ranges::count(layers, block->Object().layer) > 0))
            blocks.push_back(block);
    }
    return blocks;
}

void EmptySpaceSelection::OnEnable() {
    InputManager::Instance()->OnPrimaryTouch.Subscribe(WhileEnabled(),
                                                       [this](Vec2 position) { Select(position); });
}

void EmptySpaceSelection::Select(Vec2 position) {
    // A touch that hits no cell keeps the former selection.
    if (const auto touched = FindGrid()->GetSpaceUnder(position)) selectedSpace = touched;
}

}  // namespace Mossgrove
