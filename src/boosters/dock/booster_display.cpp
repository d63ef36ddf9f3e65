/*
 * Places the highlight that shows where a booster will act, and slides the dock up and down. A
 * touch reaches Select, which records whether it began on the board and moves the highlight to the
 * nearest cell. The controller turns the highlight on through beginDisplay, and later reads the
 * recorded flag and the highlight's position to start the cinematic.
 */
#include "boosters/dock/booster_display.h"

#include "boosters/dock/booster_controller.h"
#include "services/audio/audio_manager.h"
#include "services/input/input_manager.h"

namespace Mossgrove {
namespace {

// Squares keep the order of lengths, so comparisons need no square root.
float SquaredLength(Vec2 vector) { return glm::dot(vector, vector); }

}  // namespace

void BoosterDisplay::OnCreate() {
    gridGenerator = Scenes().FindWithTag<GridGenerator>("GridGenerator");
    displayer = Object().GetInChildren<TileArea>();
    rend = Object().GetInChildren<SpriteRenderer>();
    displayer->Object().SetActive(false);
}

void BoosterDisplay::OnEnable() {
    InputManager::Instance()->OnStartTouch.Subscribe(WhileEnabled(),
                                                     [this](Vec2 position, float) { Select(position); });
}

void BoosterDisplay::OnUpdate() {
    displayer->Object().SetActive(beginDisplay);
    if (beginDisplay) FitHighlight();
    // Amounts are read afresh on each update, so the buttons follow gifts and use without being
    // told.
    for (const auto& button : boosterController->getButtons())
        button->ShowAmount(boosterController->getContainer().AmountOf(button->GetBooster()));
}

void BoosterDisplay::SelectBooster(const Ref<Booster>& selected) {
    // It starts in the middle, and from then on stays where it was, but on a cell.
    MoveToCellNearest(booster ? displayer->Object().Position() : GridGenerator::Center());
    // Assigned only after the move above, which takes a null booster as the sign of a first
    // selection.
    booster = selected;
    // A range as long as the board goes in the middle: 5 by 5 on a board of 5 by 5 gives 50 on
    // both sides.
    if (SquaredLength(booster->GetRange()) == SquaredLength(gridGenerator->GridWorldSize()))
        displayer->Object().SetPosition(GridGenerator::Center());
    FitHighlight();
}

void BoosterDisplay::FitHighlight() {
    const bool wholeBoard = booster->Aim() == Booster::Aiming::WholeBoard;
    // A whole-board booster is measured by the grid and not by its own range, so the highlight
    // follows a board that has grown.
    displayer->SetArea(wholeBoard ? gridGenerator->GridWorldSizeInt() : booster->GetRange());
    rend->size = displayer->GetArea();
    if (wholeBoard) displayer->Object().SetPosition(GridGenerator::Center());
}

void BoosterDisplay::Select(Vec2 position) {
    // The touch has to lie on a space with no pointer target over it. This is recorded before the
    // return below, because UseBooster needs it for boosters that are not aimed at a cell too.
    clickWithinRange = gridGenerator->GetSpaceUnder(position) &&
                       !PointerRouter::TargetAt(Camera::Main()->WorldToScreen(position));
    if (!beginDisplay || booster->Aim() != Booster::Aiming::AtCell) return;
    AudioManager::instance->Play(selectSpaceSFX);
    Log::Warning("{}", SquaredLength(gridGenerator->GridWorldSize()));
    MoveToCellNearest(position);
}

void BoosterDisplay::MoveToCellNearest(Vec2 position) {
    const auto distance = [position](Vec2 cell) { return SquaredLength(cell - position); };
    // The grid must have at least one space, since std::ranges::min has no result for an empty
    // range.
    const Vec2 nearest = std::ranges::min(gridGenerator->GetSpacePositions(), {}, distance);
    // A point farther off than the board's diagonal leaves the highlight where it is. On a board
    // of 6 by 8 the limit is 36 + 64 = 100, a distance of 10.
    if (distance(nearest) < SquaredLength(gridGenerator->GridWorldSize()))
        displayer->Object().SetPosition(nearest);
}

void BoosterDisplay::ShowButtons() {
    constexpr float raised = 268, perButton = 196, rim = 80, widest = Screen::width - 10;
    const auto count = static_cast<int>(boosterController->getButtons().size());
    // Three buttons ask for 80 + 3 * 196 = 668; with more, the dock widens until the screen's
    // limit holds it.
    boosterGridSelection->size.x = std::min(rim + perButton * static_cast<float>(count), widest);
    if (const auto row = boosterGridSelection->Get<GridLayout>()) row->columns = count;
    AudioManager::instance->Play(boosterController->DockUp());
    SlideDock(raised, 0.4f);
}

void BoosterDisplay::HideButtons() { SlideDock(0, 0.5f); }

void BoosterDisplay::SlideDock(float y, float seconds) {
    // Ends a slide still under way, so that hiding the dock while it rises does not leave two
    // tweens moving it.
    slide.Kill();
    slide = Tweens::AnchorMoveY(*boosterGridSelection, y, seconds);
}

}  // namespace Mossgrove
