/*
 * Grows a board by rows and columns, on request or by the level's planned expansions, which take
 * turns through a shared index. SetupGridExpansion binds each plan to AddRows, AddColumns or
 * UpdateFullGrid, and these, like AddRow and AddColumn, end in GrowLine routines. Many such
 * routines can run at once; they claim their places through linesGrowing and reread the board's
 * size as they go. A finished line enlarges the board, then updates the frame, the camera and the
 * spawn points before it raises its event.
 */
#include <algorithm>

#include "board/grid/grid_generator.h"

namespace Mossgrove {

void GridGenerator::SetGridExpansions(std::vector<CustomGridExpansion> expansions) {
    gridExpansions = std::move(expansions);
    for (CustomGridExpansion& expansion : gridExpansions) {
        expansion.dontExpand = false;
        SetupGridExpansion(expansion);
    }
}

void GridGenerator::SetupGridExpansion(CustomGridExpansion& expansion) {
    // A booster's expansion outlives the board, so it holds a Ref.
    const auto bind = [&](void (GridGenerator::*grow)(int, int, float, const Ref<EmptySpaceData>&)) {
        expansion.SetFunc(
            [self = Ref<GridGenerator>(this), grow](const auto&... how) { (*self.*grow)(how...); });
    };
    switch (expansion.m_GridUpdateTypes) {
        case GridUpdateTypes::ROWS: return bind(&GridGenerator::AddRows);
        case GridUpdateTypes::COLUMNS: return bind(&GridGenerator::AddColumns);
        case GridUpdateTypes::FULL: return bind(&GridGenerator::UpdateFullGrid);
    }
    // Reached only by a value outside the three kinds, since each case returns.
    throw std::out_of_range("a board cannot grow that way");
}

CustomGridExpansion& GridGenerator::ExpansionInTurn() {
    // The index can be past the end by more than one, as a firing moves it two on; it then starts
    // again at 0. The list must not be empty.
    if (index >= gridExpansions.size()) index = 0;
    return gridExpansions[index];
}

void GridGenerator::GenerateGridExpansions(int round, int trees, int animalsSaved,
                                           const std::function<bool()>& goalReached) {
    // This is also true of an empty list, so ExpansionInTurn is not called on one.
    if (std::ranges::all_of(gridExpansions, &CustomGridExpansion::dontExpand)) return;
    CustomGridExpansion& expansion = ExpansionInTurn();
    if (expansion.CheckGridConditions(round, trees, animalsSaved, goalReached)) {
        expansion.dontExpand = true;
        // The next in line waits for another pass, so that two growths do not come move after move.
        ++index;
        OnExpansion.Raise();
    }
    // The turn passes on even when nothing fired. With three expansions and the turn at 0, a miss
    // leads to 1 and a firing to 2.
    ++index;
}

void GridGenerator::GenerateGridExpansions(const std::function<bool()>& wanted) {
    if (gridExpansions.empty()) return;
    CustomGridExpansion& expansion = ExpansionInTurn();
    // A refusal leaves the turn where it is, unlike a miss in the other overload.
    if (!wanted()) return;
    Log::Info("Expanding the board on request");
    expansion.Expand();
    expansion.dontExpand = true;
    ++index;
}

void GridGenerator::AddRow(int add, int offsetY, float delay, const Ref<EmptySpaceData>& look) {
    for (int i = 0; i < add; ++i) StartRoutine(GrowLine(Rows, offsetY, delay, look));
}

void GridGenerator::AddColumn(int add, int offSetX, float delay, const Ref<EmptySpaceData>& look) {
    for (int i = 0; i < add; ++i) StartRoutine(GrowLine(Columns, offSetX, delay, look));
}

void GridGenerator::AddRows(int count, int lift, float delay, const Ref<EmptySpaceData>& look) {
    StartRoutine(GrowLines(Rows, count, lift, delay, look));
}

void GridGenerator::AddColumns(int count, int lift, float delay, const Ref<EmptySpaceData>& look) {
    StartRoutine(GrowLines(Columns, count, lift, delay, look));
}

// The two growths fill their shared corner between them. On a 4 x 4 board that grows by one, the
// row at y = 4 needs x from 0 to 3; if it joins first, the height is 5, and the column at x = 4
// must also fill (4, 4) before it joins.
void GridGenerator::UpdateFullGrid(int add, int lift, float duration, const Ref<EmptySpaceData>& look) {
    AddRows(add, lift, duration, look);
    AddColumns(add, lift, duration, look);
}

// The look is taken by value because the routine runs on after its caller's reference may have
// ended.
Routine GridGenerator::GrowLines(Axis axis, int count, int lift, float delay, Ref<EmptySpaceData> look) {
    for (int i = 0; i < count; ++i) {
        StartRoutine(GrowLine(axis, lift, delay, look));
        co_await Seconds(delay * 0.25f);
    }
}

/// A line takes the next place that no other has taken. It joins the board only when the lines before it
/// have, and when it is as long as the board is by then: so however growths overlap, they end in a full
/// rectangle.
Routine GridGenerator::GrowLine(Axis axis, int lift, float delay, Ref<EmptySpaceData> look) {
    constexpr int fall = 3;
    const Axis along = axis == Rows ? Columns : Rows;
    IVec2 cell{0};
    // Reading and raising the count without a wait between them keeps two lines off the same
    // place: on a board 4 high, the first new row takes y = 4 and the next y = 5.
    cell[axis] = GridWorldSizeInt()[axis] + linesGrowing[axis]++;

    // The size is read anew on each pass, since crossing lines can lengthen this one. A row at y =
    // 5 stays in the loop while the height is 4 and may leave once it is 5.
    while (cell[along] < GridWorldSizeInt()[along] || cell[axis] > GridWorldSizeInt()[axis]) {
        if (cell[along] >= GridWorldSizeInt()[along]) {
            co_await NextFrame();
            continue;
        }
        if (!GetSpaceAtPos(cell))
            DropIn(SpawnEmptySpace(cell, look), static_cast<float>(fall + lift), spawnDuration);
        ++cell[along];
        co_await Seconds(delay);
    }

    // One less growing and one more on the board leave their sum unchanged, so the next line to
    // start still gets the next free place.
    --linesGrowing[axis];
    ++(axis == Rows ? _height : _width);
    RecalculateBoard();
    FitCamera();
    ExtendSpawnPoints(axis);
    (axis == Rows ? OnRowUpd : OnColumnUpd).Raise(look);
}

}  // namespace Mossgrove
