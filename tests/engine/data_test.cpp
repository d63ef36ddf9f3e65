/*
 * Feeds small data files to the engine and checks what comes of them: the error and its place when
 * they are wrong, the objects and assets when they are right. A fault at launch throws, while one
 * in a scene loaded later is logged and the running scene stays. Templates and shared assets are
 * then followed through nesting, overriding and circular references.
 */
#include "engine/probe.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The text of each row lands on the third line of the scene file, which is why the number 3 is
// fixed in the expected message. The two objects named twin are there to make that name ambiguous.
TEST(Data, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> rows[] = {
        {"colour: red", "SceneObject has no field \"colour\""},
        {"components: {Prob: {}}", "no type \"Prob\""},
        {"components: {Probe: {ordre: 1}}", "Probe has no field \"ordre\""},
        {"components: {Probe: {order: soon}}", "expected a whole number"},
        {"components: {Probe: {picture: blocks/scrubb}}", "no asset \"blocks/scrubb\""},
        {"components: {Probe: {other: nobody}}", "no object \"nobody\""},
        {"components: {Probe: {other: twin}}", "several objects are named"},
        {"components: {Probe: {onSignal: [{do: Probe.Give}]}}", "no operation \"Probe.Give\""},
        {"components: {Button: {onClick: [{do: Probe.Take}]}}", "Probe.Take needs an argument"},
        {"components: {Button: {onClick: [{do: Probe.Take, with: 1}]}}", "\"o\" has no Probe"},
        {"template: ../scenes/20", "no asset"},
        {"name: again", "\"name\" is given twice"},
        {"size: [1, 2]]", ""},
    };
    for (const auto& [line, reason] : rows) {
        const auto launch = [line = line] {
            GameDriver(EngineScene(fmt::format("\n- name: o\n  {}\n- name: twin\n- name: twin", line)));
        };
        EXPECT_THAT(launch, testing::ThrowsMessage<DataError>(
                                HasSubstr(fmt::format("data/scenes/20.yaml:3: {}", reason))))
            << line;
    }
}

TEST(Data, ABrokenSceneLeavesTheCurrentOneInPlace) {
    TestGame game(EngineOnly({{"scenes/20.yaml", "objects: [{name: kept}]"},
                              {"scenes/21.yaml", "objects: [{components: {Probe: {other: nobody}}}]"}}));
    Scenes().Load(21, LoadMode::Replace);
    game.Wait(1);
    // The failed load is logged as a fault, and the test has to announce it.
    game.expectedFaults = 1;
    EXPECT_TRUE(Scenes().Find("kept"));
    EXPECT_FALSE(Scenes().IsLoading());
}

// A path is resolved inside its own copy of the template: "/" is the root of that copy, so the
// part in plain points back to plain. The scene's override changes just the part's reference, and
// its order of 4 from the template remains.
TEST(Data, TemplatesNestAreOverriddenAndKeepTheirPathsToThemselves) {
    TestGame game(EngineOnly({
        {"templates/pair.yaml", R"(
components: {Probe: {other: part, numbers: [1], onSignal: [{object: part, do: Probe.Take}, {do: Probe.Take, with: 9}]}}
children: [{name: part, components: {Probe: {order: 4, other: /}}}])"},
        {"templates/twins.yaml",
         "children: [{name: a, components: {Probe: {other: ../b}}}, {name: b, template: pair}]"},
        {"templates/big-pair.yaml", "{template: pair, scale: 2}"},
        {"scenes/20.yaml", R"(objects:
- {name: plain, template: pair}
- {name: changed, template: big-pair, children: [{name: part, components: {Probe: {other: plain}}}]})"},
    }));
    const Ref<Probe> plain = Named<Probe>("plain"), changed = Named<Probe>("changed");
    EXPECT_EQ(plain->other->other, plain);
    EXPECT_EQ(changed->other->other, plain);
    EXPECT_EQ(changed->other->order, 4);
    EXPECT_EQ(changed->Object().scale, Vec2(2));

    // The first handler has no argument of its own and passes the 5 on to the part, while the
    // second gives its fixed 9 to the root, whose list then reads 1, 9.
    changed->onSignal.Raise(5);
    EXPECT_THAT(changed->numbers, ElementsAre(1, 9));
    EXPECT_THAT(changed->other->numbers, ElementsAre(5));
    EXPECT_THAT(plain->other->numbers, testing::IsEmpty());
    EXPECT_TRUE(Assets().Load<Template>("big-pair")->Has<Probe>());
    EXPECT_FALSE(Assets().Load<Template>("big-pair")->Has<Image>());

    Assets().Load<Template>("twins")->Instantiate();
    EXPECT_EQ(Named<Probe>("a")->other, Named<Probe>("b"));
}

TEST(Data, AssetsAreSharedMayBeLikeOthersAndAFailedLoadLeavesNothingHalfMade) {
    TestGame game(EngineOnly({{"sets.yaml", R"(type: AnimationSet
assets:
  walk: {clips: [{name: idle, fps: 3}]}
  copy: {like: sets/walk, base: sets/walk}
  holder: {base: sets/broken}
  broken: {base: sets/holder, clips: 7})"}}));
    // The copy takes its clips from walk through "like" and then sets a base of its own.
    const Ref<AnimationSet> copy = Assets().Load<AnimationSet>("sets/copy");
    EXPECT_EQ(copy->base, Assets().Load<AnimationSet>("sets/walk"));
    EXPECT_EQ(copy->clips.at(0).fps, 3);
    EXPECT_FALSE(Assets().TryLoad<Material>("sets/walk"));
    // The last two sets point at each other, and the clips of one are wrong. Asking for the holder
    // twice shows that the first failure left no half-filled asset behind for the second to find.
    for (const char* id : {"sets/holder", "sets/holder", "sets/broken"})
        EXPECT_THROW(Assets().Load<AnimationSet>(id), DataError);
}

}  // namespace
}  // namespace Testing
