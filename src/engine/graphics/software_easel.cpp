#include "engine/graphics/software_easel.h"

namespace Engine {
namespace {

using ImageHandle = SoftwareEasel::ImageHandle;

/// A turned picture is painted in bands this high, each only as wide as the picture is there.
constexpr float bandHeight = 32;

/// Its colours are multiplied by their alpha.
struct Picture : Bitmap {
    SurfaceHandle pixels;
};

SurfaceHandle NewSurface(IVec2 size) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

ImageHandle ImageOver(const SDL_Surface& surface, int columns) {
    return ImageHandle(pixman_image_create_bits(PIXMAN_a8r8g8b8, columns, surface.h,
                                                static_cast<uint32_t*>(surface.pixels), surface.pitch));
}

/// Most pixels of a picture are solid, and SDL_PremultiplyAlpha would not skip those.
void Premultiply(SDL_Surface& surface) {
    for (Uint32& pixel : PixelsOf(surface)) {
        const Uint32 alpha = pixel >> 24;
        if (alpha == 255) continue;
        const auto scaled = [&](int shift) { return (pixel >> shift & 255) * alpha / 255 << shift; };
        pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
}

ImageHandle Solid(Color color) {
    const Vec4 straight = glm::clamp(color.ToVector(), 0.0f, 1.0f);
    const glm::vec<4, uint16_t> words = glm::round(Vec4{Vec3(straight), 1} * straight.a * 255.0f) * 257.0f;
    const pixman_color_t premultiplied{words.r, words.g, words.b, words.a};
    return ImageHandle(pixman_image_create_solid_fill(&premultiplied));
}

/// A mask that lets through each channel by itself.
ImageHandle Filter(Color color) {
    ImageHandle filter = Solid(color);
    pixman_image_set_component_alpha(filter.get(), true);
    return filter;
}

/// One way of combining a picture with what is there.
struct Coat {
    pixman_op_t operation;
    ImageHandle mask;
};

std::vector<Coat> CoatsFor(const PictureStyle& style, bool covers) {
    const Color tint = style.color;
    const bool faded = tint.a < 1, tinted = tint.WithAlpha(1) != Colors::white;
    std::vector<Coat> coats;
    if (style.blend == Blend::Normal && !tinted) {
        coats.push_back({covers && !faded ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, faded ? Solid(tint) : nullptr});
        return coats;
    }
    // Laid over through a filter, a picture would let the background through in the channels that it holds
    // back.
    if (style.blend == Blend::Normal) coats.push_back({PIXMAN_OP_OUT_REVERSE, Solid(tint)});
    coats.push_back({style.blend == Blend::Multiply ? PIXMAN_OP_MULTIPLY : PIXMAN_OP_ADD, Filter(tint)});
    return coats;
}

/// From a bitmap's pixels to the easel's, which grow downwards.
Pose PoseOf(IVec2 bitmapSize, const Placement& place, float degreesClockwise, float shown) {
    const Vec2 mirrored = place.mirrored;
    const Vec2 origin = mirrored * place.size * Vec2{shown, 1} - place.pivot;
    return {place.topLeft + place.pivot + Rotated(origin, degreesClockwise), degreesClockwise,
            place.size / Vec2(bitmapSize) * (1.0f - 2.0f * mirrored)};
}

/// Makes the image be read as it lies in that pose, with `origin` as the easel's pixel (0, 0).
bool Transform(pixman_image_t& image, const Pose& pose, Vec2 origin) {
    const Vec2 start = pose.Unapply(origin);
    const Vec2 across = Rotated({1, 0}, -pose.rotation) / pose.scale,
               down = Rotated({0, 1}, -pose.rotation) / pose.scale;
    const pixman_f_transform exact{{{across.x, down.x, start.x}, {across.y, down.y, start.y}, {0, 0, 1}}};
    pixman_transform_t fixed;
    return pixman_transform_from_pixman_f_transform(&fixed, &exact) &&
           pixman_image_set_transform(&image, &fixed);
}

/// The part of a band across the easel that a posed rectangle reaches into.
Rect Reach(Rect band, const Pose& pose, const Rect& local) {
    const Vec2 corners[] = {pose.Apply(local.min), pose.Apply({local.max.x, local.min.y}),
                            pose.Apply(local.max), pose.Apply({local.min.x, local.max.y})};
    float left = band.max.x, right = band.min.x;
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % 4];
        const auto [top, bottom] = std::minmax(from.y, to.y);
        if (top == bottom || bottom < band.min.y || top > band.max.y) continue;
        for (const float y : {std::max(top, band.min.y), std::min(bottom, band.max.y)}) {
            const float x = glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y));
            left = std::min(left, std::floor(x));
            right = std::max(right, std::ceil(x));
        }
    }
    band.min.x = std::max(band.min.x, left);
    band.max.x = std::min(band.max.x, right);
    return band;
}

/// `origin` is the pixel of the target at which the source begins.
void Apply(const Coat& coat, pixman_image_t& source, IVec2 origin, pixman_image_t& target, const Rect& area) {
    const IVec2 corner = area.min, size = area.Size(), from = corner - origin;
    if (size.x <= 0 || size.y <= 0) return;
    pixman_image_composite32(coat.operation, &source, coat.mask.get(), &target, from.x, from.y, 0, 0,
                             corner.x, corner.y, size.x, size.y);
}

}  // namespace

SoftwareEasel::SoftwareEasel(IVec2 size) : SoftwareEasel(NewSurface(size)) {}

SoftwareEasel::SoftwareEasel(SurfaceHandle pixels)
    : Easel(RendererHandle(SDL_CreateSoftwareRenderer(pixels.get()))),
      surface(std::move(pixels)),
      target(ImageOver(*surface, surface->w)) {}

std::unique_ptr<Bitmap> SoftwareEasel::Convert(SurfaceHandle pixels, bool opaque) {
    if (!opaque) Premultiply(*pixels);
    auto picture = std::make_unique<Picture>();
    picture->pixels = std::move(pixels);
    return picture;
}

void SoftwareEasel::Clip(const SDL_Rect& area) {
    Easel::Clip(area);
    clip = Rect{{area.x, area.y}, {area.x + area.w, area.y + area.h}}.Intersection({{0, 0}, Size()});
}

void SoftwareEasel::Fill(Color color, Blend blend) {
    if (blend == Blend::Multiply)
        Apply({PIXMAN_OP_IN_REVERSE, Filter(color.WithAlpha(1))}, *Solid(Colors::white), {0, 0}, *target,
              clip);
    else
        Apply({blend == Blend::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER}, *Solid(color), {0, 0}, *target, clip);
}

void SoftwareEasel::Draw(const Bitmap& bitmap, const Placement& place, const PictureStyle& style) {
    const float shown = std::min(style.fill, 1.0f);
    const Rect local{{0, 0}, glm::round(Vec2(bitmap.size) * Vec2{shown, 1})};
    const Pose pose = PoseOf(bitmap.size, place, style.rotation, shown);
    const bool turned = style.rotation != 0, covers = bitmap.opaque && !turned;
    // A solid picture ends on a whole pixel, so that nothing shows between it and the edge of the screen.
    const Rect bounds = pose.Bounds(local);
    const Rect area = clip.Intersection(covers ? Rect{glm::round(bounds.min), glm::round(bounds.max)}
                                               : Rect{glm::floor(bounds.min), glm::ceil(bounds.max)});
    if (local.max.x < 1 || area.Size().x <= 0 || area.Size().y <= 0) return;

    const ImageHandle source =
        ImageOver(*static_cast<const Picture&>(bitmap).pixels, static_cast<int>(local.max.x));
    IVec2 origin = pose.position;
    if (turned || pose.scale != Vec2{1} || Vec2(origin) != pose.position) {
        origin = area.min;
        if (!Transform(*source, pose, origin)) return;
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source.get(), covers ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    }
    const float step = turned ? bandHeight : area.Size().y;
    for (const Coat& coat : CoatsFor(style, covers)) {
        for (Rect band = area; band.min.y < area.max.y; band.min.y += step) {
            band.max.y = std::min(band.min.y + step, area.max.y);
            Apply(coat, *source, origin, *target,
                  turned ? Reach(band, pose, {local.min - 1.0f, local.max + 1.0f}) : band);
        }
    }
}

}  // namespace Engine
