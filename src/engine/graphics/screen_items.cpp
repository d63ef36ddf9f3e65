/*
 * Flattens the trees of scene objects into one list of what shows or takes taps, and makes a
 * frame's draw list from it. Collect walks down from each root with its Inherited passed by value,
 * so what an object changes reaches its children but not its siblings. ScreenItems sorts the
 * result by pass and order. ComposeFrame draws the passes up to the world, multiplies the global
 * light over them, and then draws the front pass, which stays unlit.
 */
#include "engine/graphics/screen_items.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene/scene_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Engine {
namespace {

using Pass = ScreenItem::Pass;

// Added to the order of an in-world canvas on the "UI" layer, so order 5 sorts as 100005, still
// within the world's pass.
constexpr int uiLayerOrder = 100000;

/// What an object takes over from those above it.
struct Inherited {
    Brush brush;
    Pass pass = Pass::World;
    // Once set, it replaces the sortingOrder of the drawables below; a nested canvas overwrites
    // it.
    std::optional<int> canvasOrder;
    bool tappable = true;
};

// Both poses start out equal. Collect then moves toScreen on with each object, while spaceToScreen
// stays that of the world or canvas.
Brush BrushFor(const Pose& spaceToScreen, float zoom) {
    return {.toScreen = spaceToScreen, .spaceToScreen = spaceToScreen, .zoom = zoom};
}

void EnterCanvas(const Canvas& canvas, Inherited& state) {
    state.canvasOrder = canvas.order;
    // An in-world canvas changes only the order, and keeps the pass and brush it inherits.
    if (canvas.inWorld) {
        if (canvas.sortingLayer == "UI") *state.canvasOrder += uiLayerOrder;
        return;
    }
    float zoom = canvas.worldCamera ? canvas.worldCamera->Zoom() : state.brush.zoom;
    if (!canvas.zooms) zoom = 1;
    state.pass = canvas.order < 0 ? Pass::BehindWorld : Pass::Front;
    // The new brush drops the pose, alpha and clip gathered above. Its origin is the screen's
    // centre and its y axis points up: at zoom 2, a point 10 units up lies 20 pixels above the
    // centre.
    state.brush = BrushFor({Screen::bounds.Centre(), 0, {zoom, -zoom}}, zoom);
    state.brush.toScreen = state.brush.toScreen.Then(canvas.Object().DrawnPose());
}

/// Lets the canvas, group and raycaster of an object act on it and on all below it; true when it is a mask
/// too.
bool ApplyContainers(const SceneObject& object, Inherited& state) {
    bool masks = false;
    for (const auto& component : object.Components()) {
        const auto* container = dynamic_cast<const Container*>(component.get());
        if (!container) continue;
        // This comes before the check for live containers because a raycaster that is not live
        // must turn taps off. A live one cannot turn them on again below an object that refused
        // them.
        if (dynamic_cast<const CanvasRaycaster*>(container)) state.tappable &= container->IsLive();
        if (!container->IsLive()) continue;
        if (const auto* canvas = dynamic_cast<const Canvas*>(container)) EnterCanvas(*canvas, state);
        if (const auto* group = dynamic_cast<const CanvasGroup*>(container)) {
            state.brush.alpha *= group->alpha;
            state.tappable &= group->takesTaps;
        }
        masks |= dynamic_cast<const Mask*>(container) != nullptr;
    }
    return masks;
}

void Collect(SceneObject& object, Inherited state, std::vector<ScreenItem>& items) {
    state.brush.toScreen = state.brush.toScreen.Then(object.DrawnLocalPose());
    // Containers go first, so that they act on the object's own components too.
    const bool masks = ApplyContainers(object, state);
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        const auto* image = dynamic_cast<const Image*>(drawable);
        // An object without a size has no area to tap, so a handler alone does not make it a
        // target.
        const bool target = (image && image->blocksTaps) ||
                            (object.size != Vec2{0} && dynamic_cast<const PointerHandler*>(component.get()));
        if (!drawable && !target) continue;
        items.push_back({&object, drawable, target && state.tappable, state.brush, state.pass,
                         state.canvasOrder.value_or(drawable ? drawable->sortingOrder : 0)});
        if (image && !image->maskable) items.back().brush.clip = Screen::bounds;
    }
    // Only now is the clip narrowed, after the object's own items were added, so a mask cuts its
    // children but not itself. Nested masks leave just their overlap.
    if (masks)
        state.brush.clip = state.brush.clip.Intersection(state.brush.toScreen.Bounds(object.LocalRect()));
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive()) Collect(object.Child(i), state, items);
}

DrawCommand Fill(Color color, Blend blend) {
    return {
        .kind = DrawCommand::Kind::Fill, .style = {.color = color, .blend = blend}, .clip = Screen::bounds};
}

}  // namespace

std::vector<ScreenItem> ScreenItems() {
    const Ref<Camera> camera = Camera::Main();
    constexpr float pixelsPerUnit = Sprite::unitsPerWorldUnit;
    // Without a camera, the world's origin is the screen's centre and one unit is 100 pixels.
    const Brush world = camera ? BrushFor(camera->WorldToScreenPose(), camera->Zoom())
                               : BrushFor({Screen::bounds.Centre(), 0, {pixelsPerUnit, -pixelsPerUnit}}, 1);
    std::vector<ScreenItem> items;
    for (const auto& root : Scenes().Roots()) Collect(*root, {world}, items);
    // Being stable, the sort leaves items of equal pass and order as Collect found them: parents
    // behind children, earlier siblings behind later ones.
    std::ranges::stable_sort(items, {},
                             [](const ScreenItem& item) { return std::pair(item.pass, item.order); });
    return items;
}

DrawList ComposeFrame() {
    const Ref<Camera> camera = Camera::Main();
    DrawList frame{Fill(camera ? camera->background : Colors::black, Blend::Normal)};
    std::vector<ScreenItem> items = ScreenItems();
    const auto draw = [&](ScreenItem& item) {
        item.brush.list = &frame;
        if (item.drawable) Guarded(item.drawable, [&] { item.drawable->Draw(item.brush); });
    };

    // Empty means that no global light was met, which leaves the world at full brightness; a black
    // light would darken it.
    std::optional<Vec4> lighting;
    // The sort put the passes in order, so the first front item splits the list in two.
    const auto front = std::ranges::find(items, Pass::Front, &ScreenItem::pass);
    for (ScreenItem& item : std::span(items.begin(), front)) {
        draw(item);
        if (const auto* light = dynamic_cast<const Light*>(item.drawable); light && light->IsGlobal())
            lighting = lighting.value_or(Vec4{0}) + light->DrawnColor().ToVector() * light->intensity;
    }
    // Light adds up in physical terms, and the screen shows its square root, more or less.
    const Color lit =
        Color::FromVector(glm::sqrt(glm::clamp(lighting.value_or(Vec4{1}), 0.0f, 1.0f))).WithAlpha(1);
    // The fill covers what is in the list so far, hence its place between the passes. Lights
    // adding up to 0.25 in each channel multiply the world by 0.5.
    if (lit != Colors::white) frame.push_back(Fill(lit, Blend::Multiply));
    std::for_each(front, items.end(), draw);
    return frame;
}

}  // namespace Engine
