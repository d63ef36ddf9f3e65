#pragma once

#include "services/grids/gallery_grid.h"

namespace Mossgrove {

class HealingMap;
using HealingGrid = GalleryGrid<HealingMap>;

/// One cell of a healing map. Its value is 0 until it is first changed, and from 1 to 100 after that.
class HealingMap {
public:
    static constexpr int MAX_VAL = 100, MIN_VAL = 1;

    HealingMap(HealingGrid& grid, int x, int y) : grid(&grid), x(x), y(y) {}
    HealingMap(int x, int y) : x(x), y(y) {}

    static std::unique_ptr<HealingGrid> MakeGrid(int width, int height, float cellSize);
    /// The property of Mpb() that goes from 0 to 1 with the value.
    static int T() { return PropertyBlock::PropertyToId("_T"); }

    const PropertyBlock& Mpb() const { return mpb; }
    float GetValueNormalized() const { return static_cast<float>(value) / MAX_VAL; }

    void AddValue(int amount);
    /// To the cells less than `range` steps away: twice to those in line with this one, four times to this.
    void AddValues(int amount, int range) { AddValues(amount, range, range); }
    /// The same, but beyond `fullRange` the amount fades with each step.
    void AddValues(int amount, int fullRange, int totalRange);

private:
    int value = 0;
    PropertyBlock mpb;
    HealingGrid* grid = nullptr;
    int x, y;
};

/// Draws a healing map with its object's MeshRenderer, and heals it round each touch.
class HealingMapDisplay : public Component {
public:
    int width = 2, height = 2;
    float cellSize = 2;
    float UVOffset = 0.0625f;  ///< how much of the texture one cell shows
    DATA_FIELDS(HealingMapDisplay, (Component), width, height, cellSize, UVOffset)

    void CheckPos();
    void OnGridValChanged() { updateMesh = true; }
    void UpdateHealingMapVisual();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    std::unique_ptr<HealingGrid> healingGrid;
    bool updateMesh = false;
};

/// Builds a large healing map once, and keeps nothing of it.
class HealingMapGen : public Component {
public:
    DATA_FIELDS(HealingMapGen, (Component))

protected:
    void OnFirstFrame() override { HealingMap::MakeGrid(30, 30, 10); }
};

}  // namespace Mossgrove
