/*
 * Drives the tagged object pools: spawning, returning, the limit on idle objects, refused calls
 * and the queue that reuses objects in turn. The fixture has one pool, Leaf, which keeps two idle
 * objects at most. Destruction takes effect with a step of the game, so some tests step before
 * they look.
 */
#include "services/pools/pooling.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct PoolingTest : testing::Test {
    // The pool's object stands at (5, 5) so that world and local positions differ: a leaf at (1,
    // 2) under it is locally at (-4, -3).
    Stage game{
        "- {name: Pools, position: [5, 5], components: {Pooling: {pools: "
        "[{poolTag: Leaf, prefab: leaf, poolSize: 2, maxPoolSize: 2}]}}}",
        {{"templates/leaf.yaml", "{name: Leaf}"}}};
    Pooling& pools = *Pooling::Instance();
};

TEST_F(PoolingTest, ReusesTheNewestAndDestroysWhatIsBeyondTheMaximum) {
    const Ref<SceneObject> leaves[] = {pools.Spawn("Leaf"), pools.Spawn("Leaf"), pools.Spawn("Leaf")};
    // The first two returns fill the pool, and the third exceeds the maximum of 2, so leaves[2] is
    // destroyed.
    for (const auto& leaf : leaves) pools.Unspawn("Leaf", *leaf);
    game.Step();
    EXPECT_FALSE(leaves[1]->IsActive());
    EXPECT_FALSE(leaves[2]);

    const SceneObject& again = pools.Spawn("Leaf", {1, 2}, 0, pools.Object());
    EXPECT_EQ(&again, leaves[1].Get());
    EXPECT_TRUE(again.IsActive());
    EXPECT_THAT(again.Position(), IsAt(Vec2(1, 2)));
    EXPECT_THAT(again.LocalPosition(), IsAt(Vec2(-4, -3)));

    // leaves[0] is the idle leaf that remains, and no step follows Destroy, so Spawn meets it
    // while it is still waiting to go.
    leaves[0]->Destroy();
    EXPECT_NE(&pools.Spawn("Leaf"), leaves[0].Get()) << "handed out an object that is about to go";
}

TEST_F(PoolingTest, RefusesUnknownTagsAndSecondReturns) {
    const auto says = testing::StrEq("Twig for Pool Dictionary not found");
    // The message is the same for both overloads but the exception type is not: runtime_error
    // without a position, invalid_argument with one.
    EXPECT_THAT([&] { pools.Spawn("Twig"); }, testing::ThrowsMessage<std::runtime_error>(says));
    EXPECT_THAT([&] { pools.Spawn("Twig", Vec2{0}); }, testing::ThrowsMessage<std::invalid_argument>(says));
    SceneObject& leaf = pools.Spawn("Leaf");
    pools.Unspawn("Leaf", leaf);
    EXPECT_THROW(pools.Unspawn("Leaf", leaf), std::logic_error);
    // A leaf listed twice would later be handed to two callers at once.
    EXPECT_EQ(pools.GetPool("Leaf")->IdleCount(), 1);
}

TEST_F(PoolingTest, AQueueHandsItsObjectsOutInTurn) {
    pools.InitializePooling2();
    const auto next = [&] { return &pools.SpawnQueued("Leaf", {1, 1}, 0); };
    const SceneObject* first = next();
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(next(), first);
    // With two objects in the queue, the third call gives the first again although it was never
    // returned.
    EXPECT_EQ(next(), first);
}

}  // namespace
}  // namespace Testing
