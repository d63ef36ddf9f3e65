/*
 * Starts the app from GameOptions, advances it by frames of fixed length, and sends gestures to it
 * as input events. Every wait and gesture goes through Step, so game time passes only when a test
 * asks for it. Questions about the screen are answered from the current list of screen items, and
 * pictures are painted on demand. Logs, sounds and opened addresses are collected in the driver
 * itself, so they survive Quit and Relaunch.
 */
#include "support/game_driver.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/game_setup.h"
#include "engine/graphics/screen_items.h"
#include "engine/net/credential_store.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Kind = InputEvent::Kind;

/// Keeps the newest entries only, so that a run of any length stays small.
void Remember(std::vector<std::string>& recent, std::string_view entry) {
    constexpr ptrdiff_t kept = 2000;
    // Trimming only at 4000 entries, back to 2000, avoids shifting the whole vector for every new
    // line.
    if (std::ssize(recent) >= 2 * kept) recent.erase(recent.begin(), recent.begin() + kept);
    recent.emplace_back(entry);
}

/// A point at which a tap reaches the item, unless it is off the screen or covered.
std::optional<Vec2> ReachablePoint(const std::vector<ScreenItem>& items, const ScreenItem& item) {
    // `item` must be an element of `items`, not a copy, because its address marks where the search
    // for covering items begins.
    const Rect bounds = item.VisibleBounds();
    // Less than one unit in either direction counts as out of reach.
    if (!item.takesTaps || bounds.Size().x < 1 || bounds.Size().y < 1) return std::nullopt;
    const auto covers = [&](const ScreenItem& other) {
        return other.takesTaps && other.object != item.object &&
               other.VisibleBounds().Contains(bounds.Centre());
    };
    // Only later items can cover this one, and only its centre is tested: if that is covered, the
    // item is unreachable even when an edge still shows.
    if (std::any_of(&item, items.data() + items.size(), covers)) return std::nullopt;
    return bounds.Centre();
}

std::vector<std::string> TextsWhere(bool (*wanted)(const Text&)) {
    std::vector<std::string> texts;
    for (const ScreenItem& item : ScreenItems()) {
        const auto* text = dynamic_cast<const Text*>(item.drawable);
        const Vec2 visible = item.VisibleBounds().Size();
        // A text that is clipped away or fully transparent is not on the screen for a player, so
        // it is left out.
        if (text && visible.x > 0 && visible.y > 0 && item.brush.alpha * text->DrawnColor().a > 0 &&
            !text->text.empty() && wanted(*text))
            texts.push_back(text->PlainText());
    }
    return texts;
}

}  // namespace

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "verdan-XXXXXX";
    // mkdtemp replaces the X's in the string itself, which is why the name is not const.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path = name;
}

TempFolder::~TempFolder() {
    // The overload with an error code is used because a destructor must not throw.
    std::error_code leftBehind;
    fs::remove_all(path, leftBehind);
}

GameDriver::GameDriver(GameOptions given)
    : options(std::move(given)),
      keyring(options.keyring ? options.keyring : std::make_shared<MemoryCredentialStore>()) {
    // Written back into the options, so every relaunch finds the same saves.
    if (options.dataFolder.empty()) options.dataFolder = ownFolder.Path();
    Launch();
}

GameDriver::~GameDriver() { Quit(); }

void GameDriver::Launch() {
    AppConfig config{.overlay = options.files, .seed = options.seed, .firstScene = options.scene};
    config.surroundings = {
        options.dataFolder,
        options.platformFile.empty() ? options.dataFolder / "platform.yaml" : options.platformFile,
        [this](const std::string& url, const auto& onFailure) {
            // Recorded before any failure is reported, so an address that the browser refused is
            // listed too.
            openedUrls.push_back(url);
            if (browserFailure) onFailure(*browserFailure);
        },
        keyring};
    config.logListener = [this](Log::Level level, std::string_view line) {
        Remember(log, line);
        if (level != Log::Level::Error) return;
        Remember(errors, line);
        if (echoErrors) fmt::print(stderr, "{}\n", line);
    };
    // The subscription is made anew in every launch, through a hook that runs as the app starts.
    config.startupHooks.emplace_back([this] {
        Audio().onStarted.Subscribe(listener, [this](const std::string& event) { Remember(sounds, event); });
    });
    if (options.withGame) Mossgrove::ConfigureGame(config);
    if (options.types) config.registrations.push_back(options.types);
    app = std::make_unique<App>(config);
}

void GameDriver::Quit() {
    window.reset();
    app.reset();
}

void GameDriver::Relaunch() {
    // The old app must be gone before Launch builds the next; a plain reassignment would have both
    // alive for a moment.
    Quit();
    Launch();
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Needs a running app, so after Quit nothing may step until Relaunch.
        app->Frame(frameSeconds);
        if (afterFrame) afterFrame();
    }
}

// Rounding matters because the quotient is inexact: half a second must give 30 frames, not 29.
void GameDriver::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool GameDriver::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is checked before the first frame and after the last. A limit of 30 seconds
    // allows 1800 frames and 1801 checks, and a condition that already holds costs no frame.
    for (auto frames = std::lround(seconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

bool GameDriver::WaitForPeer(const std::function<bool()>& done, float seconds) {
    const auto paced = [&] {
        if (done()) return true;
        // Sleeping a frame's length after each failed check makes 1800 frames last at least about
        // 30 real seconds, so the peer has time to answer.
        std::this_thread::sleep_for(std::chrono::duration<float>(frameSeconds));
        return false;
    };
    return WaitUntil(paced, seconds);
}

void GameDriver::Send(Kind touch, Kind mouse, Vec2 point, int finger) {
    // The mouse can stand in for finger 0 only; other fingers remain touches.
    Input().Push({useMouse && finger == 0 ? mouse : touch, point, finger});
    Step();
}

void GameDriver::Press(Vec2 point, int finger) { Send(Kind::FingerDown, Kind::MouseDown, point, finger); }
void GameDriver::MoveTo(Vec2 point, int finger) { Send(Kind::FingerMove, Kind::MouseMove, point, finger); }
void GameDriver::Release(Vec2 point, int finger) { Send(Kind::FingerUp, Kind::MouseUp, point, finger); }

void GameDriver::Tap(Vec2 point) {
    // Press and release fall in separate frames, so a tap takes two.
    Press(point);
    Release(point);
}

void GameDriver::Tap(const std::string& name) {
    const std::optional<Vec2> point = TapPoint(name);
    if (!point) throw std::runtime_error(fmt::format("no tap reaches \"{}\" now", name));
    Tap(*point);
}

void GameDriver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // The last move lands exactly on `to` before the release. With 6 frames the whole drag takes
    // 8.
    for (int i = 1; i <= frames; ++i)
        MoveTo(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void GameDriver::Pinch(Vec2 centre, float fromDistance, float toDistance, int frames) {
    const auto both = [&](Kind kind, float share) {
        // Each finger is half the distance from the centre: from 100 to 200 apart, each goes from
        // 50 to 100 away.
        const Vec2 reach{glm::mix(fromDistance, toDistance, share) / 2, 0};
        // Both events are pushed before the one Step, so the fingers move in the same frame. They
        // bypass Send, so useMouse has no effect here.
        Input().Push({kind, centre - reach, 0});
        Input().Push({kind, centre + reach, 1});
        Step();
    };
    both(Kind::FingerDown, 0);
    for (int i = 1; i <= frames; ++i)
        both(Kind::FingerMove, static_cast<float>(i) / static_cast<float>(frames));
    both(Kind::FingerUp, 1);
}

void GameDriver::Type(const std::string& text) {
    // Decoding first makes a character of several bytes a single event.
    for (const char32_t character : Utf8::Decode(text)) {
        if (character == U'\n' || character == U'\b') {
            for (const Kind kind : {Kind::KeyDown, Kind::KeyUp})
                Input().Push({.kind = kind, .text = character == U'\n' ? "return" : "backspace"});
        } else {
            Input().Push({.kind = Kind::Text, .text = Utf8::Encode({&character, 1})});
        }
    }
    // One frame for the whole text, however long.
    Step();
}

std::vector<std::string> GameDriver::Buttons() {
    const std::vector<ScreenItem> items = ScreenItems();
    std::vector<std::string> names;
    const SceneObject* last = nullptr;
    for (const ScreenItem& item : items) {
        const Ref<Button> button = item.takesTaps ? item.object->Get<Button>() : nullptr;
        // An object can have several screen items in a row. The exchange comes last in the
        // condition, so only an item that passed the other checks is remembered, and the name is
        // listed once.
        if (button && button->IsLive() && button->interactable && ReachablePoint(items, item) &&
            std::exchange(last, item.object) != item.object)
            names.push_back(item.object->name);
    }
    return names;
}

std::optional<Vec2> GameDriver::TapPoint(const std::string& name) {
    const std::vector<ScreenItem> items = ScreenItems();
    // Names need not be unique, so the search goes on past an unreachable object to the next of
    // that name.
    for (const ScreenItem& item : items)
        if (item.object->name == name)
            if (const auto point = ReachablePoint(items, item)) return point;
    return std::nullopt;
}

std::vector<std::string> GameDriver::Texts() {
    return TextsWhere([](const Text&) { return true; });
}

std::vector<std::string> GameDriver::OverflowingTexts() {
    return TextsWhere([](const Text& text) { return !text.Fits(); });
}

bool GameDriver::Shows(std::string_view words) {
    return std::ranges::any_of(
        Texts(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

OffscreenWindow& GameDriver::Paint() {
    // Made at the first picture, so tests that take none never create a window. Quit drops it, so
    // the returned reference must not be kept beyond that.
    if (!window) window = std::make_unique<OffscreenWindow>();
    window->Paint(App::Compose(), true);
    return *window;
}

void GameDriver::Shot(const fs::path& file) { Paint().SavePng(file); }
Color GameDriver::PixelAt(Vec2 point) { return Paint().PixelAt(point); }

int GameDriver::Logged(std::string_view words) const {
    // Counts only what Remember has kept, so in a long run early lines may be missing.
    return static_cast<int>(std::ranges::count_if(
        log, [&](const std::string& line) { return line.find(words) != std::string::npos; }));
}

}  // namespace Testing
