/*
 * Emits, moves and draws short-lived sprites. Play only notes what is owed; each late update first
 * ages and moves the living particles, then emits the new ones, which thus start at age 0 where
 * they were placed. Positions include the object's own at the time of emission, so particles don't
 * follow it afterwards.
 */
#include "engine/graphics/particles.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The last share of its life over which a particle fades.
constexpr float fadingShare = 0.35f;

float Between(Vec2 bounds) { return EffectsRandom().Range(bounds.x, bounds.y); }

}  // namespace

void ParticleEmitter::Play() {
    emitting = true;
    elapsed = 0;
    // Left to the late update, by when whoever took this from a pool has placed it.
    owed = static_cast<float>(burst);
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleEmitter::OnLateUpdate() {
    const float delta = Time().Delta();
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity.y -= gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;
    // Fractions carry over to the next update: a rate of 30 over 0.05 seconds owes 1.5, so one
    // particle appears and 0.5 stays owed.
    owed += rate * delta;
    while (owed >= 1) {
        Emit();
        --owed;
    }
    elapsed += delta;
    // Checked after emitting, so even a duration of 0 lets the burst out.
    emitting = looping || elapsed < duration;
}

void ParticleEmitter::Emit() {
    if (sprites.empty()) return;
    const Vec2 place{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
    // Half the spread lies on either side: a direction of 90 with a spread of 60 gives headings
    // from 60 to 120.
    const Vec2 heading = Rotated(Directions::right, direction + spread * Between({-0.5f, 0.5f}));
    particles.push_back({sprites[EffectsRandom().Range(0, static_cast<int>(sprites.size()))],
                         Object().Position() + offset + area * place, heading * Between(speed),
                         Between(particleSize), Between(spin), Between(lifetime), 0});
}

void ParticleEmitter::Draw(const Brush& brush) const {
    const Brush inSpace = brush.InSpace();
    const Color tint = DrawnColor();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The longer side becomes 1, so a sprite of 200 by 100 has the shape (1, 0.5) and the
        // particle's size sets its longer side.
        const Vec2 shape =
            particle.sprite->Size() / std::max(particle.sprite->Size().x, particle.sprite->Size().y);
        // Full tint until 0.65 of its life, then a straight fade: at 0.825 the alpha is halved.
        inSpace.Picture(
            *particle.sprite,
            Rect::Around(particle.position, shape * particle.size * glm::mix(1.0f, endScale, life)),
            {.color = tint.WithAlpha(tint.a * std::min(1.0f, (1 - life) / fadingShare)),
             .rotation = particle.spin * particle.age,
             .fleeting = true});
    }
}

}  // namespace Engine
