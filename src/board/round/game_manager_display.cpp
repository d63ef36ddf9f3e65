#include "board/round/game_manager.h"
#include "services/localisation/text_localiser_ui.h"

namespace Mossgrove {

void GameManager::DisplayGoals(const std::string& /*count*/) {
    const int trees = GetNumberOfTrees();
    treeTextDisplayer->Object().Get<TextLocaliserUI>()->SetLocalisedText(
        trees == 1 ? "youRestored1" : "youRestored", trees);
}

void GameManager::DisplayFunds() {
    fundTextDisp->text = fmt::format("<color=orange>{}</color> ", numberOfFunds);
    fundTextDisp->Object().Get<TextLocaliserUI>()->AddLocalisedText("funds");
}

}  // namespace Mossgrove
