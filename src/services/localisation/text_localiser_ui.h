#pragma once

#include "services/localisation/localisation_system.h"

namespace Mossgrove {

/// Fills its object's Text from a key. The text follows a change of language, on an inactive object too,
/// unless other code has written to it since.
class TextLocaliserUI : public Component {
public:
    std::string key = "none";
    DATA_FIELDS(TextLocaliserUI, (Component), key)

    void RestartText() { SetLocalisedText(key); }

    /// Shows another key's text, filled as by LocalisationSystem::Fill, and returns it.
    std::string SetLocalisedText(const std::string& otherKey, const std::vector<std::string>& values = {});
    std::string SetLocalisedText(const std::string& otherKey, int value) {
        return SetLocalisedText(otherKey, std::vector{std::to_string(value)});
    }
    /// Appends such a text, and returns only what it appended.
    std::string AddLocalisedText(const std::string& otherKey, const std::vector<std::string>& values = {});
    std::string AddLocalisedText(const std::string& otherKey, int value) {
        return AddLocalisedText(otherKey, std::vector{std::to_string(value)});
    }

protected:
    void OnCreate() override;

private:
    struct Shown {
        std::string key;
        std::vector<std::string> values;
        std::string text;
    };

    Text& TextUI() const { return *Object().Get<Text>(); }

    Shown shown;
};

}  // namespace Mossgrove
