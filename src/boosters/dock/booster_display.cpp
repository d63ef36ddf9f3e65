#include "boosters/dock/booster_display.h"

#include "boosters/dock/booster_controller.h"
#include "services/audio/audio_manager.h"
#include "services/input/input_manager.h"

namespace Mossgrove {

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
    for (const auto& button : boosterController->getButtons())
        button->ShowAmount(boosterController->getContainer().AmountOf(button->GetBooster()));
}

void BoosterDisplay::SelectBooster(const Ref<Booster>& selected) {
    booster = selected;
    MoveToCellNearest(GridGenerator::Center());
    FitHighlight();
}

void BoosterDisplay::FitHighlight() {
    const bool wholeBoard = booster->Aim() == Booster::Aiming::WholeBoard;
    displayer->SetArea(wholeBoard ? gridGenerator->GridWorldSizeInt() : booster->GetRange());
    rend->size = displayer->GetArea();
    if (wholeBoard) displayer->Object().SetPosition(GridGenerator::Center());
}

void BoosterDisplay::Select(Vec2 position) {
    clickWithinRange = gridGenerator->GetSpaceUnder(position) &&
                       !PointerRouter::TargetAt(Camera::Main()->WorldToScreen(position));
    if (!beginDisplay || !clickWithinRange || booster->Aim() != Booster::Aiming::AtCell) return;
    AudioManager::instance->Play(selectSpaceSFX);
    MoveToCellNearest(position);
}

void BoosterDisplay::MoveToCellNearest(Vec2 position) {
    const auto distance = [position](Vec2 cell) { return glm::distance(cell, position); };
    displayer->Object().SetPosition(std::ranges::min(gridGenerator->GetSpacePositions(), {}, distance));
}

void BoosterDisplay::ShowButtons() {
    constexpr float raised = 268, perButton = 196, rim = 80, widest = Screen::width - 10;
    const auto count = static_cast<int>(boosterController->getButtons().size());
    boosterGridSelection->size.x = std::min(rim + perButton * static_cast<float>(count), widest);
    if (const auto row = boosterGridSelection->Get<GridLayout>()) row->columns = count;
    AudioManager::instance->Play(boosterController->DockUp());
    SlideDock(raised, 0.4f);
}

void BoosterDisplay::HideButtons() { SlideDock(0, 0.5f); }

void BoosterDisplay::SlideDock(float y, float seconds) {
    slide.Kill();
    slide = Tweens::AnchorMoveY(*boosterGridSelection, y, seconds);
}

}  // namespace Mossgrove
