/*
 * Shows one species of the science collection. SetProperties dresses the entry itself and, if the
 * species is collected, opens it; ChageInfo copies the same species into the detail panel.
 */
#include "board/collectables/scientific_data.h"

#include "services/localisation/localisation_system.h"

namespace Mossgrove {
namespace {

std::string Localised(const std::string& english, const std::string& portuguese, const std::string& french) {
    if (LocalisationSystem::language == Language::France && !french.empty()) return french;
    return LocalisationSystem::Choose(english, portuguese);
}

}  // namespace

void ScientificData::SetProperties() const {
    buttonImage->sprite = collectable->image;
    CheckIfCollected();
}

std::string ScientificData::CheckDescriptionLanguage(const CollectableData& data) const {
    return Localised(data.descriptionEn, data.descriptionBr, description);
}

std::string ScientificData::LocalisedName() const {
    const std::string name = Localised(collectable->colNameEn, collectable->colName, colName);
    // A name missing in the chosen language falls back to the collectable's colName, so that the
    // label is not left blank; descriptions have no such fallback.
    return name.empty() ? collectable->colName : name;
}

void ScientificData::CheckIfCollected() const {
    // Leaves an uncollected entry as OnCreate made it, with its button off.
    if (!collected) return;
    Object().Get<Button>()->interactable = true;
    text->text = LocalisedName();
    buttonImage->color = Colors::white;
}

void ScientificData::ChageInfo() const {
    scienceImage->sprite = collectable->image;
    scienceText->text = LocalisedName();
    descriptionText->text = CheckDescriptionLanguage(*collectable);
}

}  // namespace Mossgrove
