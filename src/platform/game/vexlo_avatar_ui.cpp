/*
 * Draws avatars as layered cards and lets the player pick one of them. A menu card goes through
 * Setup, which draws it and then joins the group on its parent; a portrait goes through SetupOnly
 * and joins none. Pointer events run from the card to its group, which swaps the background
 * sprites and passes a picked avatar on to VexloVerdanManager. OnCreate must have run before
 * either setup, because it fills the layers and the species dictionary that Draw reads.
 */
#include "platform/game/vexlo_avatar_ui.h"

#include "platform/game/vexlo_verdan_manager.h"

namespace Mossgrove {
namespace {

// The values are indexes into avatarFeatures, so they must follow the order of the card's
// children.
enum Layer : size_t { Body, Face, Trim, Crest };

constexpr const char* mammal = "mammal";
constexpr const char* fish = "fish";

// The length is checked first, so a short form such as "#fff", with 4 characters instead of 7,
// gives no colour.
std::optional<Color> FurColour(std::string_view text) {
    return text.size() == std::string_view("#rrggbb").size() ? Color::FromHex(text) : std::nullopt;
}

}  // namespace

void VexloAvatarUI::OnCreate() {
    background = Object().Get<Image>();
    // An inactive child still takes its place, as a null, so that the indexes of the children
    // after it hold.
    for (const Ref<SceneObject>& child : Object().Children())
        avatarFeatures.push_back(child->IsActive() ? child->Get<Image>() : nullptr);
    // emplace keeps the first entry of a name, so without the throw a second one would be dropped
    // unnoticed.
    for (const AnimalSpecies& species : animalSpecies)
        if (!animalSpeciesDict.emplace(species.speciesName, species).second)
            throw DataError(fmt::format("the species \"{}\" is listed twice", species.speciesName));
}

void VexloAvatarUI::Setup(const Ref<VerdanBlocksAvatar>& shown) {
    Draw(*shown);
    Join(shown, shown->primary_color);
}

void VexloAvatarUI::Setup(const Ref<VexloDNADefaultAvatar>& shown) { Join(shown, shown->primary_color); }

void VexloAvatarUI::SetupOnly(const Ref<VerdanBlocksAvatar>& shown) {
    avatar = shown;
    background->color = Colors::clear;
    if (!shown) return;
    Draw(*shown);
    // Only a mammal keeps a positive x scale; the others are mirrored. Taking abs first keeps
    // repeated calls from flipping back: -2 becomes 2 for a mammal and stays -2 for a fish.
    Object().scale.x = std::abs(Object().scale.x) * (shown->animal_species == mammal ? 1.0f : -1.0f);
}

void VexloAvatarUI::Join(const Ref<VexloDNADefaultAvatar>& shown, Color colour) {
    avatar = shown;
    background->color = colour;
    if (const Ref<SceneObject> parent = Object().Parent())
        vexloUISelectionScreen = parent->Get<VexloAvatarUIGroup>();
    if (vexloUISelectionScreen) vexloUISelectionScreen->Subscribe(*this);
}

void VexloAvatarUI::Draw(const VerdanBlocksAvatar& shown) {
    // The card may have shown another species before, and the paths below set only the layers they
    // need, so old parts would stay visible.
    for (const Layer layer : {Face, Trim, Crest}) ShowLayer(layer, nullptr, Colors::clear);

    const std::string name = shown.animal_species.value_or(fish);
    const auto entry = animalSpeciesDict.find(name);
    const std::optional<Color> fur = FurColour(shown.animal_Fur_color);
    if (entry == animalSpeciesDict.end() || !fur) {
        Log::Error(R"(VexloAvatarUI- Cannot draw the species "{}" with the fur colour "{}")", name,
                   shown.animal_Fur_color);
        return ShowLayer(Body, plainSprite);
    }

    const AnimalSpecies& species = entry->second;
    // Only an avatar without a species is the tinted fish; one that names "fish" is a plain sprite like any
    // other species.
    const bool isFish = !shown.animal_species;
    const bool isLayered = name == mammal || isFish;
    ShowLayer(Body, species.Sprite, isLayered ? *fur : Colors::white);
    // A mammal needs at least two otherSprites and the tinted fish three; at() throws when the
    // data lists fewer.
    if (isLayered) {
        ShowLayer(Face, species.otherSprites.at(0));
        ShowLayer(Trim, species.otherSprites.at(1), *fur, species.shadowGlowMat);
    }
    if (isFish) ShowLayer(Crest, species.otherSprites.at(2), *fur, species.shadowGlowMat);

    const auto clothes = std::ranges::find(species.scientificFieldProps, shown.scientif_field,
                                           &ScientificFieldProp::scientificField);
    if (clothes != species.scientificFieldProps.end()) avatarFeatures.back()->sprite = clothes->sprite;
}

void VexloAvatarUI::ShowLayer(size_t layer, const Ref<Sprite>& sprite, Color tint,
                              const Ref<Material>& material) const {
    Image& image = *avatarFeatures.at(layer);
    image.sprite = sprite;
    image.color = tint;
    image.material = material;
}

void VexloAvatarUI::OnPointerEnter() {
    if (vexloUISelectionScreen) vexloUISelectionScreen->OnAvatarEnter(*this);
}

void VexloAvatarUI::OnPointerExit() {
    if (vexloUISelectionScreen) vexloUISelectionScreen->OnAvatarExit(*this);
}

void VexloAvatarUI::OnPointerClick() {
    if (vexloUISelectionScreen) vexloUISelectionScreen->OnAvatarSelected(*this);
}

void VexloAvatarUIGroup::OnAvatarEnter(VexloAvatarUI& card) const {
    // Resetting first leaves at most one card with the hover sprite. The picked card is skipped by
    // both steps and keeps its own.
    ResetAvatars();
    if (selectedAvatar.Get() != &card) card.background->sprite = tabHover;
}

void VexloAvatarUIGroup::OnAvatarSelected(VexloAvatarUI& card) {
    // The old mark goes off before the new one comes on, so picking the same card twice leaves it
    // marked.
    if (selectedAvatar && selectedAvatar->pickedMark) selectedAvatar->pickedMark->SetActive(false);
    if (card.pickedMark) card.pickedMark->SetActive(true);
    // This must precede ResetAvatars, which spares the selected card and so returns the previous
    // one to idle.
    selectedAvatar = card;
    VexloVerdanManager::Instance()->SetCurrentAvatar(card.avatar);
    ResetAvatars();
    card.background->sprite = tabSelect;
}

void VexloAvatarUIGroup::ResetAvatars() const {
    for (const Ref<VexloAvatarUI>& card : avatarUIGroup)
        if (card && card != selectedAvatar) card->background->sprite = tabIdle;
}

}  // namespace Mossgrove
