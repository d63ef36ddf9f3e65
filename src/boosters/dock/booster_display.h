#pragma once

#include "board/grid/grid_generator.h"
#include "boosters/booster.h"

namespace Mossgrove {

class BoosterController;

/// Aims the highlight, which is a child with a TileArea and a SpriteRenderer, and keeps the dock up to date.
class BoosterDisplay : public Component, public ISelection {
public:
    Ref<BoosterController> boosterController;
    Ref<Sound> selectSpaceSFX;
    Ref<SceneObject> boosterGridSelection;  ///< the dock: it hangs below the screen at an anchored y of 0
    DATA_FIELDS(BoosterDisplay, (Component), boosterController, selectSpaceSFX, boosterGridSelection)

    bool beginDisplay = false;      ///< the highlight is shown and goes to each touch
    bool clickWithinRange = false;  ///< the last touch began on a cell that nothing covers

    TileArea& getArea() const { return *displayer; }
    void SelectBooster(const Ref<Booster>& selected);
    /// A touch has begun at this point of the world.
    void Select(Vec2 position) override;
    /// Gives the highlight the booster's size. One that covers the board follows it as it grows.
    void FitHighlight();

    /// Makes the dock as wide as its buttons need, and raises it.
    void ShowButtons();
    void HideButtons();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Not for a point that is farther from every cell than the board's diagonal is long.
    void MoveToCellNearest(Vec2 position);
    void SlideDock(float y, float seconds);

    Ref<Booster> booster;
    Ref<GridGenerator> gridGenerator;
    Ref<TileArea> displayer;
    Ref<SpriteRenderer> rend;
    Tween slide;
};

}  // namespace Mossgrove
