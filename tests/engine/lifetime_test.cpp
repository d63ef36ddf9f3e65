/*
 * Pins down when objects, routines, tweens and event handlers begin, run and end. Probes write
 * each step to a shared trace, and TakeTrace() hands it over and empties it, so a test clears what
 * came before the part it cares about. The recurring rule is that destruction is deferred: an
 * object told to go finishes its running code and leaves during a later step. Whatever was tied to
 * it ends with it.
 */
#include "engine/probe.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// Creation follows the order in the file and includes the inactive b. Enabling follows the order
// field, so c with -5 comes before a, and b takes no part in it.
TEST(Lifetime, ASceneCreatesThenEnablesByOrderAndCallsOnInactiveObjectsOnlyToCreateThem) {
    TestGame game(EngineScene(R"(
      - {name: a, components: {Probe: {other: c}}}
      - {name: b, active: false, components: {Probe: {}}}
      - {name: c, components: {Probe: {order: -5}}})"));
    game.Step();
    EXPECT_EQ(TakeTrace(), "c:create a:create b:create c:enable a:enable c:first a:first ");
    EXPECT_EQ(Named<Probe>("a")->other, Named<Probe>("c"));
}

TEST(Lifetime, AnObjectMayDestroyItselfFromAnyOfItsOwnCode) {
    using Act = std::function<void()>;
    // Declared outside the loop, so it outlives each game that subscribes to it.
    Event<> event;
    const std::pair<const char*, std::function<void(Probe&, Act)>> places[] = {
        {"update", [](Probe& probe, Act act) { probe.onUpdate = std::move(act); }},
        {"routine", [](Probe& probe, Act act) { probe.StartRoutine(probe.After(0, std::move(act))); }},
        {"tween", [](Probe& probe,
                     Act act) { Tweens::MoveX(probe.Object(), 1, 0).OnComplete(probe, std::move(act)); }},
        {"sequence",
         [](Probe& probe, Act act) {
             Sequence(probe).InsertCallback(0, std::move(act)).Append(Tweens::MoveX(probe.Object(), 1, 1));
         }},
        {"event",
         [&](Probe& probe, const Act& act) {
             event.Subscribe(probe, act);
             event.Raise();
         }},
    };
    for (const auto& [place, runIn] : places) {
        SCOPED_TRACE(place);
        TestGame game(EngineOnly());
        const Ref<Probe> probe = NewProbe("p");
        game.Step();
        TakeTrace();
        runIn(*probe, [&] {
            probe->Object().Destroy();
            // Runs after Destroy() in the same call, so the probe must still be usable at this
            // point. The trace confirms it: the note comes before the disable and the destroy.
            probe->Note("still-here");
        });
        game.Step(3);
        EXPECT_EQ(TakeTrace(), "p:still-here p:disable p:destroy ");
        EXPECT_FALSE(probe);
        EXPECT_THROW(probe->Take(1), EmptyRefError);
    }
}

TEST(Lifetime, ReplacingASceneEndsItsRoutinesTweensAndSubscriptionsButNotThoseOfLastingObjects) {
    TestGame game(
        EngineOnly({{"scenes/21.yaml", "objects: [{name: target, components: {Probe: {}}}]"},
                    {"scenes/22.yaml", "objects: [{name: beside, components: {Probe: {order: -9}}}]"}}));
    Event<> event;
    const Ref<Probe> passing = NewProbe("passing"), lasting = NewProbe("lasting");
    lasting->Object().KeepAcrossScenes();
    std::string heard;
    for (const Ref<Probe>& probe : {passing, lasting}) {
        // The name is copied into the handler, because the passing probe is gone by the time the
        // last of these could run.
        const auto hear = [&heard, name = probe->Object().name](const char* what) {
            return [&heard, name, what] { heard += name + what; };
        };
        probe->StartRoutine(probe->After(2, hear("-routine ")));
        Tweens::MoveX(probe->Object(), 1, 3).OnComplete(probe, hear("-tween "));
        event.Subscribe(probe, hear("-event"));
    }
    const Ref<SceneLoad> target = Scenes().Load(21, LoadMode::Replace);
    Scenes().Load(22, LoadMode::Add);
    // Holds scene 21 at 0.9 of its progress, and scene 22, asked for later, waits behind it.
    target->allowActivation = false;
    game.Wait(1);
    EXPECT_FLOAT_EQ(target->Progress(), 0.9f);
    TakeTrace();

    target->allowActivation = true;
    game.Step();
    // The order field sorts within one scene only: beside has -9 and still comes after target,
    // which belongs to the scene loaded first.
    EXPECT_EQ(TakeTrace(),
              "passing:disable passing:destroy target:create target:enable beside:create beside:enable ");
    EXPECT_EQ(Scenes().ActiveIndex(), 21);
    // Together with the second before the switch this passes both the routine's 2 seconds and the
    // tween's 3, so those of the passing probe would have been heard if they had survived.
    game.Wait(3);
    event.Raise();
    EXPECT_EQ(heard, "lasting-routine lasting-tween lasting-event");
}

// Changes one thing of each kind that lives outside a scene, a static value, a static event, the
// time scale and an asset, and expects all of them back at their starting state. The preference is
// the one that stays.
TEST(Lifetime, ARelaunchKeepsTheSavesAndNothingElse) {
    static PerLaunch<int> lives(3);
    static Event<> shared;
    TestGame game(EngineOnly({{"glow.yaml", "type: Material"}}));
    const Ref<Probe> probe = NewProbe("p");
    probe->Object().KeepAcrossScenes();
    probe->StartRoutine(probe->After(9, [] {}));
    shared.Subscribe(probe, [] {});
    lives = 1;
    Time().scale = 0;
    Assets().Load<Material>("glow")->glow = Colors::red;
    Prefs().Save("kept", 7);

    game.Relaunch();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(shared.HasSubscribers());
    EXPECT_EQ(*lives, 3);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_EQ(Assets().Load<Material>("glow")->glow, Colors::clear);
    EXPECT_EQ(Prefs().GetInt("kept"), 7);
}

TEST(Lifetime, AChildTakenFromADoomedParentLivesOn) {
    TestGame game(
        EngineScene(" [{name: parent, position: [2, 0], children: [{name: child, position: [1, 0]}]}]"));
    const Ref<SceneObject> child = Scenes().Find("child");
    // The parent is only marked here, so the child can still be taken out before the next step. It
    // keeps its place in the world: 2 from the parent and 1 of its own make 3.
    child->Parent()->Destroy();
    child->SetParent(nullptr);
    game.Step();
    EXPECT_EQ(child->Position(), Vec2(3, 0));
    EXPECT_FALSE(Scenes().Find("parent"));
}

TEST(Routines, StopWhenTheirObjectIsDeactivatedEvenForAMomentAndMayStopThemselves) {
    TestGame game(EngineOnly());
    const Ref<Probe> probe = NewProbe("p");
    const RoutineHandle first = probe->StartRoutine(probe->After(0, [] {}));
    // Off and on again within one frame is enough: the routine has stopped and does not resume
    // with its object.
    probe->Object().SetActive(false);
    probe->Object().SetActive(true);
    EXPECT_FALSE(first.IsRunning());

    RoutineHandle second;
    const auto held = std::make_shared<int>();
    // The routine stops itself while it is running. The object handed over along with it is held
    // until the routine has ended, which the count shows by falling from 2 to 1.
    second = probe->StartRoutine(probe->After(0, [&] { second.Stop(); }), held);
    EXPECT_EQ(held.use_count(), 2);
    game.Step(3);
    EXPECT_THAT(TakeTrace(), Not(HasSubstr("runs")));
    EXPECT_EQ(held.use_count(), 1);
}

// The parameters are taken by value because a coroutine keeps copies of those in its frame, while
// a reference could dangle after the first wait.
Routine CountFrames(std::shared_ptr<std::vector<int64_t>> frames, Ref<Probe> probe) {
    frames->push_back(Time().Frame());
    co_await Seconds(0.5f);
    frames->push_back(Time().Frame());
    // From here on game time stands still, so only the waits on real time can end.
    Time().scale = 0;
    co_await RealSeconds(0.5f);
    frames->push_back(Time().Frame());
    co_await Until([] { return true; });
    co_await Tweens::MoveX(probe->Object(), 1, 0.1f).RealTime();
    frames->push_back(Time().Frame());
    co_await Seconds(0.1f);
    // Not reached: the wait above counts game time, which no longer passes. A -1 in the list would
    // show that it had ended all the same.
    frames->push_back(-1);
}

TEST(Routines, WaitOnTheirOwnKindOfTime) {
    TestGame game(EngineOnly());
    const Ref<Probe> probe = NewProbe("p");
    const auto frames = std::make_shared<std::vector<int64_t>>();
    probe->StartRoutine(CountFrames(frames, probe));
    game.Wait(5);
    // At 60 frames a second each half second is 30 frames, and the tween of 0.1 seconds adds 6.
    // Until() is true at once and costs no frame, or the last number would be higher than 66.
    EXPECT_THAT(*frames, testing::ElementsAre(0, 30, 60, 66));
}

TEST(Events, DeliverToASnapshotInOrderAndSkipThoseWhoLeft) {
    TestGame game(EngineOnly());
    const Ref<Probe> a = NewProbe("a"), b = NewProbe("b"), c = NewProbe("c");
    Event<int> event;
    event.Subscribe(a, [&](int number) {
        a->Take(number);
        // Switching b off ends its subscription, and switching it on does not renew it. As a is
        // called first, b misses even the event that is being delivered.
        b->SetEnabled(false);
        b->SetEnabled(true);
        // Joining during a delivery counts from the next one, so c hears the 2 but not the 1. The
        // test for 1 keeps it from joining twice.
        if (number == 1) event.Subscribe(c, [&](int later) { c->Take(later); });
    });
    event.Subscribe(b->WhileEnabled(), [&](int number) { b->Take(number); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(a->numbers, testing::ElementsAre(1, 2));
    EXPECT_THAT(b->numbers, testing::IsEmpty());
    EXPECT_THAT(c->numbers, testing::ElementsAre(2));
}

TEST(Faults, AreLoggedWithTheObjectsPathAndTheFrameGoesOn) {
    TestGame game(EngineScene(" [{name: outer, children: [{name: inner, components: {Probe: {}}}]}]"));
    const Ref<Probe> broken = Named<Probe>("inner"), sound = NewProbe("sound");
    // The reference is empty, so this throws, and it does so from three places in one frame: the
    // update, the routine and the end of the tween.
    const auto fail = [&] { broken->other->Take(1); };
    broken->onUpdate = fail;
    broken->StartRoutine(broken->After(0, fail));
    Tweens::MoveX(broken->Object(), 1, 0).OnComplete(broken, fail);
    sound->onUpdate = [&] { sound->Take(1); };
    game.Step();
    game.expectedFaults = 3;
    EXPECT_EQ(game.Logged("outer/inner"), 3);
    // The other probe was updated in that same frame, so the faults did not cut it short.
    EXPECT_EQ(sound->numbers.size(), 1);
}

}  // namespace
}  // namespace Testing
