#pragma once

#include "engine/graphics/graphic.h"

namespace Engine {

/// Throws out small sprites. Lengths are in the units of its space: cells in the world, pixels on a canvas.
/// Pairs are the least and the most of a random value.
class ParticleEmitter : public Graphic {
public:
    std::vector<Ref<Sprite>> sprites;
    float duration = 1;  ///< for how long it emits
    bool looping = false, playOnEnable = false;
    int burst = 0;   ///< at the start
    float rate = 0;  ///< a second
    Vec2 area{0};    ///< the box round the object in which particles appear
    Vec2 offset{0};  ///< of that box
    Vec2 lifetime{1}, speed{1}, particleSize{0.2f}, spin{0};
    float direction = 90, spread = 360;  ///< in degrees, 90 being up
    float gravity = 0;
    float endScale = 1;
    DATA_FIELDS(ParticleEmitter, (Graphic), sprites, duration, looping, playOnEnable, burst, rate, area,
                offset, lifetime, speed, particleSize, spin, direction, spread, gravity, endScale)

    void Play();
    /// Particles in the air live on.
    void Stop() { emitting = false; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    void Draw(const Brush& brush) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Ref<Sprite> sprite;
        Vec2 position, velocity;
        float size, spin, lifetime, age;
    };

    void Emit();

    std::vector<Particle> particles;
    float elapsed = 0, owed = 0;
    bool emitting = false;
};

}  // namespace Engine
