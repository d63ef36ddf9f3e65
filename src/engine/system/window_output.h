#pragma once

#include "engine/graphics/painter.h"
#include "engine/graphics/software_easel.h"

namespace Engine {

/// Gets frames into a window: through the graphics card where there is one, and otherwise from memory.
class WindowOutput {
public:
    explicit WindowOutput(SDL_Window& window);

    /// Throws a std::runtime_error that says why when the window takes no picture.
    void Show(const DrawList& frame);
    bool IsSettling() const { return painter && painter->IsSettling(); }
    /// Drops all textures, as is needed when the graphics device has lost them.
    void Reset() { painter->Reset(); }

private:
    void ShowFromMemory(const DrawList& frame);

    SDL_Window& window;
    std::unique_ptr<Easel> card;
    std::unique_ptr<SoftwareEasel> memory;
    std::optional<Painter> painter;
};

}  // namespace Engine
