/*
 * Plays the show that comes before a booster's effect. OnCreate collects the components,
 * SetBooster then names the booster in use, and Play returns a sequence. The caller waits for the
 * length of that sequence plus the booster's duration before it calls Stop, which switches the
 * object off.
 */
#include "boosters/cinematics/booster_cinematic.h"

#include "board/grid/grid_generator.h"
#include "services/audio/audio_manager.h"

namespace Mossgrove {
namespace {

constexpr float stormLight = 0.2f, stormLightSeconds = 0.9f;

}  // namespace

void BoosterCinematic::SetBooster(const Ref<Booster>& booster) {
    // Replaces the booster named by the template; OnCreate has already run with that one.
    boosterData = booster;
    eventInstance = AudioManager::instance->GetEventInstance(booster->GetTheme());
}

void BoosterCinematic::OnDisable() {
    // As the game closes, the audio service may go first.
    if (boosterData && AudioManager::instance)
        AudioManager::instance->Stop(boosterData->GetTheme(), StopMode::AllowFadeOut);
}

void CertificateCinematic::OnCreate() {
    BoosterCinematic::OnCreate();
    // Kept because Play grows the certificate from this scale, whatever the template sets.
    startScale = Object().scale;
}

Sequence CertificateCinematic::Play() {
    constexpr Vec2 sky{0, 10};
    eventInstance.Start();
    // The flight runs from 0 to 0.6 seconds and the growth from there to 1.35. The fade is
    // inserted at 1 and ends at 1.6, so it decides the length of the sequence.
    return Sequence(this)
        .Append(Tweens::Move(Object(), GridGenerator::Center(), 0.6f).From(sky))
        .Append(Tweens::Scale(Object(), 2, 0.75f).From(startScale))
        .Insert(1, Tweens::Fade(*spriteRenderer, 0, 0.6f));
}

void RainCinematic::OnCreate() {
    // The base method is not called, so spriteRenderer stays null; the rain shows through its
    // emitter.
    rainVFX = Object().Get<ParticleEmitter>();
    lightManager = Scenes().FindWithTag<LightManager>("LightManager");
}

Sequence RainCinematic::Play() {
    lightManager->ChangeGlobalLightsIntensity(stormLight, stormLightSeconds);
    AudioManager::instance->Play(boosterData->GetTheme());
    rainVFX->area = boosterData->GetRange();
    rainVFX->Play();
    // This move gives the sequence its length. With a duration of 1.5 and an emitter of 2 seconds
    // it lasts 3.5, and the caller's wait brings Stop to 5.
    return Sequence(this).Append(
        Tweens::MoveY(Object(), 1, boosterData->duration + rainVFX->duration).Relative());
}

void RainCinematic::Stop() {
    lightManager->RewindGlobalLights(stormLightSeconds);
    BoosterCinematic::Stop();
}

void WateringCinematic::OnCreate() {
    BoosterCinematic::OnCreate();
    waterCanBooster = boosterData.As<WaterCanBooster>();
    // A template that names another kind of booster keeps its own sprite and colour.
    if (!waterCanBooster) return;
    spriteRenderer->sprite = waterCanBooster->canSprite;
    spriteRenderer->color = waterCanBooster->ColorOverlay();
}

Sequence WateringCinematic::Play() {
    const float tiltSeconds = waterCanBooster ? waterCanBooster->duration : boosterData->duration;
    const Sequence tilt(this);
    tilt.Append(Tweens::MoveY(Object(), 1.25f, 0.65f).Relative());
    tilt.Append(Tweens::Rotate(Object(), 90, tiltSeconds).Relative());
    // Water and sound start when the tilt is over, so they fill the wait between the end of the
    // sequence and Stop.
    tilt.OnComplete(this, [this] { Pour(); });
    return tilt;
}

void WateringCinematic::Pour() {
    const Vec2 side = Object().Position() + Vec2{spriteRenderer->Bounds().Size().x / 2, 0};
    ParticleEmitter& water = *waterVFX->InstantiateAt(side, Object()).Get<ParticleEmitter>();
    water.area = boosterData->GetRange();
    water.Play();
    eventInstance.Start();
}

void WateringCinematic::Stop() {
    // OnDisable does nothing in this class, so the sound has to be faded out here, through its own
    // instance.
    eventInstance.Stop(StopMode::AllowFadeOut);
    BoosterCinematic::Stop();
}

}  // namespace Mossgrove
