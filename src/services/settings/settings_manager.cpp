/*
 * Switches sound and language, and keeps the icons, the flag and the listed texts in step. The
 * sound state is read back from the audio volume at creation, while the language index is static
 * and so shared between scenes.
 */
#include "services/settings/settings_manager.h"

#include "services/audio/audio_manager.h"
#include "services/scenes/scene_index.h"

namespace Mossgrove {

void SettingsManager::OnCreate() {
    toggle = !AudioManager::instance || AudioManager::instance->volume > 0;
    if (soundIcons) ShowSound(*soundIcons);
}

void SettingsManager::OnFirstFrame() {
    if (Scenes().ActiveIndex() != SceneIndex::menu) return;
    ShowFlag();
    uiLocalizedTexts = Scenes().FindAll<TextLocaliserUI>();
}

void SettingsManager::ToggleOnOff(SceneObject& iconHolder) {
    toggle = !toggle;
    // Needs a live AudioManager. A volume between 0 and 1 is not remembered: 0.4 becomes 0, then
    // 1.
    AudioManager::instance->volume = toggle ? 1 : 0;
    ShowSound(iconHolder);
}

void SettingsManager::ToggleLanguage() {
    if (LanguageFlags.empty()) throw std::logic_error("no language is offered");
    // Wraps around: with three languages, index 2 gives 3 % 3 = 0.
    languageIndex = (*languageIndex + 1) % LanguageFlags.size();
    SetLanguage(LanguageFlags[languageIndex].language);
}

void SettingsManager::SetLanguage(Language language) {
    LocalisationSystem::language = language;
    LocalisationSystem::UpdateLanguage();
    const auto offered = std::ranges::find(LanguageFlags, language, &Mossgrove::LanguageFlags::language);
    // A language that is not offered still takes effect, but the index and the flag stay as they
    // were.
    if (offered != LanguageFlags.end()) languageIndex = static_cast<size_t>(offered - LanguageFlags.begin());
    ShowFlag();
    for (const Ref<TextLocaliserUI>& text : uiLocalizedTexts)
        if (text) text->RestartText();
}

void SettingsManager::ShowSound(const SceneObject& iconHolder) const {
    iconHolder.Child(0).SetActive(toggle);
    iconHolder.Child(1).SetActive(!toggle);
}

void SettingsManager::ShowFlag() const {
    if (languageButtonImage) languageButtonImage->sprite = LanguageFlags.at(languageIndex).flagSprite;
}

}  // namespace Mossgrove
