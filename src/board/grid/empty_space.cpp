/*
 * Gives a cell its place, its look and its fade-in; Place has to come first, as Pos and the name
 * both come from it.
 */
#include "board/grid/empty_space.h"

namespace Mossgrove {

void EmptySpace::OnCreate() { _spriteRenderer = Object().Get<SpriteRenderer>(); }

void EmptySpace::Place(Vec2 position) {
    restingPosition = position;
    // A pooled cell may still point to the block of its former use.
    OccupiedSpace = nullptr;
    Object().name = fmt::format("Espaço Vazio {}", position);
}

void EmptySpace::SetEmptySpaceData(const Ref<EmptySpaceData>& data) {
    if (!data) return;
    emptySpaceData = data;
    if (!data->sprites.empty()) _spriteRenderer->sprite = data->sprites.front();
    _spriteRenderer->color = data->spaceColor;
}

Tween EmptySpace::Fade(float duration) {
    // The fade ends fully opaque, whatever alpha spaceColor has.
    _spriteRenderer->color.a = 0;
    return Tweens::Fade(*_spriteRenderer, 1, duration);
}

std::string EmptySpace::ToString() const { return fmt::format("{} at {}", Object().name, Pos()); }

}  // namespace Mossgrove
