/*
 * Opens the SDL window, translates its events into the game's input and drives the App from the
 * wall clock. Run sleeps until an event comes or a frame is due, advances the game in fixed steps,
 * and then composes a single picture however many steps were run. That picture is shown if it
 * differs from the last, if the window needs repainting or if the output is still sharpening it.
 * Positions pass through the letterbox on their way to Input, so the game sees canvas coordinates
 * at any window size.
 */
#include "engine/system/window.h"

#include <chrono>

#include "engine/app.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/system/window_output.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using WallClock = std::chrono::steady_clock;

/// The game always moves in these steps, whatever the display does, so that one input gives one game.
constexpr float frameSeconds = 1.0f / 60;
/// After a longer stall the game carries on from where it was, and does not rush to catch up.
constexpr float longestCatchUp = 0.15f;
/// After this long without input or a change on the screen, several frames are run at each waking.
constexpr float idleAfter = 0.5f, idleNap = 0.1f;

struct VideoSystem {
    VideoSystem() {
        // Otherwise SDL would also report a touch as a mouse, and one tap would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(fmt::format("There is no display: {}", SDL_GetError()));
        // Left to itself, SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the environment is accepted even if it shows nothing, since it was
        // asked for.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            // The destructor does not run when its constructor throws, so SDL is shut down here.
            SDL_Quit();
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

float SecondsSince(WallClock::time_point then) {
    return std::chrono::duration<float>(WallClock::now() - then).count();
}

IVec2 FirstSize() {
    constexpr float shareOfDisplay = 0.9f;
    // These bounds stand if SDL cannot tell the display's size.
    SDL_Rect display{0, 0, Screen::width / 2, Screen::height / 2};
    SDL_GetDisplayUsableBounds(0, &display);
    // On a display 1000 high the room is 900, so the height asked for is half the canvas, but at
    // least 720 and at most 900. The letterbox then trims this to the canvas's shape.
    const Vec2 room = Vec2{display.w, display.h} * shareOfDisplay;
    // Half the canvas suits most displays; a very tall one gets more.
    return Painter::Letterbox(glm::min(room, glm::max(Screen::size / 2.0f, room * 0.8f))).Size();
}

}  // namespace

struct Window::Parts {
    // The order of these members matters: SDL must start before the window exists, and the output
    // refers to the window. Destruction runs the other way.
    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    std::optional<WindowOutput> output;
    std::array<std::optional<SDL_FingerID>, InputDevices::fingerSlots> fingers;
    // Starts true so that Run paints its first picture even if that equals its empty list.
    bool mustPaint = true;

    Vec2 Size() const {
        IVec2 size{0};
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return size;
    }

    // Undoes the letterbox. If the box spans 100 to 500 across, 200 becomes a quarter of the
    // canvas's width. Points on the bars beside the box fall outside the canvas and are not
    // clamped.
    Vec2 ScreenPoint(Vec2 inWindow) const {
        const Rect box = Painter::Letterbox(Size());
        return (inWindow - box.min) / box.Size() * Screen::size;
    }

    void TakeFinger(const SDL_TouchFingerEvent& touch) {
        // A touchpad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const bool lands = touch.type == SDL_FINGERDOWN, lifts = touch.type == SDL_FINGERUP;
        // A landing finger takes the first empty slot; a moving or lifting one is looked up by its
        // id. Nothing is found when the slots are full, or for a finger that got no slot when it
        // landed, and the event is dropped. The slot's index is the finger's number in the game.
        auto* const slot = std::ranges::find(fingers, lands ? std::nullopt : std::optional(touch.fingerId));
        if (slot == fingers.end()) return;
        *slot = lifts ? std::nullopt : std::optional(touch.fingerId);
        const Kind kind = lands ? Kind::FingerDown : lifts ? Kind::FingerUp : Kind::FingerMove;
        // SDL gives finger positions as shares of the window from 0 to 1, so they are scaled to
        // its size first.
        Input().Push(
            {kind, ScreenPoint(Vec2{touch.x, touch.y} * Size()), static_cast<int>(slot - fingers.begin())});
    }

    void TakeButton(const SDL_MouseButtonEvent& click) const {
        if (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT) return;
        Input().Push({click.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp,
                      ScreenPoint({click.x, click.y}), click.button == SDL_BUTTON_LEFT ? 0 : 1});
    }

    static void TakeKey(const SDL_KeyboardEvent& key) {
        std::string name = SDL_GetKeyName(key.keysym.sym);
        SDL_strlwr(name.data());
        Input().Push({.kind = key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .text = name});
    }

    void Take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: System().Quit(); break;
            // A reset device has lost its textures, so after dropping them the picture must be
            // painted again, even if unchanged.
            case SDL_RENDER_DEVICE_RESET: output->Reset(); [[fallthrough]];
            case SDL_WINDOWEVENT: mustPaint = true; break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: TakeFinger(event.tfinger); break;
            case SDL_MOUSEMOTION:
                Input().Push({Kind::MouseMove, ScreenPoint({event.motion.x, event.motion.y})});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: TakeButton(event.button); break;
            case SDL_MOUSEWHEEL: Input().Push({.kind = Kind::Wheel, .index = event.wheel.y}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: TakeKey(event.key); break;
            case SDL_TEXTINPUT: Input().Push({.kind = Kind::Text, .text = event.text.text}); break;
            default: break;
        }
    }

    void SetIcon(const Sprite& icon) const {
        // SDL copies the surface, so the rasterised icon may be freed right after the call.
        SDL_SetWindowIcon(window.get(), Rasteriser(icon).At({128, 128}).get());
    }
};

Window::Window(const std::string& title, Color background) : parts(std::make_unique<Parts>()) {
    const IVec2 size = FirstSize();
    // Created hidden, and shown once its output and smallest size are set.
    parts->window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!parts->window)
        throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    parts->output.emplace(*parts->window);
    SDL_SetWindowMinimumSize(parts->window.get(), Screen::width / 8, Screen::height / 8);
    SDL_ShowWindow(parts->window.get());
    parts->output->Show(
        {{.kind = DrawCommand::Kind::Fill, .style = {.color = background}, .clip = Screen::bounds}});
}

Window::~Window() = default;

void Window::Run(App& app, const std::string& iconSprite) {
    if (const Ref<Sprite> icon = Assets().TryLoad<Sprite>(iconSprite)) parts->SetIcon(*icon);
    const Tracked running;
    System().onDeepLink.Subscribe(running, [this](const std::string&) {
        // Restoring a maximised window would shrink it, so this is for a minimised one.
        if (SDL_GetWindowFlags(parts->window.get()) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(parts->window.get());
        SDL_RaiseWindow(parts->window.get());
    });
    DrawList shown;
    // One frame is owed from the start, so the first pass runs without a nap.
    float owed = frameSeconds, quietFor = 0;
    for (auto last = WallClock::now(); !System().IsQuitting();) {
        // The time until the next frame is due, or until a batch of them when idle: a nap of 0.1 s
        // pays for six frames. An event ends the wait early. The timeout is kept at zero or above
        // because SDL takes -1 as waiting without end.
        const float nap = (quietFor > idleAfter ? idleNap : frameSeconds) - owed - SecondsSince(last);
        SDL_Event event;
        for (int got = SDL_WaitEventTimeout(&event, std::max(0, static_cast<int>(nap * 1000))); got;
             got = SDL_PollEvent(&event)) {
            parts->Take(event);
            quietFor = 0;
        }
        const float passed = SecondsSince(std::exchange(last, WallClock::now()));
        // A stall of two seconds leaves 0.15 s owed, which is nine frames; the rest is forgotten.
        owed = std::min(owed + passed, longestCatchUp);
        quietFor += passed;

        // A frame that is nearly due is run now, or the display's rhythm would give now none, now two.
        constexpr float nearlyDue = 0.85f * frameSeconds;
        if (owed < nearlyDue) continue;
        while (owed >= nearlyDue && !System().IsQuitting()) {
            app.Frame(frameSeconds);
            // May go below zero: 0.015 owed less a frame leaves about -0.0017. The next nap is
            // longer by that much, which keeps the average at 60 frames a second.
            owed -= frameSeconds;
        }

        DrawList frame = App::Compose();
        // The flag is cleared whether or not the rest of the test matters. While the output is
        // settling, an equal frame is painted again, and resetting quietFor below keeps the loop
        // at its full rate.
        if (!std::exchange(parts->mustPaint, false) && frame == shown && !parts->output->IsSettling())
            continue;
        shown = std::move(frame);
        quietFor = 0;
        parts->output->Show(shown);
    }
}

}  // namespace Engine
