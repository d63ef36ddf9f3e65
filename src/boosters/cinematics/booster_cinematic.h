#pragma once

#include "board/lights/light_manager.h"
#include "boosters/booster_kinds.h"

namespace Mossgrove {

/// The short show before a booster acts. One is made for each use, where the booster lands.
class BoosterCinematic : public Component {
public:
    Ref<Booster> boosterData;
    DATA_FIELDS(BoosterCinematic, (Component), boosterData)

    Ref<Booster> GetBooster() const { return boosterData; }
    void SetBooster(const Ref<Booster>& booster);

    /// Stop is due the booster's `duration` after the end of this sequence.
    virtual Sequence Play() = 0;
    virtual void Stop() { Object().SetActive(false); }

protected:
    void OnCreate() override { spriteRenderer = Object().Get<SpriteRenderer>(); }
    /// Fades the booster's theme out.
    void OnDisable() override;

    Ref<SpriteRenderer> spriteRenderer;
    SoundInstance eventInstance;
};

/// The certificate flies to the middle of the board, and grows as it fades.
class CertificateCinematic : public BoosterCinematic {
public:
    DATA_FIELDS(CertificateCinematic, (BoosterCinematic))

    Sequence Play() override;

protected:
    void OnCreate() override;

private:
    Vec2 startScale{1};
};

/// The sky darkens, and the object's ParticleEmitter rains on the booster's area.
class RainCinematic : public BoosterCinematic {
public:
    DATA_FIELDS(RainCinematic, (BoosterCinematic))

    Sequence Play() override;
    void Stop() override;

protected:
    void OnCreate() override;

private:
    Ref<ParticleEmitter> rainVFX;
    Ref<LightManager> lightManager;
};

/// The can rises, tilts and pours. It looks like the watering can that its template names as `boosterData`.
class WateringCinematic : public BoosterCinematic {
public:
    Ref<Template> waterVFX;  ///< an object with a ParticleEmitter
    DATA_FIELDS(WateringCinematic, (BoosterCinematic), waterVFX)

    Sequence Play() override;
    void Stop() override;

protected:
    void OnCreate() override;
    void OnDisable() override {}

private:
    void Pour();

    Ref<WaterCanBooster> waterCanBooster;  ///< the template's, whichever booster is used
};

}  // namespace Mossgrove
