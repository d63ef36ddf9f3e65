#include "engine/system/window_output.h"

#include <SDL_opengl.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// Whether the OpenGL that is in use runs on the processor, at several times the cost of the software easel.
bool IsEmulated() {
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = reinterpret_cast<const char*>(getString ? getString(GL_RENDERER) : nullptr);
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

/// Null without a graphics card. SDL_RENDER_DRIVER in the environment settles the matter.
Easel::RendererHandle OpenCard(SDL_Window& window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_strcasecmp(asked, "software") == 0) return nullptr;
    // Naming a driver would turn it off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Easel::RendererHandle renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Only X11 can show memory without OpenGL.
    if (renderer && !asked && IsEmulated() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        renderer.reset();
    return renderer;
}

}  // namespace

WindowOutput::WindowOutput(SDL_Window& shownIn) : window(shownIn) {
    if (Easel::RendererHandle renderer = OpenCard(window)) {
        card = std::make_unique<Easel>(std::move(renderer));
        painter.emplace(*card);
    } else if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

void WindowOutput::Show(const DrawList& frame) {
    if (!card) return ShowFromMemory(frame);
    painter->Paint(frame, false);
    card->Present();
}

void WindowOutput::ShowFromMemory(const DrawList& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface) throw std::runtime_error(fmt::format("The window cannot be painted: {}", SDL_GetError()));
    if (const IVec2 size{surface->w, surface->h}; !memory || memory->Size() != size) {
        painter.reset();
        memory = std::make_unique<SoftwareEasel>(size);
        painter.emplace(*memory);
    }
    painter->Paint(frame, false);
    SDL_BlitSurface(&memory->Pixels(), nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(&window);
}

}  // namespace Engine
