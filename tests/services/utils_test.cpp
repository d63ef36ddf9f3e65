/*
 * Pins down the exact results of general helpers, from weighted choice and colour conversion to
 * neighbour search, grids and meshes. Many cases sit on a boundary, such as a tie, a half or a
 * cell just outside, where a small change in the code would show first. Random choices are made
 * repeatable in two ways: a Fixed source is passed to the call, or the shared source is forced to
 * give certain draws.
 */
#include "services/utils/utils.h"
#include "services/grids/gallery_grid.h"
#include "services/grids/mesh_utils.h"
#include "services/utils/animator_manager.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;
using testing::ElementsAre;

/// A source that always draws the same.
struct Fixed : RandomUtils::EngineRNG {
    explicit Fixed(float draw) : draw(draw) {}
    float Next() override { return draw; }
    float draw;
};

TEST(WeightedChoice, TiesAndMisses) {
    // picked is the result of PickIndex and indexed that of Range, which settle ties differently.
    // With weights 1, 1, 2 a draw of 0.25 lands on 1, the exact end of the first weight: PickIndex
    // keeps index 0, Range goes on to 1.
    const struct {
        std::vector<float> weights;
        float draw;
        size_t picked;
        int indexed;
    } rows[] = {
        {{1, 1, 2}, 0.25f, 0, 1}, {{1, 1, 2}, 0.5f, 1, 2}, {{1, 1, 2}, 0.75f, 2, 2},
        {{1, 0, 3, 0}, 2, 2, 2},  {{0, 1}, 0, 0, 1},       {{-2, 1}, 0.5f, 0, 1},
    };
    // The draw of 2 in the table lies beyond the total, and both functions then give the last
    // index that has a weight, 2, and not the empty one after it.
    for (const auto& [weights, draw, picked, indexed] : rows) {
        SCOPED_TRACE(testing::PrintToString(std::pair(weights, draw)));
        Fixed source(draw);
        EXPECT_EQ(Utils::PickIndex(weights, &source), picked);
        EXPECT_EQ(RandomUtils::Range(&source, weights), indexed);
    }
    Fixed source(0.9f);
    // An infinite weight is chosen outright, which spares the sum from becoming useless.
    EXPECT_EQ(RandomUtils::Range(&source, std::array{0.f, INFINITY, 5.f}), 1);
    // The last two arguments confine the choice to indices 1 and 2, so the nines do not count. The
    // result is still an index into the whole array.
    EXPECT_EQ(RandomUtils::Range(&source, std::array{9.f, 1.f, 1.f, 9.f}, 1, 2), 2);

    using Entry = DataProbability<char>;
    EXPECT_EQ(Utils::PickRandom(std::vector<Entry>{{'a', 1}, {'b', 3}}, &Entry::Weight, &source).data, 'b');
    // An empty list gives a default entry and does not throw, unlike Range with an empty list of
    // ranges.
    EXPECT_EQ(Utils::PickRandom(std::vector<Entry>{}, &Entry::Weight).Weight, 0);
}

TEST(WeightedChoice, RangesAndTheirBounds) {
    Stage game;
    std::set<int> seen;
    // The lower bound 2 is not drawn and the upper bound 5 is. A hundred draws make it all but
    // impossible to miss one of the three values.
    for (int i = 0; i < 100; ++i) seen.insert(RandomUtils::Range(std::array{IntRange{2, 5}}));
    EXPECT_THAT(seen, ElementsAre(3, 4, 5));
    // When no range has any weight, the last one is used.
    EXPECT_EQ(RandomUtils::Range(std::array{IntRange{1, 1, 0}, IntRange{2, 2, 0}}), 2);
    EXPECT_THROW(RandomUtils::Range(std::vector<IntRange>{}), std::invalid_argument);

    // The draws are used up in order. The 1 would give 10, which NextInt holds down to 9, and 0.6
    // exceeds the probability of 0.5, so nothing is selected.
    Random().Force({1, 0.6f});
    EXPECT_EQ(RandomUtils::Standard().NextInt(10), 9);
    EXPECT_EQ(Probability::GetRandomValue(std::array{Probability::RandomSelection{1, 2, 0.5f}}), -1);
    // The weights are 1 and 3, so the border lies at a quarter: 0.24 still falls to the first
    // range, and 0.25 itself to the second.
    for (const auto& [draw, chosen] : {std::pair{0.24f, 1}, {0.25f, 2}}) {
        Random().Force({draw});
        EXPECT_EQ(RandomUtils::Range(std::array{IntRange{1, 1, 1}, IntRange{2, 2, 3}}), chosen);
    }
}

TEST(Utils, RoundsHalvesToEvenAndRefusesBadColours) {
    // The halfway values are 1.5 and 0.5, which become 2 and 0.
    EXPECT_EQ(Utils::LerpInt({0, 0}, {3, 1}, 0.5f), IVec2(2, 0));
    // Half of 255 is 127.5, which rounds to 128, or 80 in hexadecimal.
    EXPECT_EQ(Utils::FloatNormalizedToHex(0.5f), "80");
    EXPECT_EQ(Utils::DecToHex(10), "0A");
    EXPECT_EQ(Utils::ScreenAspectRatio({2400, 1080}), 2);
    EXPECT_EQ(Utils::SetColorByHex("#FF8000"), (Color{1, 128 / 255.f, 0, 1}));
    // The last string has the right length, so it is refused only if the digits themselves are
    // checked and minus signs are not accepted.
    for (const char* bad : {"", "#FF80", "#FF8G00", "#-1-1-1"})
        EXPECT_THROW(Utils::SetColorByHex(bad), std::invalid_argument) << bad;
}

TEST(Utils, FindsNeighboursOnALayerWithinReach) {
    Stage game(
        "- {name: A, layer: Block, components: {BoxCollider: {}}}\n"
        "- {name: Cell, position: [1, 0], components: {BoxCollider: {}}}\n"
        "- {name: B, layer: Block, position: [2, 0], components: {BoxCollider: {}}}");
    const SceneObject& from = *Scenes().Find("A");
    EXPECT_EQ(Utils::GetAdjacent(from, Directions::right)->name, "Cell");
    // Naming a layer makes the search pass over Cell, which is nearer, and B is found at distance
    // 2.
    EXPECT_EQ(Utils::GetAdjacent(from, Directions::right, {"Block"}, 2)->name, "B");
    EXPECT_FALSE(Utils::GetAdjacent(from, Directions::right, {"Block"}, 1));
}

TEST(Utils, TurnsDirectionsWithTheObjectAndMeasuresTheView) {
    Stage game("- {name: A, rotation: 90, scale: 2, components: {PixelPerfectCamera: {}, Camera: {}}}");
    const SceneObject& turned = *Scenes().Find("A");
    const auto at = [](float x, float y) { return IsAt(Vec2(x, y)); };
    // The order is up, left, down, right, with x and y as separate lengths.
    EXPECT_THAT(Utils::Get4Dirs(Vec2{2, 3}), ElementsAre(at(0, 3), at(-2, 0), at(0, -3), at(2, 0)));
    // For an object the order is up, right, down, left, turned with it: at 90 degrees up becomes
    // (-2, 0). The object's scale of 2 does not lengthen the results.
    EXPECT_THAT(Utils::Get4Dirs(turned, 2), ElementsAre(at(-2, 0), at(0, 2), at(2, 0), at(0, -2)));
    const auto eight = Utils::Get8Dirs(turned);
    EXPECT_THAT(std::span(eight).last(4), ElementsAre(at(-1, 1), at(1, 1), at(-1, -1), at(1, -1)));

    EXPECT_FLOAT_EQ(Utils::GetHalfScreenWidth(turned, *Camera::Main()), 5.4f + 1);
    EXPECT_THAT(Utils::PixelPerfectCamPositionFix(*turned.Get<PixelPerfectCamera>(), {3, 2000}, true, 1),
                at(6, 2003));
}

TEST(Utils, DestroysAComponentOrItsHolderAndLetsNothingPass) {
    Stage game("- {name: A, components: {Light: {}, BoxCollider: {}}}");
    const Ref<SceneObject> holder = Scenes().Find("A");
    const Ref<Light> light = holder->Get<Light>();
    Utils::SafeDestroy(light);
    game.Step();
    // The light is already gone. Neither this call nor the next may do anything, and in particular
    // the holder must survive.
    Utils::SafeDestroy(light);
    Utils::SafeDestroyHolder(light);
    game.Step();
    ASSERT_TRUE(holder && !Utils::HasComponent<Light>(*holder));

    Utils::SafeDestroyHolder(holder->Get<BoxCollider>());
    game.Step();
    EXPECT_FALSE(holder);
}

TEST(AnimatorManager, PlaysAStateOnlyWhenItChanges) {
    Stage game(
        "- {name: A, components: {SpriteRenderer: {}, Animator: {controller: moods}, AnimatorManager: {}}}",
        {{"moods.yaml",
          "{type: AnimationSet, clips: [{name: happy, seconds: 1}, {name: run, seconds: 2}]}"}});
    AnimatorManager& manager = *Scenes().FindFirst<AnimatorManager>();
    // Even after a null animator the manager reaches the one on its own object, as the length of
    // "run" shows.
    manager.SetAnimator(nullptr);
    manager.ChangeAnimatorState("run");
    EXPECT_EQ(manager.GetAnimationLength(), 2);
    // Plays "happy" without telling the manager. It still remembers "run", so the second request
    // counts as no change and is dropped.
    manager.GetAnimator()->Play("happy");
    manager.ChangeAnimatorState("run");
    EXPECT_EQ(manager.GetAnimator()->CurrentState(), "happy");
}

TEST(GalleryGrid, AddressesCellsAndIgnoresWhatIsOutside) {
    Stage game;
    GalleryGrid<int> grid(3, 2, 10, {5, 5},
                          [](auto&, int x, int y) { return std::make_unique<int>(10 * x + y); });
    Tracked listener;
    std::vector<IVec2> changed;
    grid.OnGridValueChanged.Subscribe(
        listener, [&](auto&, auto cell) { changed.emplace_back(cell.width, cell.height); });

    // The origin is (5, 5), so the point is (10, -1) from it. Dividing by 10 has to round down, or
    // -1 would land in row 0.
    EXPECT_EQ(grid.GetXY({15, 4}), IVec2(1, -1));
    EXPECT_EQ(*grid.GetCellObj(Vec2{34, 16}), 21);
    // The first three cells lie outside the 3 by 2 grid and must neither store anything nor raise
    // the event.
    for (const IVec2 cell : {IVec2{3, 0}, {0, -1}, {0, 2}, {2, 1}})
        grid.SetCellObj(cell.x, cell.y, std::make_unique<int>(7));
    EXPECT_THAT(changed, ElementsAre(IVec2(2, 1)));
    // The block of 2 by 2 starts at the cell holding the point, (2, 1). The other three places are
    // off the grid and come back as null.
    EXPECT_THAT(grid.GetCellObjects({25, 15}, 2),
                ElementsAre(ElementsAre(testing::Pointee(7), nullptr), ElementsAre(nullptr, nullptr)));

    std::vector<Vec2> slots;
    const GalleryGrid<Button> empty(1, 2, 10, {5, 5}, Camera::Main()->Object(),
                                    [&](Vec2 at, SceneObject&) { slots.push_back(at); });
    EXPECT_THAT(slots, ElementsAre(Vec2(5, 5), Vec2(5, 15)));
    // This constructor only reports where the slots are, so the cells stay empty until something
    // is set.
    EXPECT_EQ(empty.GetCellObj(0, 0), nullptr);
}

TEST(MeshUtils, WritesWholeQuads) {
    Mesh mesh = MeshUtils::CreateTileMesh(2, 3);
    // Two tiles to a side make four quads with four vertices each, so the last quad uses vertices
    // 12 to 15.
    EXPECT_THAT(std::span(mesh.triangles).last(6), ElementsAre(12, 13, 14, 12, 14, 15));
    EXPECT_THAT(mesh.vertices[6], IsAt(Vec2(3, 6)));

    // The angle is brought to a quarter turn: -269.6 counts as 90 degrees. The 4 by 2 quad around
    // (10, 0) therefore stands upright, from (9, -2) to (11, 2).
    MeshUtils::AddToMeshArray(mesh, 0, {10, 0}, -269.6f, {4, 2}, {0, 0}, {1, 1});
    EXPECT_THAT(std::span(mesh.vertices).first(4),
                ElementsAre(IsAt(Vec2(9, -2)), IsAt(Vec2(11, -2)), IsAt(Vec2(11, 2)), IsAt(Vec2(9, 2))));
    EXPECT_THAT(std::span(mesh.triangles).first(6), ElementsAre(0, 3, 1, 1, 3, 2));
}

}  // namespace
}  // namespace Testing
