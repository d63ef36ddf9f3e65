/*
 * Keeps a grid of healing values and draws it as one textured mesh. A touch finds the cell under
 * it, AddValues spreads an amount over a diamond of cells round that one, and AddValue clamps each
 * value and tells the grid. The display listens to the grid, marks its mesh as stale and rebuilds
 * it in the late update.
 */
#include "boosters/effects/healing_map.h"

#include "services/grids/mesh_utils.h"
#include "services/input/input_manager.h"

namespace Mossgrove {

std::unique_ptr<HealingGrid> HealingMap::MakeGrid(int width, int height, float cellSize) {
    return std::make_unique<HealingGrid>(
        width, height, cellSize, Vec2{0},
        [](HealingGrid& grid, int x, int y) { return std::make_unique<HealingMap>(grid, x, y); });
}

void HealingMap::AddValue(int amount) {
    value = std::clamp(value + amount, MIN_VAL, MAX_VAL);
    // Runs from 0 at MIN_VAL to 1 at MAX_VAL, so 40 gives 39 / 99, about 0.39. GetValueNormalized
    // divides by MAX_VAL instead and gives 0.4.
    mpb.SetFloat(T(), static_cast<float>(value - MIN_VAL) / (MAX_VAL - MIN_VAL));
    Log::Info("{}", mpb.ToString());
    if (grid) grid->TriggerGridValueChanged(x, y);
}

void HealingMap::AddValues(int amount, int fullRange, int totalRange) {
    if (!grid) return;
    const int fadingSteps = totalRange - fullRange;
    // A touch passes 100, 5 and 20, so the step is 100 / 15 rounded to 7: cells up to 5 steps away
    // get 100, one 6 away gets 93 and the farthest, 19 away, gets 2. With equal ranges nothing
    // fades, and the test avoids a division by zero.
    const int step =
        fadingSteps > 0 ? static_cast<int>(std::lrint(static_cast<double>(amount) / fadingSteps)) : 0;
    for (int i = 0; i < totalRange; ++i) {
        for (int j = 0; i + j < totalRange; ++j) {
            const int share = amount - std::max(i + j - fullRange, 0) * step;
            for (const IVec2 away : {IVec2{i, j}, IVec2{-i, j}, IVec2{-i, -j}, IVec2{i, -j}})
                if (HealingMap* cell = grid->GetCellObj(x + away.x, y + away.y)) cell->AddValue(share);
        }
    }
}

void HealingMapDisplay::OnEnable() {
    InputManager::Instance()->OnStartTouch.Subscribe(WhileEnabled(), [this](Vec2, float) { CheckPos(); });
}

void HealingMapDisplay::OnFirstFrame() {
    healingGrid = HealingMap::MakeGrid(width, height, cellSize);
    healingGrid->OnGridValueChanged.Subscribe(this, [this](const auto&...) { OnGridValChanged(); });
    UpdateHealingMapVisual();
}

void HealingMapDisplay::CheckPos() {
    constexpr int fullRange = 5, totalRange = 20;
    // Touches are heard from OnEnable on, but the grid is made in the first frame.
    if (!healingGrid) return;
    if (HealingMap* cell = healingGrid->GetCellObj(InputManager::Instance()->PrimaryPosition()))
        cell->AddValues(HealingMap::MAX_VAL, fullRange, totalRange);
}

void HealingMapDisplay::OnLateUpdate() {
    // One touch changes many cells, and the flag turns all those events into a single rebuild per
    // frame.
    if (std::exchange(updateMesh, false)) UpdateHealingMapVisual();
}

void HealingMapDisplay::UpdateHealingMapVisual() {
    Mesh mesh = MeshUtils::CreateEmptyMeshArray(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const float n = healingGrid->GetCellObj(x, y)->GetValueNormalized();
            // Cells are numbered column by column; with a height of 2, cell (1, 0) is quad 2. The
            // value picks where in the texture the quad takes its patch.
            MeshUtils::AddToMeshArray(mesh, x * height + y, healingGrid->GetWorldPos(x, y) + cellSize / 2, 0,
                                      Vec2{cellSize}, {n + UVOffset, n}, {n, n + UVOffset});
        }
    }
    Object().Get<MeshRenderer>()->mesh = std::move(mesh);
}

}  // namespace Mossgrove
