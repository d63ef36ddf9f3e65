/*
 * Builds a playable board from YAML text and a one-line layout, and reads it back as a line of the
 * same form. OptionsFor overlays the files, with the level and the scene put together from the
 * BoardSetup; Start loads the scene, waits for rest and places the blocks with Put. After that a
 * test flicks or swipes, and can compare Row with the layout it expects.
 */
#include "support/test_board.h"

#include <sstream>

#include "board/levels/preload_level_handler.h"
#include "engine/data/type_table.h"
#include "services/pools/pooling.h"

namespace Testing {
namespace {

/// Brings the damaged kinds to a scene that has no hazard manager.
class TestDamagedKinds : public Component, public IDamagedKinds {
public:
    // The stage's Damage object fills this from the scene text, with burnt and dug-out.
    BlockKinds kinds;
    DATA_FIELDS(TestDamagedKinds, (Component), kinds)

    BlockKinds TileBlockChanges() const override { return kinds; }
};

// An asset inside a file is addressed by file and key, so tree in test/species.yaml is
// test/species/tree; templates are named without their leading folder. The plain level loads only
// cleared to golden-tree, so a test that wants pink-tree, habitat or nest has to name it itself.
const ContentFiles::Overlay boardFiles = {
    {"test/kinds.yaml", R"(
type: TileBlockData
assets:
  burnt: {priority: -2, tileSprite: blocks/burnt}
  dug-out: {priority: -1, tileSprite: blocks/dug-out}
  cleared: {priority: 0, tileBlockType: DESMATADO, tileSprite: blocks/cleared}
  grassland: {priority: 1, tileBlockType: CERRADO, tileSprite: blocks/grassland}
  scrub: {priority: 2, tileBlockType: CATINGADO, tileSprite: blocks/scrub}
  undergrowth: {priority: 3, tileBlockType: VERDANICO, tileSprite: blocks/undergrowth}
  young-tree: {priority: 4, tileBlockType: REFLORESTADO, tileSprite: blocks/young-tree}
  grove: {priority: 5, tileBlockType: REFLORESTADO2, tileSprite: blocks/grove}
  golden-tree: {priority: 6, tileBlockType: ARVORE, tileSprite: blocks/golden-tree, tileCollectable: test/species/tree}
  pink-tree: {priority: 6, tileBlockType: ARVORE, tileSprite: blocks/pink-tree}
  # In place of cleared, it brings a toucan every time, on either lot that brings one.
  habitat:
    tileBlockType: DESMATADO
    tileSprite: blocks/cleared
    hasAnimal: true
    willLoop: true
    animalsToAppear: [{animal: test/toucan}]
    animalSpawnProbabilities: [{Min: 6, Max: 6, Weight: 1}, {Min: -6, Max: -6, Weight: 1}]
  nest:
    tileSprite: blocks/dug-out
    hasAnimal: true
    willLoop: true
    animalsToAppear: [{animal: test/toucan}]
    animalSpawnProbabilities: [{Min: 0, Max: 0, Weight: 1}]
)"},
    {"test/species.yaml", R"(
type: CollectableObject
assets:
  tree: {colName: Tree, collectableType: Tree}
  toucan: {colName: Toucan, collectableType: Animal}
)"},
    {"test/inventories.yaml", "{type: InventoryObject, assets: {level: {}, science: {}}}"},
    {"test/score.yaml", "{type: ScoreBoard}"},
    {"test/cell.yaml", "{type: EmptySpaceData}"},
    {"test/moves.yaml", R"(
type: AnimationSet
clips: [{name: idle, seconds: 1}, {name: animalSaved, seconds: 1}, {name: animalRun, seconds: 1},
        {name: animalHappy, seconds: 1}]
)"},
    {"test/toucan.yaml", R"(
{type: AnimalSimple, animOverride: test/moves, rewardCollectable: test/species/toucan, showUpJumpForce: 0.5}
)"},
    {"test/plain-level.yaml", R"(
type: PreloadLevel
m_TileBlockDatasToLoad: [test/kinds/cleared, test/kinds/grassland, test/kinds/scrub, test/kinds/undergrowth,
                         test/kinds/young-tree, test/kinds/grove, test/kinds/golden-tree]
levelGoals: [{goalData: test/kinds/golden-tree, numberOfInstances: 99}]
defaultEmptySpaceData: test/cell
inventoryObject: test/inventories/level
)"},
    {"templates/test/services.yaml", R"(
name: Services
children:
  - {name: Audio, components: {AudioManager: {banksToLoad: [master], sounds: [sounds/menu]}}}
  - {name: Score, tag: ScoreManager, components: {ScoreManager: {stageScoreBoard: test/score}}}
)"},
    {"templates/test/block.yaml", R"(
name: Block
tag: TileBlock
layer: TileBlock
components:
  BlockRenderer: {}
  BoxCollider: {size: 0.9}
  TileBlockMovement: {}
  TileBlock: {spawnSfx: sounds/spawn, landingSfx: sounds/land}
)"},
    {"templates/test/cell.yaml",
     "{name: Cell, layer: EmptySpaces, components: {SpriteRenderer: {sortingOrder: -90}, EmptySpace: {}}}"},
    {"templates/test/frame.yaml",
     "{name: Frame, components: {SpriteRenderer: {size: 1, sortingOrder: -100}}}"},
    {"templates/test/effect.yaml", "{name: Effect}"},
    {"templates/test/icon.yaml",
     "{name: Icon, components: {Image: {}, UITweenEffects: {}}, children: [{name: Count}]}"},
    {"templates/test/label.yaml",
     "{name: Label, size: [900, 200], components: {Text: {}, TextLocaliserUI: {}}}"},
    {"templates/test/animal.yaml",
     "{name: Animal, components: {SpriteRenderer: {}, Animator: {}, AnimatorManager: {}, AnimalBehaviour: "
     "{}}}"},
    {"templates/test/egg.yaml", R"(
name: Egg
components:
  SpriteRenderer: {}
  Animator: {}
  AnimatorManager: {}
  DinoBehaviour: {hatchStages: [blocks/cleared, blocks/grassland]}
)"},
};

// The list of objects stays open at the end: the setup's own objects and then the GameManager are
// appended as further entries, so they must start at the same indentation. roundController refers
// to these objects by name.
constexpr const char* stage = R"(
objects:
- {name: Camera, tag: MainCamera, components: {Camera: {}}}
- {name: View, components: {VirtualCamera: {}}}
- {name: Swipes, components: {SwipeChecker: {dirThreshold: 0.7, mininumTime: 0.3}}}
- {name: Lights, tag: LightManager, components: {Light: {}, LightManager: {globalLights: [.]}}}
- {name: Animals, components: {MiscellaniousManager: {}}}
- {name: Damage, components: {TestDamagedKinds: {kinds: [test/kinds/burnt, test/kinds/dug-out]}}}
- name: Pools
  components:
    Pooling:
      pools:
        - {poolTag: TileBlock, prefab: test/block}
        - {poolTag: EmptySpaces, prefab: test/cell}
        - {poolTag: MergeVFX, prefab: test/effect}
        - {poolTag: AnimalPrefab, prefab: test/animal}
        - {poolTag: DinoPrefab, prefab: test/egg}
- {name: Grid, tag: GridGenerator, components: {GridGenerator: {mainCamera: View, _board: test/frame}}}
- name: Hud
  components: {Canvas: {order: 10}}
  children:
    - {name: Objective, template: test/label, position: [0, 1300]}
    - {name: LoseBox, template: test/label, position: [0, 2000]}
    - {name: WinTree, position: [0, 2000], active: false, components: {Image: {}}}
    - name: WinBox
      position: [0, 2000]
      children:
        - {name: Restored, template: test/label}
        - {name: Paid, template: test/label}
        - {name: Icons, components: {GridLayout: {}}}
    - {name: Bar}
)";

// Ends inside the braces of the GameManager: OptionsFor appends the setup's fields and the closing
// brace. YAML allows the trailing comma, so an empty addition works too.
constexpr const char* roundController = R"(
- name: GameManager
  tag: GameManager
  components:
    GameManager: {gridGenerator: Grid, m_LightManager: Lights, scientificProgress: test/inventories/science,
      mainTheme: sounds/level-1, moveShiftSFX: sounds/slide, mergeSFX: sounds/merge, winTheme: sounds/win,
      loseTheme: sounds/lose, objectiveBox: Objective, objectiveDisplay: Objective, winBox: WinBox, winTree: WinTree,
      loseBox: LoseBox, loseTree: LoseBox, gameOverTextBox: LoseBox, retrieveOnContinue: Bar,
      treeTextDisplayer: Restored, fundTextDisp: Paid, iconGridLayout: Icons, iconTemplate: test/icon, )";

/// The blocks of a layout, by row from the bottom.
std::vector<std::vector<std::string>> Parse(const std::string& layout) {
    std::vector<std::vector<std::string>> rows(1);
    std::istringstream words(layout);
    for (std::string word; words >> word;) {
        // Layouts are written from the top, and each slash puts a new row in front, so "1 . / 2 2"
        // gives {2, 2} as row 0 and {1, .} as row 1. The slash needs blanks around it to be a word
        // of its own.
        if (word == "/")
            rows.emplace(rows.begin());
        else
            rows.front().push_back(word);
    }
    return rows;
}

GameOptions OptionsFor(const std::string& layout, const BoardSetup& setup) {
    GameOptions options{
        .scene = -1, .seed = setup.seed, .files = setup.files, .platformFile = setup.platformFile};
    // Holds a copy of the setup's function, as the lambda can outlive the reference.
    // TestDamagedKinds must be registered for the scene text to name it.
    options.types = [more = setup.types](TypeTable& types) {
        types.Add<TestDamagedKinds>();
        if (more) more(types);
    };
    std::string level = "like: test/plain-level\n" + setup.level;
    // The width is that of the bottom row, so rows should be equally long: "1 . / 2 2" makes a 2
    // by 2 grid. Without a layout no size is added to the level.
    if (const auto rows = Parse(layout); !layout.empty())
        level += fmt::format("\ndefaultWidth: {}\ndefaultHeight: {}", rows.front().size(), rows.size());

    // emplace and insert keep an entry that exists, so a setup can replace any of these files by
    // giving one with the same path.
    options.files.emplace("test/level.yaml", level);
    options.files.emplace(fmt::format("scenes/{}.yaml", TestBoard::scene),
                          stage + setup.objects + roundController + setup.manager + "}");
    options.files.insert(boardFiles.begin(), boardFiles.end());
    return options;
}

// Puts an animal or an egg onto a block by hand: takes the rider from its pool, gives it data
// before it shows up, ties it to the block and queues the data with the manager.
template <class Rider>
void Mount(TileBlock& block, const std::string& poolTag) {
    const Ref<Rider> rider = Pooling::Instance()->Spawn(poolTag, block.Pos()).Get<Rider>();
    rider->SetAnimalData(Assets().Load<AnimalSimple>("test/toucan"));
    rider->ShowUp(block);
    block.SetChildObject(rider);
    TestBoard::Manager().animalQueue.push_back(rider->GetAnimalData());
}

std::string Describe(const Ref<TileBlock>& block) {
    if (!block) return ".";
    // The level comes first and the marks in fixed order: a level 3 block with an animal and
    // BlockPerm set reads "3aL". Put understands the same marks.
    return fmt::format("{}{}{}{}{}", block->m_TileBlockData->priority, block->getAnimal() ? "a" : "",
                       block->getDino() ? "e" : "", block->damaging ? "f" : "", block->BlockPerm ? "L" : "");
}

}  // namespace

TestBoard::TestBoard(const std::string& layout, const BoardSetup& setup)
    : TestGame(OptionsFor(layout, setup)), layout(layout), spawns(setup.spawns) {
    Start();
}

void TestBoard::Start() {
    // Made only when there is no AudioManager, so that a second Start doesn't add a second set.
    if (!AudioManager::instance) Assets().Load<Template>("test/services")->Instantiate();
    PreloadLevelHandler::Instance()->SetData(Assets().Load<PreloadLevel>("test/level"));
    const auto loading = Scenes().Load(scene, LoadMode::Replace);
    const auto waitFor = [this](const std::function<bool()>& done) {
        if (!WaitUntil(done))
            throw std::runtime_error("the test board did not start: " + testing::PrintToString(errors));
    };
    waitFor([&] { return !loading; });

    const int initialBlocks = Manager().numberOfInitialBlocks;
    // With no initial blocks the board opens empty, ready for the layout. The manager exists only
    // once the scene is loaded, and the number must be 0 before the opening, hence the two waits.
    if (!layout.empty()) Manager().numberOfInitialBlocks = 0;
    waitFor(BoardIsAtRest);
    if (layout.empty()) return;

    // With spawns the manager gets its number back once the board is at rest; otherwise
    // numberOfBlocks becomes 0, so that the layout's blocks stay the only ones.
    if (spawns)
        Manager().numberOfInitialBlocks = initialBlocks;
    else
        Manager().numberOfBlocks = 0;
    for (int y = 0; const auto& row : Parse(layout)) {
        for (int x = 0; x < std::ssize(row); ++x)
            if (const std::string& block = row[static_cast<size_t>(x)]; block != ".") Put(x, y, block);
        ++y;
    }
}

TestBoard& TestBoard::Flick(Vec2 direction) {
    // Screen y runs downwards and board y upwards, hence the minus: direction {0, 1} moves the
    // finger by {0, -300}.
    const Vec2 from = Screen::bounds.Centre(), to = from + direction * Vec2{300, -300};
    Press(from);
    MoveTo(to);
    Release(to);
    return *this;
}

TestBoard& TestBoard::Swipe(Vec2 direction) { return Flick(direction).Settle(); }

TestBoard& TestBoard::Settle() {
    // These checks record a failure without throwing, so a chain of swipes goes on; Row in the
    // message shows the board at that moment.
    EXPECT_TRUE(WaitUntil(BoardIsAtRest)) << Row();
    EXPECT_THAT(BrokenBoardRules(), testing::IsEmpty()) << Row();
    return *this;
}

std::string TestBoard::Row() {
    std::string text;
    // Goes from the top row down, so that the text has the order of a layout.
    for (int y = Grid()._height - 1; y >= 0; --y) {
        for (int x = 0; x < Grid()._width; ++x)
            text += (x > 0 ? " " : "") + Describe(Cell(x, y).OccupiedSpace);
        if (y > 0) text += " / ";
    }
    return text;
}

Ref<TileBlockData> TestBoard::Kind(const std::string& name) {
    return Assets().Load<TileBlockData>("test/kinds/" + name);
}

TileBlock& TestBoard::Put(int x, int y, const std::string& text) {
    TileBlock& block = Manager().SpawnBlock(Cell(x, y), Manager().GetFirstBaseBlock());
    // stoi reads the leading number and ignores the marks behind it: "3aL" gives 3, "-1" gives -1.
    // A text that doesn't start with a number throws.
    const int level = std::stoi(text);
    block.ChangeData(block.CheckGain(level), level);
    const auto has = [&](char mark) { return text.find(mark) != std::string::npos; };
    if (has('a')) Mount<AnimalBehaviour>(block, "AnimalPrefab");
    if (has('e')) Mount<DinoBehaviour>(block, "DinoPrefab");
    block.damaging = has('f');
    block.Lock = block.BlockPerm = has('L');
    return block;
}

}  // namespace Testing
