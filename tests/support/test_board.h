#pragma once

#include "board/animals/animal_behaviour.h"
#include "board/round/game_manager.h"
#include "support/board_at_rest.h"
#include "support/test_game.h"

namespace Testing {

using namespace Mossgrove;

inline constexpr Vec2 Up = Directions::up, Down = Directions::down, Left = Directions::left,
                      Right = Directions::right;

/// What a test changes about the TestBoard. The texts are YAML.
struct BoardSetup {
    /// Fields of the level, one a line. Unless they say otherwise it has the ladder cleared (0), grassland,
    /// scrub, undergrowth, young-tree, grove, golden-tree (6), all in "test/kinds/", and a goal that is never
    /// reached.
    std::string level;
    /// Fields of the GameManager, with commas between them.
    std::string manager;
    /// More objects for the scene, each starting with "- ". They are created after the grid and before the
    /// GameManager. The scene has a Camera, a Grid, Lights and a canvas called Hud.
    std::string objects;
    ContentFiles::Overlay files;
    std::function<void(TypeTable&)> types;
    uint64_t seed = 1;
    /// Whether moves bring new blocks to a board that was laid out.
    bool spawns = false;
    std::filesystem::path platformFile;
};

/// A level on a small scene with kinds of its own, run up to its first swipe.
///
/// A layout gives the board's size and blocks: rows from the top with "/" between them, "." for a free cell,
/// else a level from -2 to 6, followed by "a" for an animal, "e" for an egg, "f" for a burning mark, "L" for
/// a lock that lasts. With no layout, the level starts as it would for a player.
class TestBoard : public TestGame {
public:
    static constexpr int scene = 20;

    explicit TestBoard(const std::string& layout = "", const BoardSetup& setup = {});

    /// Loads the scene anew, in the same launch or after a Relaunch.
    void Start();
    /// Swipes with a finger, which has just lifted when this returns.
    TestBoard& Flick(Vec2 direction);
    /// Swipes, waits for the board to rest, and checks its rules.
    TestBoard& Swipe(Vec2 direction);
    TestBoard& Settle();
    /// The board as a layout.
    static std::string Row();

    static GameManager& Manager() { return *GameManager::instance; }
    static GridGenerator& Grid() { return *Manager().gridGenerator; }
    static EmptySpace& Cell(int x, int y = 0) { return *Grid().GetSpaceAtPos(Vec2(x, y)); }
    static TileBlock& Block(int x, int y = 0) { return *Cell(x, y).OccupiedSpace; }
    static Ref<TileBlockData> Kind(const std::string& name);
    /// Puts a block, written as in a layout, on a free cell.
    static TileBlock& Put(int x, int y, const std::string& block);

private:
    std::string layout;
    bool spawns;
};

}  // namespace Testing
