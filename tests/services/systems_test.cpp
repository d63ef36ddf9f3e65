/*
 * Covers the state machine, the lookup of singletons across scenes and the list of actions that
 * can be undone. Test states and actions append words to a string, and the tests compare that
 * string to prove what ran and in which order. References to states and components turn false once
 * their target is gone, which is how lifetimes are observed.
 */
#include "services/pools/pooling.h"
#include "services/systems/action_system.h"
#include "services/systems/state_machine.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct Machine : StateMachine<Machine> {
    std::string trace;
    Event<> bell;
};

// In a state, GameManager is the machine that owns it, here the Machine with the trace. EnableStep
// runs before StartStep.
struct Slow : State<Machine> {
    using State::State;
    Routine EnableStep() override {
        GameManager.trace += "enable ";
        co_return;
    }
    Routine StartStep() override {
        GameManager.trace += "start ";
        // Keeps the routine unfinished while the test moves the machine on to another state.
        co_await Seconds(1);
        GameManager.trace += "end ";
    }
};

struct Listening : State<Machine> {
    using State::State;
    Routine EnableStep() override {
        Listen(GameManager.bell, [this] {
            // The handler removes itself while the bell is ringing and then still uses the state,
            // so neither may be destroyed before it returns.
            StopListening(GameManager.bell);
            GameManager.trace += "heard ";
        });
        co_return;
    }
};

TEST(StateMachine, AStateThatIsLeftLivesUntilItsRoutinesEnd) {
    Stage game;
    const auto machine = Scenes().CreateObject("Machine").Add<Machine>();
    machine->SetState<Slow>();
    const Ref<State<Machine>> left = machine->State.get();
    machine->SetState<Listening>();
    EXPECT_EQ(machine->State->Name(), "Listening");
    // SetState runs both steps at once, up to the first wait. The rest comes after the state has
    // been left.
    EXPECT_EQ(machine->trace, "enable start ");
    game.Wait(1.1f);
    EXPECT_EQ(machine->trace, "enable start end ");
    EXPECT_FALSE(left);
}

TEST(StateMachine, AStateThatIsLeftListensUntilItStopsOrItsMachineGoes) {
    Stage game;
    const auto machine = Scenes().CreateObject("Machine").Add<Machine>();
    const auto leaveOneListening = [&] {
        machine->SetState<Listening>();
        const Ref<State<Machine>> listener = machine->State.get();
        // The plain State does nothing of its own, so this merely leaves the listening state. The
        // steps that follow let finished routines be cleared away, and from then on listening
        // alone keeps the state alive.
        machine->SetState<State<Machine>>();
        game.Step(2);
        return listener;
    };

    const auto first = leaveOneListening();
    machine->bell.Raise();
    // The second ring finds no listener, so "heard" appears once.
    machine->bell.Raise();
    EXPECT_EQ(machine->trace, "heard ");
    EXPECT_FALSE(first);

    const auto second = leaveOneListening();
    // This state never hears the bell, so the end of its machine must release it.
    machine->Object().Destroy();
    game.Step(2);
    EXPECT_FALSE(second);
}

TEST(Singleton, FindsEachScenesOwnCopy) {
    Stage game("- {name: Pools, components: {Pooling: {}}}");
    // Nothing is registered until Instance is first asked and searches the scene. After the reload
    // it must search again and not return the old copy.
    EXPECT_FALSE(Pooling::Enabled());
    const auto first = Pooling::Instance();
    EXPECT_TRUE(Pooling::Enabled());
    game.Reload();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Pooling::Instance());
}

struct Noted : ActionBase {
    Noted(std::string& trace, std::string name) : ActionBase(nullptr), trace(trace), name(std::move(name)) {}
    void Execute() override { trace += "+" + name; }
    void Undo() override { trace += "-" + name; }
    std::string& trace;
    std::string name;
};

TEST(ActionSystem, UndoesNewestFirstAndForgetsWithTheLaunch) {
    // Declared before the stage so that it outlives it, since the recorded actions hold a
    // reference to this string.
    std::string trace;
    Stage game;
    for (const char* name : {"a", "b", "c"})
        ActionSystem::Instance()->Record(std::make_unique<Noted>(trace, name));
    ActionSystem::Instance()->Rewind();
    game.Reload();
    ActionSystem::Instance()->Rewind();
    game.Relaunch();
    ActionSystem::Instance()->Rewind();
    // Recording executes an action, which gives +a+b+c. The first rewind undoes c, the list
    // survives the reload and b follows, and the relaunch empties it, so a is never undone.
    EXPECT_EQ(trace, "+a+b+c-c-b");
}

}  // namespace
}  // namespace Testing
