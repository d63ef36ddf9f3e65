#pragma once

#include "services/localisation/text_localiser_ui.h"

namespace Mossgrove {

/// The switches for sound and language. Both last for the launch and are not saved.
class SettingsManager : public Component {
public:
    Ref<Image> languageButtonImage;
    /// In switching order, and the same in every scene.
    std::vector<Mossgrove::LanguageFlags> LanguageFlags;
    /// Restarted after a change of language. In the menu, these are all the texts on show.
    std::vector<Ref<TextLocaliserUI>> uiLocalizedTexts;
    /// The icon holder that is given to ToggleOnOff, so that it starts out right; optional.
    Ref<SceneObject> soundIcons;
    DATA_FIELDS(SettingsManager, (Component), languageButtonImage, LanguageFlags, uiLocalizedTexts,
                soundIcons)

    bool toggle = true;  ///< whether sound is on
    static inline PerLaunch<size_t> languageIndex;

    /// The first child of `iconHolder` is shown while sound is on, the second while it is off.
    void ToggleOnOff(SceneObject& iconHolder);
    void ToggleLanguage();
    void SetLanguage(Language language);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowSound(const SceneObject& iconHolder) const;
    void ShowFlag() const;
};

}  // namespace Mossgrove
