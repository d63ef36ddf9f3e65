/*
 * Builds the first board, answers which cell is where, and fits the frame and the camera to the
 * board's size. OnCreate makes the frame, the spawn points and the camera's first move; the cells
 * come only with GenerateGrid, which drops them in diagonal by diagonal. Cells are kept both in a
 * list and in a map by position, which SpawnEmptySpace fills together and DeleteGrid clears
 * together. The lookups read the map, where a cell counts from the moment it is spawned.
 */
#include "board/grid/grid_generator.h"

#include "board/levels/preload_level_handler.h"
#include "services/pools/pooling.h"
#include "services/utils/utils.h"

namespace Mossgrove {
namespace {

// Walks the board's current size and not the map, so cells of a line that is still growing are
// left out. A position that has no cell yet gets an entry with an empty Ref.
template <class Wanted>
SpacesByPosition SpacesWhere(const GridGenerator& grid, Wanted wanted) {
    SpacesByPosition spaces;
    for (int y = 0; y < grid._height; ++y)
        for (int x = 0; x < grid._width; ++x)
            if (wanted(x, y)) spaces.emplace(Vec2(x, y), grid.GetSpaceAtPos(Vec2(x, y)));
    return spaces;
}

std::vector<Vec2> PositionsOf(const SpacesByPosition& spaces) {
    std::vector<Vec2> positions;
    for (const auto& [position, space] : spaces) positions.push_back(position);
    return positions;
}

/// The camera zooms to these shapes, and holds still between them so that not every growth moves the view.
bool IsRefitShape(int w, int h) { return w == h || w == h + 1 || h == w + 2 || h == 2 * w || w == 2 * h; }

/// Whether a board shows whole, with its frame, between the goal bar and the dock.
bool FitsInView(Vec2 boardSize, float cameraSize) {
    // Both sides compare half sizes. At camera size 5 the free half height is 3.1: a board 5 high
    // needs 2.7 and fits, one 6 high needs 3.2 and does not.
    constexpr float frameMargin = 0.2f, freeShareOfHeight = 0.62f;
    const Vec2 needed = boardSize * 0.5f + frameMargin;
    return needed.x <= cameraSize * Camera::Aspect() && needed.y <= cameraSize * freeShareOfHeight;
}

}  // namespace

void GridGenerator::OnCreate() {
    // Without a carrier the board's own list goes in by value, so the copy can be moved back into
    // the same field with each expansion bound to this board.
    if (const auto carrier = PreloadLevelHandler::Carrying())
        carrier->SetGridGenerator(*this);
    else
        SetGridExpansions(gridExpansions);

    emptySpaceParent = Scenes().CreateObject("[Espacos Vazios]");
    emptySpaceParent->tag = "EmptySpaceParent";
    board = _board->Instantiate().Get<SpriteRenderer>();
    cameraSize = mainCamera->orthographicSize;
    // The order matters: the points read the frame's size before RecalculateBoard overwrites it,
    // and FitCamera moves to the center that RecalculateBoard sets.
    GenerateSpawnPoints();
    RecalculateBoard();
    FitCamera();
}

Ref<EmptySpace> GridGenerator::GetSpaceAtPos(Vec2 position) const {
    const auto found = emptySpaceDictionary.find(position);
    return found == emptySpaceDictionary.end() ? nullptr : found->second;
}

Ref<EmptySpace> GridGenerator::GetSpaceUnder(Vec2 point) const {
    // Cells are centred on whole coordinates, so this rounds to the nearest one, halves upwards:
    // (1.5, 0.4) gives the cell at (2, 0).
    return GetSpaceAtPos(glm::floor(point + 0.5f));
}

Ref<EmptySpace> GridGenerator::GetSpaceAtEdge(Vec2 position) const {
    // An inner position falls back to (0, 0) too, not just one off the board.
    return GetSpaceAtPos(GetBoardEdges().contains(position) ? position : Vec2{0});
}

SpacesByPosition GridGenerator::GetBoardEdges() const {
    return SpacesWhere(
        *this, [this](int x, int y) { return x == 0 || y == 0 || x == _width - 1 || y == _height - 1; });
}

// Takes the cells where x equals y, so on a board 4 wide and 6 high it ends at (3, 3).
SpacesByPosition GridGenerator::GetBoardDiagonal() const { return SpacesWhere(*this, std::equal_to()); }

std::vector<Vec2> GridGenerator::GetBoardEdgePositions() const { return PositionsOf(GetBoardEdges()); }

// Unlike the edge positions, these include the cells of lines that are still growing.
std::vector<Vec2> GridGenerator::GetSpacePositions() const { return PositionsOf(emptySpaceDictionary); }

void GridGenerator::GenerateGrid(int width, int height, float duration) {
    const Sequence drop(this);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells that exist already stay as they are, so a second call only fills gaps.
            if (GetSpaceAtPos(Vec2(x, y))) continue;
            EmptySpace& space = SpawnEmptySpace(Vec2(x, y), {});
            // Each step away from (0, 0) starts half a duration later: at 0.4 seconds, cell (2, 1)
            // starts at 0.6 and lands at 1.0.
            drop.Insert(static_cast<float>(x + y) * duration * 0.5f, DropIn(space, 2, duration));
        }
    }
    drop.OnComplete(this, [this] {
        hasGeneratedGrid = true;
        RecalculateBoard();
    });
}

void GridGenerator::DeleteGrid() {
    for (const auto& space : emptySpaces) Pooling::Instance()->Unspawn("EmptySpaces", space->Object());
    emptySpaces.clear();
    emptySpaceDictionary.clear();
    board = Utils::SafeDestroyHolder(board);
}

// The position must be free: the map would keep its old cell while the list gained a second one.
EmptySpace& GridGenerator::SpawnEmptySpace(Vec2 position, const Ref<EmptySpaceData>& look) {
    EmptySpace& space =
        *Pooling::Instance()->Spawn("EmptySpaces", position, 0, emptySpaceParent).Get<EmptySpace>();
    space.Place(position);
    space.SetEmptySpaceData(GetEmptySpaceData(look));
    emptySpaces.emplace_back(space);
    emptySpaceDictionary.emplace(position, space);
    return space;
}

Sequence GridGenerator::DropIn(EmptySpace& space, float fromAbove, float duration) {
    space.Object().SetLocalPosition(space.Pos() + Directions::up * fromAbove);
    return Sequence(space)
        .Insert(0, Tweens::LocalMove(space.Object(), space.Pos(), duration))
        .Insert(0, space.Fade(duration));
}

void GridGenerator::RecalculateBoard() {
    // The first cell is centred on 0, hence the half taken off: a 4 x 4 board has its center at
    // (1.5, 1.5).
    center = GridWorldSize() * 0.5f - 0.5f;
    if (!board) return;
    board->size = GridWorldSize();
    board->Object().SetPosition(center);
}

void GridGenerator::FitCamera() {
    // Growths can follow each other faster than the camera moves, so the former move is stopped
    // before it can pull against this one.
    cameraMove.Kill();
    cameraMove = Tweens::Move(mainCamera->Object(), center, spawnDuration).SetEase(Ease::Linear);
    cameraMove.OnComplete(this, [this] { OnCamPosRecalculated.Raise(); });

    // The move above happens at every call, the zoom only here. A board of 4 x 5 keeps its zoom
    // while it fits; 5 x 4 and 4 x 6 are refit shapes and zoom at once.
    if (!IsRefitShape(_width, _height) && FitsInView(GridWorldSize(), cameraSize)) return;
    // Stored before the zoom has run, so that a growth in the meantime is judged by where the
    // camera is heading. The zoom itself starts from the size on screen, so an interrupted one
    // goes on without a jump.
    cameraSize = glm::length(GridWorldSize()) + Utils::ScreenAspectRatio();
    cameraZoom.Kill();
    cameraZoom = Tweens::Value(mainCamera, mainCamera->orthographicSize, cameraSize, spawnDuration);
    cameraZoom.SetEase(Ease::Linear).OnComplete(this, [this] { OnCamOrthoRecalculated.Raise(); });
}

}  // namespace Mossgrove
