#pragma once

#include "board/collectables/collectable_data.h"

namespace Mossgrove {

/// One entry of the science collection, on an object with a Button. It opens once its species is collected.
class ScientificData : public Component {
public:
    Ref<CollectableData> collectable;
    Ref<Text> text;  ///< the entry's own label and picture
    Ref<Image> buttonImage;
    Ref<Text> scienceText, descriptionText;  ///< the detail panel's name, description and picture
    Ref<Image> scienceImage;
    /// The French name and description, which the collectable has no place for. Without them English is
    /// shown.
    std::string colName, description;
    bool collected = false;
    DATA_FIELDS(ScientificData, (Component), collectable, text, buttonImage, scienceText, descriptionText,
                scienceImage, colName, description, collected)

    void SetProperties() const;
    /// The description in the player's language.
    std::string CheckDescriptionLanguage(const CollectableData& data) const;
    void CheckIfCollected() const;
    /// Shows this entry in the detail panel.
    void ChageInfo() const;

protected:
    void OnCreate() override { Object().Get<Button>()->interactable = false; }

private:
    std::string LocalisedName() const;
};

}  // namespace Mossgrove
