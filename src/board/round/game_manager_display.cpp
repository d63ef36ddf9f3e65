/*
 * Writes the end-of-level sentences and counts the funds up on screen. DisplayGoals sets the tree
 * sentence and, where the level has animal goals, adds the animal one to it. DisplayFunds starts a
 * routine that does the counting.
 */
#include "board/display/cmd_display.h"
#include "board/round/game_manager.h"
#include "services/localisation/localisation_system.h"
#include "services/localisation/text_localiser_ui.h"

namespace Mossgrove {
namespace {

/// One more each frame.
Routine CountFunds(Ref<Text> counter, int funds) {
    // Shows funds + 1 numbers, zero included: funds of 30 take 31 frames after the first second,
    // and negative funds show nothing.
    co_await Seconds(1);
    for (int shown = 0; shown <= funds; ++shown) {
        CmdDisplayFund().Execute(
            *counter, fmt::format("<color=orange>{}</color> {}", shown, LocalisationSystem::Fill("funds")));
        co_await NextFrame();
    }
}

}  // namespace

// The count given here goes into the animal sentence alone; the tree sentence takes
// GetNumberOfTrees.
void GameManager::DisplayGoals(const std::string& count) {
    TextLocaliserUI& sentence = *treeTextDisplayer->Object().Get<TextLocaliserUI>();
    const int trees = GetNumberOfTrees();
    CmdDisplayFunds(goals, *iconGridLayout, *iconTemplate)
        .Execute(*treeTextDisplayer,
                 sentence.SetLocalisedText(trees == 1 ? "youRestored1" : "youRestored", trees));
    if (!GameWithAnimals() || animalsGoals.empty()) return;
    const char* rescued = GetNumberOfAnimalsSaved() == 1 ? "youRescued1" : "youRescued";
    CmdDisplayAnimals(animalsGoals, *iconGridLayout, *iconTemplate)
        .Execute(*treeTextDisplayer, sentence.AddLocalisedText(rescued, {count}));
}

void GameManager::DisplayFunds() { StartRoutine(CountFunds(fundTextDisp, numberOfFunds)); }

}  // namespace Mossgrove
