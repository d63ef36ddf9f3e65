/*
 * Paints draw lists into a surface in memory and lets callers read single pixels or save the whole
 * picture. The painter draws onto the easel, and the reading methods look at that same easel, so
 * they see the last painted frame.
 */
#include <SDL_image.h>

#include "engine/graphics/painter.h"
#include "engine/graphics/software_easel.h"
#include "engine/system/window.h"

namespace Engine {

struct OffscreenWindow::Parts {
    explicit Parts(IVec2 pixels) : easel(pixels) {}

    SoftwareEasel easel;
    // Declared after the easel it refers to, so it is built later and destroyed earlier.
    Painter painter{easel};
};

OffscreenWindow::OffscreenWindow(IVec2 pixels) : parts(std::make_unique<Parts>(pixels)) {}
OffscreenWindow::~OffscreenWindow() = default;

void OffscreenWindow::Paint(const DrawList& frame, bool still) { parts->painter.Paint(frame, still); }

bool OffscreenWindow::IsSettling() const { return parts->painter.IsSettling(); }

Color OffscreenWindow::PixelAt(Vec2 screenPoint) const {
    const SDL_Surface& surface = parts->easel.Pixels();
    const IVec2 size{surface.w, surface.h};
    // On 540 by 960 pixels the middle of the screen gives (270, 480). The far corner would give
    // (540, 960), one past the end, so it is clamped to (539, 959).
    const IVec2 at = glm::clamp(IVec2(screenPoint / Screen::size * Vec2(size)), IVec2{0}, size - 1);
    glm::vec<3, Uint8> bytes;
    SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[at.y * surface.pitch / 4 + at.x], surface.format,
               &bytes.r, &bytes.g, &bytes.b);
    return Color::FromVector({Vec3(bytes) / 255.0f, 1});
}

void OffscreenWindow::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(&parts->easel.Pixels(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace Engine
