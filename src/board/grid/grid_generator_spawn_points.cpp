/*
 * Makes the points around the board from which hazards arrive, and adds to them as it grows. Each
 * column has a lane with a point above and one below, each row a lane with one to the left and one
 * to the right. Lanes and public lists refer to the same objects, so moving a lane's point shows
 * in both. GenerateSpawnPoints must run first, as it makes the parent of all points.
 */
#include "board/grid/grid_generator.h"

namespace Mossgrove {
namespace {

constexpr float leftSide = -6;
/// Points this far above or below the board's origin are well out of view.
constexpr float outOfView = GridGenerator::heightCeil() + 7;

// Moves out by 1.5 for each column: 8 for a width of 4, 9.5 for a width of 5.
float RightSide(int width) { return static_cast<float>(width) * 1.5f + 2; }

std::string PointName(int first, int second) { return fmt::format("SpawnPoint ({},{})", first, second); }

}  // namespace

void GridGenerator::GenerateSpawnPoints() {
    pointParent = Scenes().CreateObject("[Spawn Points]");
    // The frame still has the size of its template here.
    const float distance = outOfView + std::trunc(board->size.y);
    while (std::ssize(columnLanes) < _width) AddColumnLane(distance);
    while (std::ssize(rowLanes) < _height) AddRowLane();

    // With an offset of 1, a 4 x 4 board gets its diagonal points at (1.5, 1.5) and (-0.75, 1.5).
    // Growth does not move them.
    const Vec2 corner = offset * (GridWorldSize() * 0.5f - 0.5f);
    diagonalPoints = {
        MakePoint(fmt::format("SpawnPoint ({} , {})", _width, _height), corner),
        MakePoint(fmt::format("SpawnPoint ({} , {})", -_width, _height), corner * Vec2{-0.5f, 1})};
}

Ref<SceneObject> GridGenerator::MakePoint(std::string name, Vec2 position) {
    SceneObject& point = Scenes().CreateObject(std::move(name), pointParent);
    point.SetPosition(position);
    return point;
}

void GridGenerator::AddColumnLane(float distance) {
    // The count so far is the new lane's coordinate, so lanes must be added in order, one for each
    // column.
    const int x = static_cast<int>(columnLanes.size());
    spawnPoints.push_back(MakePoint(PointName(0, x), Vec2(x, distance)));
    inversedSpawnPoints.push_back(MakePoint(PointName(0, -x), Vec2(x, -distance)));
    columnLanes.push_back({spawnPoints.back(), inversedSpawnPoints.back()});
}

void GridGenerator::AddRowLane() {
    const int y = static_cast<int>(rowLanes.size());
    spawnPoints.push_back(MakePoint(PointName(y, 0), Vec2(leftSide, y)));
    inversedSpawnPoints.push_back(MakePoint(PointName(-y, 0), Vec2(RightSide(_width), y)));
    rowLanes.push_back({spawnPoints.back(), inversedSpawnPoints.back()});
}

void GridGenerator::ExtendSpawnPoints(Axis axis) {
    if (axis == Columns) {
        // Growth uses a fixed distance in place of the frame's size, so the older lanes are moved
        // to stay level with the new one.
        constexpr float distance = outOfView + heightCeil();
        for (const Lane& lane : columnLanes) {
            lane.entry->anchoredPosition.y = distance;
            lane.exit->anchoredPosition.y = -distance;
        }
        AddColumnLane(distance);
        // The name holds the distance and not the column, so the lower points of all added columns
        // share one name.
        columnLanes.back().exit->name = PointName(0, -static_cast<int>(outOfView));
    } else {
        // Growing a column leaves these points alone, so they catch up with the width here.
        for (const Lane& lane : rowLanes) lane.exit->anchoredPosition.x = RightSide(_width);
        AddRowLane();
        rowLanes.back().exit->name = fmt::format("SpawnPoint {},{}", 1 - _height, 0);
        Log::Info("{}", _width);
    }
}

}  // namespace Mossgrove
