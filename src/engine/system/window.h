#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/draw_list.h"

namespace Engine {

class App;

/// The game's resizable 9:16 window. It can be opened before the App, so that its
/// background shows at once.
class Window {
public:
    /// Throws a std::runtime_error that says why when there is no display.
    Window(const std::string& title, Color background);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Plays `app` on the wall clock until it quits or the window is closed.
    void Run(App& app, const std::string& iconSprite);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Paints frames into memory as a window without a graphics card does; it needs no display. It must not
/// outlive its App.
class OffscreenWindow {
public:
    explicit OffscreenWindow(IVec2 pixels = {540, 960});
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;
    ~OffscreenWindow();

    /// Paints as the window would. A `still` takes the time to make every picture sharp at once.
    void Paint(const DrawList& frame, bool still = false);
    /// Whether painting the same frame again would make it sharper, now or soon.
    bool IsSettling() const;
    Color PixelAt(Vec2 screenPoint) const;
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Engine
