/*
 * What boosters have in common: a check on loading that the template holds a cinematic, the choice
 * of texts for the player's language, and payment out of the funds.
 */
#include "boosters/booster.h"

#include "board/score/score_board.h"
#include "boosters/cinematics/booster_cinematic.h"
#include "services/localisation/localisation_system.h"

namespace Mossgrove {

void Booster::OnLoad() {
    // The member BoosterCinematic hides the class of that name here, so the type has to be written
    // with its namespace.
    if (!BoosterCinematic || !BoosterCinematic->Has<Mossgrove::BoosterCinematic>())
        Refuse("a booster needs a template with a cinematic as its BoosterCinematic");
}

std::string Booster::GetLocalisedName() const {
    // The name is its own key, so one without a translation is shown as it stands.
    return LocalisationSystem::GetLocalisedValue(name).value_or(name);
}

const std::string& Booster::GetLocalisedDescription() const {
    return LocalisationSystem::Choose(description, descrição);
}

int Booster::Purchase() {
    Funds funds;
    // A price of 20 can be paid from exactly 20, which leaves 0; with 19 nothing is taken.
    if (funds < price) {
        Log::Error("Funds Insuficientes para a compra de {} reais", price);
        return fundsAreShort;
    }
    return funds += -price;
}

}  // namespace Mossgrove
