#pragma once

#include "services/game.h"

namespace Mossgrove {

enum class Language { English = 0, PortugueseBR = 1, France = 2 };
DATA_ENUM(Language, English, PortugueseBR, France)

/// A language and the flag that stands for it.
struct LanguageFlags {
    Language language = Language::English;
    Ref<Sprite> flagSprite;
    DATA_FIELDS(LanguageFlags, (), language, flagSprite)
};

/// The player's texts by key, from the current language's file in data/LocalisationFiles/.
class LocalisationSystem {
public:
    /// Every launch starts in English. After changing it, call UpdateLanguage.
    static inline PerLaunch<Language> language;
    /// Raised by UpdateLanguage, once the new texts are in.
    static inline Event<> OnLanguageChanged;

    static std::optional<std::string> GetLocalisedValue(const std::string& key);
    /// The key's text, empty when there is none, with `values` in place of its stars. Values left over are
    /// appended, each after a blank; stars left over stay.
    static std::string Fill(const std::string& key, const std::vector<std::string>& values = {});
    /// For what an asset holds in two languages only: French players get the English.
    static const std::string& Choose(const std::string& english, const std::string& portuguese);

    static void Init();
    static void UpdateLanguage();

private:
    static inline PerLaunch<std::optional<std::map<std::string, std::string>>> localised;
};

}  // namespace Mossgrove
