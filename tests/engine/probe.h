/*
 * Gives engine tests a component that records its callbacks, and options that start the engine
 * without the game. EngineOnly registers Probe and its Take operation, NewProbe or a scene file
 * creates probes, and their notes gather in one shared trace. TakeTrace returns that trace and
 * empties it, so a test sees just the steps since its last call.
 */
#pragma once

#include "engine/data/type_table.h"
#include "support/test_game.h"

namespace Testing {

/// A component that writes its steps down, and runs whatever a test gives it.
class Probe : public Component {
public:
    int order = 0;
    Ref<Probe> other;
    Ref<Sprite> picture;
    std::vector<int> numbers;
    Event<int> onSignal;
    DATA_FIELDS(Probe, (Component), order, other, picture, numbers, onSignal)

    static inline PerLaunch<std::string> trace;
    // Not among the DATA_FIELDS, so it is set from code.
    std::function<void()> onUpdate;

    int Order() const override { return order; }
    // Adds "name:what" and a space, so a trace reads like "owner:create owner:enable ".
    void Note(const std::string& what) const { *trace += Object().name + ':' + what + ' '; }
    void Take(int number) { numbers.push_back(number); }

    /// Waits, acts, and then notes every frame that it still runs.
    Routine After(float seconds, std::function<void()> act) {
        co_await Seconds(seconds);
        act();
        // Has no end of its own: the notes stop only when the routine is stopped from outside.
        for (;;) {
            co_await NextFrame();
            Note("runs");
        }
    }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnTriggerEnter(BoxCollider& met) override { Note("meets-" + met.Object().name); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// The engine alone, in scene 20 if there is one among `files`.
inline GameOptions EngineOnly(ContentFiles::Overlay files = {}) {
    // Reads `files` before the next line moves it away; initializers run in the order written.
    return {.scene = files.contains("scenes/20.yaml") ? 20 : -1,
            .files = std::move(files),
            .types = [](TypeTable& types) { types.Add<Probe>().Operation("Take", &Probe::Take); },
            .withGame = false};
}

inline GameOptions EngineScene(const std::string& objects) {
    // The text follows the colon directly, so it must begin with the space or line break that YAML
    // needs there.
    return EngineOnly({{"scenes/20.yaml", "objects:" + objects}});
}

inline Ref<Probe> NewProbe(const std::string& name) { return Scenes().CreateObject(name).Add<Probe>(); }
inline std::string TakeTrace() { return std::exchange(*Probe::trace, {}); }

template <class T>
Ref<T> Named(std::string_view name) {
    // An object of that name must exist, as the result of Find is followed at once.
    return Scenes().Find(name)->Get<T>();
}

}  // namespace Testing
