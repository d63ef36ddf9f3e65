#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_launch.h"

namespace Engine {

/// What a window, or a test in its place, tells the game.
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };

    Kind kind = Kind::MouseMove;
    Vec2 position{0};  ///< a screen point
    /// The finger (0 for the first to land), the mouse button (0 left, 1 right), or the wheel's notches
    /// upwards.
    int index = 0;
    std::string text;  ///< the key ("a", "return", "backspace") or what was typed
};

struct Touch {
    bool inProgress = false;
    Vec2 startPosition{0}, position{0};
    double startTime = 0;
};

/// One of the touch screen's slots, with its current or last touch.
struct Finger {
    int index = 0;
    Touch currentTouch;
};

/// The state of the touch screen, mouse and keyboard, as controls named by paths: "<Mouse>/leftButton",
/// "<Mouse>/position", "<Keyboard>/a", "<Touchscreen>/primaryTouch/press", "<Touchscreen>/touch1/delta".
class InputDevices : public Service<InputDevices> {
public:
    static constexpr int fingerSlots = 10;

    struct Control {
        Vec2 value{0};        ///< a button is (0, 0) or (1, 0)
        int64_t written = 0;  ///< higher is more recent
    };

    Event<std::string> onControlChanged;
    Event<InputEvent> onEvent;
    /// TouchCount is 0 while this is off.
    bool trackFingers = false;

    /// Queues an event for the start of the next frame.
    void Push(InputEvent event) { queue.push_back(std::move(event)); }

    Control Read(const std::string& path) const;
    int TouchCount() const;
    Finger GetFinger(int index) const { return {index, touches.at(static_cast<size_t>(index))}; }
    /// Whether the first finger or the left button went down in this frame.
    bool PrimaryPressedThisFrame() const { return primaryPressed; }

    /// Takes the queued events one by one: first through the controls, then through `onEvent`.
    void Process();

private:
    void Apply(const InputEvent& event);
    void ApplyFinger(const InputEvent& event);
    void SetPosition(const std::string& device, Vec2 position, bool moved);
    void Set(const std::string& path, Vec2 value);

    std::vector<InputEvent> queue;
    std::map<std::string, Control> controls;
    std::array<Touch, fingerSlots> touches;
    std::vector<std::string> movedDeltas;
    int64_t writes = 0;
    bool primaryPressed = false;
};

inline InputDevices& Input() { return InputDevices::Current(); }

}  // namespace Engine
