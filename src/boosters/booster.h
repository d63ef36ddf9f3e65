#pragma once

#include "board/grid/tile_area.h"
#include "services/audio/sound.h"

namespace Mossgrove {

class VerdanBlocksItem;

/// Something that funds can buy.
class IPurchasable {
public:
    static constexpr int fundsAreShort = -1;

    virtual ~IPurchasable() = default;
    /// Pays the price and returns the funds that are left, or `fundsAreShort` without paying.
    virtual int Purchase() = 0;
};

/// A booster that an item of the Vexlo platform retunes, for the rest of the launch.
class IVexloBooster {
public:
    virtual ~IVexloBooster() = default;
    virtual void SetBoosterByItem(const VerdanBlocksItem& item) = 0;
};

/// A kind of one-shot help, bought in the shop and used on the board.
class Booster : public Asset, public IPurchasable, public IVexloBooster {
public:
    /// What the touch that uses a booster chooses.
    enum class Aiming { AtCell, WholeBoard, None };

    Ref<Sprite> icon;
    Color colorOverlay;
    std::string name = "Booster Name";  ///< in English, and its own localisation key
    std::string description = "Booster description goes gere";
    std::string descrição = "descrição do booster vem aqui";
    int price = 20;
    Ref<Sound> boosterTheme;
    Ref<Template> BoosterCinematic;
    ContactFilter Filter2D;
    IVec2 AreaRange{0};     ///< in cells; odd sizes lie evenly round the cell aimed at
    float duration = 1.5f;  ///< how long the cinematic lingers before the booster acts
    DATA_FIELDS(Booster, (Asset), icon, colorOverlay, name, description, descrição, price, boosterTheme,
                BoosterCinematic, Filter2D, AreaRange, duration)

    /// The family by which a platform item finds its booster: "Water" or "Certificate".
    std::string boosterType;

    Ref<Sprite> Icon() const { return icon; }
    Color ColorOverlay() const { return colorOverlay; }
    Ref<Sound> GetTheme() const { return boosterTheme; }
    const std::string& getElement() const { return boosterType; }
    IVec2 GetRange() const { return AreaRange; }
    std::string GetLocalisedName() const;
    const std::string& GetLocalisedDescription() const;

    int Purchase() override;
    virtual Aiming Aim() const { return Aiming::AtCell; }
    /// Acts on the board, round the highlight.
    virtual void Apply(TileArea& area) = 0;

protected:
    explicit Booster(std::string family) : boosterType(std::move(family)) {}
    void OnLoad() override;
};

}  // namespace Mossgrove
