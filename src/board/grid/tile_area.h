#pragma once

#include <optional>

#include "board/blocks/tile_block.h"

namespace Mossgrove {

class GridGenerator;

/// Tells which blocks stand on the cells of a box, by the grid and not by where they are drawn. A box of n x
/// m always covers n x m cells: where its border runs through cells, those above and to the right count.
class TileArea : public Component {
public:
    Vec2 areaSize{0};
    int x = 0, y = 0;
    ContactFilter ContactFilter2D;
    DATA_FIELDS(TileArea, (Component), areaSize, x, y, ContactFilter2D)

    Vec2 GetArea() const { return areaSize; }
    /// The size of the board.
    Vec2 FullArea() const;
    void SetArea(int width, int height);
    void SetArea(IVec2 size) { areaSize = size; }
    void SetFilter2D(const ContactFilter& filter) { ContactFilter2D = filter; }

    /// Round this object, or round the cell of the block that it rides.
    TileBlocks GetTileBlocksInArea(Vec2 size);
    TileBlocks GetTileBlocksInArea(IVec2 size) { return GetTileBlocksInArea(Vec2(size)); }
    TileBlocks GetAllTileBlocksInArea() { return GetTileBlocksInArea(FullArea()); }

    /// These answer nothing in place of an empty list.
    std::optional<TileBlocks> GetTileBlocksInArea(int width, int height);
    std::optional<TileBlocks> GetTileBlocksInArea(int width, int height, Vec2 position);
    std::optional<TileBlocks> GetTileBlocksInArea(Vec2 size, const EmptySpace& space);
    std::optional<TileBlocks> GetTileBlocksInArea(int width, int height, const EmptySpace& space);

protected:
    void OnCreate() override;

private:
    TileBlocks Query(Vec2 centre, Vec2 size);

    Ref<GridGenerator> gridGenerator;
};

class ISelection {
public:
    virtual ~ISelection() = default;
    virtual void Select(Vec2 position) = 0;
};

/// Remembers the cell that was touched last.
class EmptySpaceSelection : public Component, public ISelection {
public:
    DATA_FIELDS(EmptySpaceSelection, (Component))

    Ref<EmptySpace> selectedSpace;

    void Select(Vec2 position) override;

protected:
    void OnEnable() override;
};

}  // namespace Mossgrove
