/*
 * Fills a TypeTable with the engine's assets and components. Types without operations go through
 * AddAll, while the rest are added one by one, so that named operations can be chained onto what
 * Add returns. An operation is either a member function or a small function that sets a field.
 */
#include "engine/types.h"

#include "engine/data/type_table.h"
#include "engine/engine.h"

namespace Engine {
namespace {

// The comma fold adds the types one at a time, from left to right.
template <class... Types>
void AddAll(TypeTable& types) {
    (types.Add<Types>(), ...);
}

}  // namespace

void RegisterEngineTypes(TypeTable& types) {
    AddAll<AnimationSet, AudioBank, Material>(types);
    AddAll<BoxCollider, Camera, PixelPerfectCamera, VirtualCamera, Light, MeshRenderer, SpriteRenderer,
           TrailRenderer>(types);
    AddAll<Canvas, CanvasGroup, CanvasRaycaster, GridLayout, Mask, ScrollView, Text, TextField>(types);

    types.Add<SceneObject>()
        .Operation("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy);
    types.Add<Animator>().Operation("Play", &Animator::Play);
    // Button has a field for this and no setter, so a lambda stands in for the method.
    types.Add<Button>().Operation("SetInteractable",
                                  [](Button& button, bool on) { button.interactable = on; });
    types.Add<Image>().Operation("SetSprite",
                                 [](Image& image, const Ref<Sprite>& sprite) { image.sprite = sprite; });
    types.Add<ParticleEmitter>()
        .Operation("Play", &ParticleEmitter::Play)
        .Operation("Stop", &ParticleEmitter::Stop);
    types.Add<SoundEmitter>().Operation("Play", &SoundEmitter::Play).Operation("Stop", &SoundEmitter::Stop);
    types.Add<Timeline>()
        .Operation("Play", &Timeline::Play)
        .Operation("Pause", &Timeline::Pause)
        .Operation("Resume", &Timeline::Resume);
}

}  // namespace Engine
