/*
 * Puts looked-up texts into the object's Text and keeps the last key, values and result in shown.
 * On a change of language, shown is compared with the text on display; if they match, the same key
 * and values are filled in again.
 */
#include "services/localisation/text_localiser_ui.h"

namespace Mossgrove {

void TextLocaliserUI::OnCreate() {
    RestartText();
    LocalisationSystem::OnLanguageChanged.Subscribe(this, [this] {
        if (const Shown last = shown; last.text == TextUI().text) SetLocalisedText(last.key, last.values);
    });
}

std::string TextLocaliserUI::SetLocalisedText(const std::string& otherKey,
                                              const std::vector<std::string>& values) {
    shown = {otherKey, values, LocalisationSystem::Fill(otherKey, values)};
    TextUI().text = shown.text;
    return shown.text;
}

std::string TextLocaliserUI::AddLocalisedText(const std::string& otherKey,
                                              const std::vector<std::string>& values) {
    std::string added = LocalisationSystem::Fill(otherKey, values);
    // shown stays as it was, so after a non-empty addition the two differ and a change of language
    // leaves the text alone.
    TextUI().text += added;
    return added;
}

}  // namespace Mossgrove
