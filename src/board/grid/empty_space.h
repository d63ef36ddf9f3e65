#pragma once

#include "services/game.h"

namespace Mossgrove {

class TileBlock;

/// The look of a cell.
class EmptySpaceData : public Asset {
public:
    std::vector<Ref<Sprite>> sprites;  ///< the first is used
    Color spaceColor;
    DATA_FIELDS(EmptySpaceData, (Asset), sprites, spaceColor)
};

/// One cell of the board. Its object also has a SpriteRenderer.
class EmptySpace : public Component {
public:
    DATA_FIELDS(EmptySpace, (Component))

    Ref<EmptySpaceData> emptySpaceData;
    /// Empty when the cell is free. Only blocks write it.
    Ref<TileBlock> OccupiedSpace;

    /// Makes it the free cell of that position.
    void Place(Vec2 position);
    /// Where it rests, even while it is still falling.
    Vec2 Pos() const { return restingPosition; }
    /// With no data it keeps the look that it has.
    void SetEmptySpaceData(const Ref<EmptySpaceData>& data);
    SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }
    /// Fades it in from nothing.
    Tween Fade(float duration);
    std::string ToString() const;

protected:
    void OnCreate() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Vec2 restingPosition{0};
};

}  // namespace Mossgrove
