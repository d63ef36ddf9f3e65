/*
 * Lays out the shown children from the top left, row by row. Arrange counts them, settles the cell
 * size and the indent, and then writes each child's size and local position. Hidden or doomed
 * children take no slot, so the others close up.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void GridLayout::Arrange() {
    SceneObject& box = Object();
    const auto isShown = [&](int i) { return box.Child(i).IsActive() && !box.Child(i).IsDoomed(); };
    int count = 0;
    for (int i = 0; i < box.ChildCount(); ++i) count += isShown(i);
    if (count == 0) return;

    const int across = std::max(columns, 1);
    // Rounds the rows up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const Vec2 cells{across, (count + across - 1) / across};
    const Vec2 gaps = spacing * (cells - 1.0f),
               padded{padding.left + padding.right, padding.top + padding.bottom};
    const Vec2 shared = (box.size - padded - gaps) / cells;
    const Vec2 cell{cellSize.x > 0 ? cellSize.x : shared.x, cellSize.y > 0 ? cellSize.y : shared.y};
    // Has to come before LocalRect is read below, since the top edge depends on the height.
    if (fitHeight) box.size.y = cell.y * cells.y + gaps.y + padded.y;

    const auto used = static_cast<float>(std::min(across, count));
    // The room left beside the first row. A box 500 wide with 3 cells of 100 and spacing 10 has
    // 500 - 330 + 10 = 180 to spare, so the indent is 90.
    const float spare = box.size.x - used * (cell.x + spacing.x) + spacing.x;
    const Vec2 sides{padding.left, padding.right};
    float indent = cellSize.x > 0 ? spare / 2 : sides.x;
    // The check also keeps the lower bound of the clamp from passing the upper one. A block too
    // wide for its padding just stays centred.
    if (cellSize.x > 0 && spare >= padded.x) indent = std::clamp(indent, sides.x, spare - sides.y);
    const Vec2 topLeft = Vec2{box.LocalRect().min.x, box.LocalRect().max.y} + Vec2{indent, -padding.top};
    for (int i = 0, slot = 0; i < box.ChildCount(); ++i) {
        if (!isShown(i)) continue;
        SceneObject& child = box.Child(i);
        const Vec2 corner = topLeft + Vec2{slot % across, -(slot / across)} * (cell + spacing);
        child.size = cell;
        // Goes from the cell's top left corner to the child's pivot: a pivot of (0.5, 0.5) in a
        // cell of 100 adds (50, -50).
        child.SetLocalPosition(corner + cell * (child.pivot - Vec2{0, 1}));
        ++slot;
    }
}

}  // namespace Engine
