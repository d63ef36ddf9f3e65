#pragma once

#include <map>

#include "board/grid/custom_grid_expansion.h"
#include "board/interfaces.h"

namespace Mossgrove {

/// Row by row from the bottom left.
struct PositionOrder {
    bool operator()(Vec2 a, Vec2 b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};
using SpacesByPosition = std::map<Vec2, Ref<EmptySpace>, PositionOrder>;

/// The board, on the object tagged "GridGenerator": its cells, one world unit each from (0, 0) at the bottom
/// left, its frame, the points from which hazards arrive, and the camera's fit.
///
/// Every cell within `_width` x `_height` exists once the board is generated. Those of a row or column that
/// is still growing lie outside, and are in play already.
class GridGenerator : public Component, public IBooster {
public:
    int _width = 4, _height = 4;
    float spawnDuration = 0.4f;
    Ref<VirtualCamera> mainCamera;
    Ref<Template> _board;  ///< the frame: an object with a SpriteRenderer
    Ref<EmptySpaceData> defaultBoardType;
    std::vector<CustomGridExpansion> gridExpansions;
    float offset = 1;  ///< scales the two diagonal points
    Event<> OnCamPosRecalculated, OnCamOrthoRecalculated;
    Event<Ref<EmptySpaceData>> OnRowUpd, OnColumnUpd;
    DATA_FIELDS(GridGenerator, (Component), _width, _height, spawnDuration, mainCamera, _board,
                defaultBoardType, gridExpansions, offset, OnCamPosRecalculated, OnCamOrthoRecalculated,
                OnRowUpd, OnColumnUpd)

    /// Raised when one of the level's planned expansions has fired.
    static inline Event<> OnExpansion;
    static inline PerLaunch<Vec2> center{Vec2{0}};
    /// The frame; its `size` is that of the board.
    static inline Ref<SpriteRenderer> board;

    /// Top then left; bottom then right; the two diagonal ones. Growth appends to the first two.
    std::vector<Ref<SceneObject>> spawnPoints, inversedSpawnPoints, diagonalPoints;
    /// Every cell, in the order of their making.
    std::vector<Ref<EmptySpace>> emptySpaces;

    static Vec2 Center() { return center; }
    static constexpr int heightCeil() { return (Screen::width + Screen::height) / Screen::width; }
    static constexpr int widthCeil() { return (Screen::width + Screen::height) / Screen::height; }
    Vec2 GridWorldSize() const { return GridWorldSizeInt(); }
    IVec2 GridWorldSizeInt() const { return {_width, _height}; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    void SetWidth(int width) { _width = width; }
    void SetHeight(int height) { _height = height; }
    bool HasGeneratedGrid() const { return hasGeneratedGrid; }
    bool IsGrowing() const { return linesGrowing != IVec2{0}; }
    Ref<Template> GetBoard() const { return _board; }
    /// The given look, or else the board's own.
    Ref<EmptySpaceData> GetEmptySpaceData(const Ref<EmptySpaceData>& look = {}) const {
        return look ? look : defaultBoardType;
    }
    void SetEmptySpaceDataList(const Ref<EmptySpaceData>& look) { defaultBoardType = look; }

    const SpacesByPosition& getAllEmptySpaces() const { return emptySpaceDictionary; }
    const std::vector<Ref<EmptySpace>>& getEmptySpaces() const { return emptySpaces; }
    const std::vector<Ref<SceneObject>>& getSpawnPoints() const { return spawnPoints; }
    const std::vector<Ref<SceneObject>>& getInvPoints() const { return inversedSpawnPoints; }
    const std::vector<Ref<SceneObject>>& getDiagPoints() const { return diagonalPoints; }

    /// The cell that rests exactly there; empty is a wall.
    Ref<EmptySpace> GetSpaceAtPos(Vec2 position) const;
    /// The cell that covers a point of the world, such as a touch.
    Ref<EmptySpace> GetSpaceUnder(Vec2 point) const;
    /// The edge cell at that position, or else the cell at (0, 0).
    Ref<EmptySpace> GetSpaceAtEdge(Vec2 position) const;
    SpacesByPosition GetBoardEdges() const;
    SpacesByPosition GetBoardDiagonal() const;
    std::vector<Vec2> GetBoardEdgePositions() const;
    std::vector<Vec2> GetSpacePositions() const;

    /// Drops in the first board, each cell over `duration`.
    void GenerateGrid(int width, int height, float duration);
    void GenerateDefaultGrid() { GenerateGrid(_width, _height, spawnDuration); }
    void GenerateCustomGrid(int width, int height, float duration = 0) {
        GenerateGrid(width, height, duration);
    }
    void GenerateSquaredGrid(int side) { GenerateGrid(side, side, 0.1f); }
    /// Returns the cells to their pool and destroys the frame.
    void DeleteGrid();

    /// Takes a copy of a level's plan, with nothing fired yet.
    void SetGridExpansions(std::vector<CustomGridExpansion> expansions);
    /// Makes the expansion's Expand grow this board.
    void SetupGridExpansion(CustomGridExpansion& expansion);
    /// Tries the expansion whose turn it is; called after every move.
    void GenerateGridExpansions(int round, int trees, int animalsSaved,
                                const std::function<bool()>& goalReached);
    /// Fires the expansion whose turn it is when `wanted` says so, whatever its conditions.
    void GenerateGridExpansions(const std::function<bool()>& wanted);

    /// Rows grow on top and columns on the right, a cell every `delay` seconds. AddRow and AddColumn start
    /// all their lines at once, AddRows and AddColumns a quarter of the delay apart.
    void AddRow(int add, int offsetY, float delay, const Ref<EmptySpaceData>& look);
    void AddRow(int add, float delay = 0) { AddRow(add, 0, delay, {}); }
    void AddRow(float duration) { AddRow(1, duration); }
    void AddColumn(int add, int offSetX, float delay, const Ref<EmptySpaceData>& look);
    void AddColumn(int add, float delay = 0) { AddColumn(add, 0, delay, {}); }
    void AddColumn(float duration) { AddColumn(1, duration); }
    void AddRows(int count, int lift, float delay, const Ref<EmptySpaceData>& look);
    void AddRows(int count, float delay) { AddRows(count, 0, delay, {}); }
    void AddColumns(int count, int lift, float delay, const Ref<EmptySpaceData>& look);
    void AddColumns(int count, float delay, const Ref<EmptySpaceData>& look) {
        AddColumns(count, 0, delay, look);
    }
    void UpdateFullGrid(int add, int lift, float duration, const Ref<EmptySpaceData>& look);

    void OnUsed(TileBlock& /*block*/) override {}
    void OnUsed() override {}

protected:
    void OnCreate() override;

private:
    /// The coordinate that a new line adds to.
    enum Axis { Columns = 0, Rows = 1 };
    /// The points at the two ends of a column or a row.
    struct Lane {
        Ref<SceneObject> entry, exit;
    };

    EmptySpace& SpawnEmptySpace(Vec2 position, const Ref<EmptySpaceData>& look);
    static Sequence DropIn(EmptySpace& space, float fromAbove, float duration);
    void RecalculateBoard();
    void FitCamera();

    void GenerateSpawnPoints();
    Ref<SceneObject> MakePoint(std::string name, Vec2 position);
    void AddColumnLane(float distance);
    void AddRowLane();
    void ExtendSpawnPoints(Axis axis);

    CustomGridExpansion& ExpansionInTurn();
    Routine GrowLines(Axis axis, int count, int lift, float delay, Ref<EmptySpaceData> look);
    Routine GrowLine(Axis axis, int lift, float delay, Ref<EmptySpaceData> look);

    SpacesByPosition emptySpaceDictionary;
    Ref<SceneObject> emptySpaceParent, pointParent;
    std::vector<Lane> columnLanes, rowLanes;
    bool hasGeneratedGrid = false;
    IVec2 linesGrowing{0};
    size_t index = 0;      ///< whose turn it is among the expansions
    float cameraSize = 0;  ///< what the camera has, or is on its way to
    Tween cameraMove, cameraZoom;
};

}  // namespace Mossgrove
