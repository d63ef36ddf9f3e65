/*
 * Fills the win panel's text and adds goal pictures to a grid. The constructors gather the
 * pictures from the goals, and Execute turns each into an icon, queues its entrance and then lays
 * the whole grid out again.
 */
#include "board/display/cmd_display.h"

namespace Mossgrove {
namespace {

constexpr int mostIconColumns = 4;

Padding IconPadding(int columns) {
    const int crowding = columns * columns * columns * columns;
    if (columns == 1) return {.left = 200};
    if (columns == 2) return {.left = 10 * crowding - 20, .right = 10 * crowding - 20};
    // Integer division: 3 columns give 81 / 10 = 8, so -2 left and 8 right; 4 columns give 25, so
    // 15 and 25.
    return {.left = crowding / 10 - 10, .right = crowding / 10};
}

}  // namespace

CmdDisplayFunds::CmdDisplayFunds(const BlockGoals& goals, GridLayout& grid, Template& icon)
    : CmdDisplayIcons(grid, icon) {
    for (const auto& goal : goals) pictures.push_back(goal.goalData->tileSprite);
}

CmdDisplayAnimals::CmdDisplayAnimals(const AnimalGoals& goals, GridLayout& grid, Template& icon)
    : CmdDisplayIcons(grid, icon) {
    for (const auto& goal : goals) pictures.push_back(goal.goalData->miscSprite);
}

void CmdDisplayIcons::Execute(Text& field, const std::string& text) {
    field.text = text;
    const Sequence entrance(flexibleGridLayout);
    for (float at = 0; const Ref<Sprite>& picture : pictures) {
        SceneObject& icon = iconTemplate->Instantiate(flexibleGridLayout->Object());
        Image& image = *icon.Get<Image>();
        image.sprite = picture;
        if (icon.ChildCount() > 0) icon.Child(0).SetActive(false);
        entrance.Insert(at, Tweens::Fade(image, 1, 0.15f).From(0))
            .Insert(at, Tweens::Value(image, image.overlay, 0, 0.55f).From(1))
            .Insert(at, Tweens::AnchorMoveY(icon, 5, 0.25f).Loops(2))
            .Insert(at, Tweens::ScaleX(icon, 0.9f, 0.35f).Loops(2));
        ++at;
    }
    // The trees and the animals share the grid.
    flexibleGridLayout->columns = std::min(flexibleGridLayout->Object().ChildCount(), mostIconColumns);
    // Needs the column count set just before: with 3 icons already in the grid and 2 added, 5 is
    // capped to 4 columns. Arrange comes last so that it works from both values.
    flexibleGridLayout->padding = IconPadding(flexibleGridLayout->columns);
    flexibleGridLayout->Arrange();
}

}  // namespace Mossgrove
