#pragma once

#include "platform/game/verdan_records.h"

namespace Mossgrove {

class VexloAvatarUIGroup;

/// The clothes of one field of science.
struct ScientificFieldProp {
    Ref<Sprite> sprite;
    std::string scientificField;
    DATA_FIELDS(ScientificFieldProp, (), sprite, scientificField)
};

/// The drawing of one species.
struct AnimalSpecies {
    std::string speciesName;
    Ref<Engine::Sprite> Sprite;
    std::vector<Ref<Engine::Sprite>> otherSprites;  ///< for the layers after the first
    Ref<Material> shadowGlowMat;
    std::vector<ScientificFieldProp> scientificFieldProps;
    DATA_FIELDS(AnimalSpecies, (), speciesName, Sprite, otherSprites, shadowGlowMat, scientificFieldProps)
};

/// A card that draws an avatar as a scientist (the template ui/avatar-card). Its children are the layers: the
/// animal, three further parts of it, and last the clothes.
class VexloAvatarUI : public Component, public PointerHandler {
public:
    std::vector<AnimalSpecies> animalSpecies;
    Ref<Sprite> plainSprite;      ///< stands in for an avatar that cannot be drawn
    Ref<SceneObject> pickedMark;  ///< shown while it is the picked card; optional
    DATA_FIELDS(VexloAvatarUI, (Component), animalSpecies, plainSprite, pickedMark)

    Ref<Image> background;
    Ref<VexloDNADefaultAvatar> avatar;

    /// As a card of the menu, which joins the group on its parent.
    void Setup(const Ref<VerdanBlocksAvatar>& shown);
    /// The same for an avatar of which only the colour is known.
    void Setup(const Ref<VexloDNADefaultAvatar>& shown);
    /// A record has no picture.
    static void Setup(const VexloLegacyRecord& /*record*/) {}
    /// As a portrait, without the card behind it.
    void SetupOnly(const Ref<VerdanBlocksAvatar>& shown);

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

protected:
    void OnCreate() override;

private:
    void Draw(const VerdanBlocksAvatar& shown);
    void ShowLayer(size_t layer, const Ref<Sprite>& sprite, Color tint = Colors::white,
                   const Ref<Material>& material = {}) const;
    void Join(const Ref<VexloDNADefaultAvatar>& shown, Color colour);

    std::map<std::string, AnimalSpecies> animalSpeciesDict;
    std::vector<Ref<Image>> avatarFeatures;
    Ref<VexloAvatarUIGroup> vexloUISelectionScreen;
};

/// The cards of the menu, of which one can be picked. It stands on their parent.
class VexloAvatarUIGroup : public Component {
public:
    Ref<Sprite> tabIdle, tabHover, tabSelect;
    DATA_FIELDS(VexloAvatarUIGroup, (Component), tabIdle, tabHover, tabSelect)

    Ref<VexloAvatarUI> GetSelectedAvatar() const { return selectedAvatar; }
    void Subscribe(VexloAvatarUI& card) { avatarUIGroup.emplace_back(card); }
    void OnAvatarEnter(VexloAvatarUI& card) const;
    void OnAvatarExit(VexloAvatarUI& /*card*/) const { ResetAvatars(); }
    /// Makes the card's avatar the one that the game plays with.
    void OnAvatarSelected(VexloAvatarUI& card);

private:
    void ResetAvatars() const;

    Ref<VexloAvatarUI> selectedAvatar;
    std::vector<Ref<VexloAvatarUI>> avatarUIGroup;
};

}  // namespace Mossgrove
