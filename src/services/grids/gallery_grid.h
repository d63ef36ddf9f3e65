#pragma once

#include "services/game.h"

namespace Mossgrove {

/// A rectangle of cells laid out in the world, for the healing map and the reserves. It owns plain cell
/// objects, and only refers to components. It cannot move, so cells may keep a reference to it.
template <class T>
class GalleryGrid {
public:
    using Cell = std::conditional_t<std::derived_from<T, Component>, Ref<T>, std::unique_ptr<T>>;

    /// The x and y of the cell that changed.
    struct OnGridValueChangedArgs {
        int width = 0, height = 0;
    };
    Event<GalleryGrid, OnGridValueChangedArgs> OnGridValueChanged;

    GalleryGrid(int width, int height, float cellSize, Vec2 originPos,
                const std::function<Cell(GalleryGrid&, int x, int y)>& createGridObj)
        : width(width),
          height(height),
          cellSize(cellSize),
          originPos(originPos),
          gridArray(static_cast<size_t>(width * height)) {
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) gridArray[Index(x, y)] = createGridObj(*this, x, y);
    }

    /// Leaves every cell empty, and has `createSlot` (Utils::CreateEmptyGallery) put a slot under `parent` at
    /// each.
    GalleryGrid(int width, int height, float cellSize, Vec2 originPos, SceneObject& parent,
                const std::function<void(Vec2 position, SceneObject& parent)>& createSlot)
        : GalleryGrid(width, height, cellSize, originPos, [&](GalleryGrid& grid, int x, int y) {
              createSlot(grid.GetWorldPos(x, y), parent);
              return Cell{};
          }) {}

    GalleryGrid(const GalleryGrid&) = delete;
    GalleryGrid& operator=(const GalleryGrid&) = delete;
    ~GalleryGrid() = default;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    float GetCellSize() const { return cellSize; }

    /// The cell's lower left corner.
    Vec2 GetWorldPos(int x, int y) const { return Vec2(x, y) * cellSize + originPos; }
    IVec2 GetXY(Vec2 pos) const { return IVec2(glm::floor((pos - originPos) / cellSize)); }

    /// Does nothing outside the grid.
    void SetCellObj(int x, int y, Cell val) {
        if (!Contains(x, y)) return;
        gridArray[Index(x, y)] = std::move(val);
        TriggerGridValueChanged(x, y);
    }
    void SetCellObj(Vec2 pos, Cell val) { SetCellObj(GetXY(pos).x, GetXY(pos).y, std::move(val)); }

    /// Null outside the grid.
    T* GetCellObj(int x, int y) const {
        return Contains(x, y) && gridArray[Index(x, y)] ? &*gridArray[Index(x, y)] : nullptr;
    }
    T* GetCellObj(Vec2 worldPos) const { return GetCellObj(GetXY(worldPos).x, GetXY(worldPos).y); }

    /// The columns of the square of cells whose lower left one is at `worldPos`.
    std::vector<std::vector<T*>> GetCellObjects(Vec2 worldPos, int range) const {
        const IVec2 corner = GetXY(worldPos);
        std::vector<std::vector<T*>> columns;
        for (int i = 0; i < range; ++i) {
            auto& column = columns.emplace_back();
            for (int j = 0; j < range; ++j) column.push_back(GetCellObj(corner.x + i, corner.y + j));
        }
        return columns;
    }

    void TriggerGridValueChanged(int x, int y) const { OnGridValueChanged.Raise(*this, {x, y}); }

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * height + y; }

    int width, height;
    float cellSize;
    Vec2 originPos;
    std::vector<Cell> gridArray;
};

}  // namespace Mossgrove
