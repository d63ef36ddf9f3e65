#pragma once

#include "services/game.h"
#include "services/random/random_utils.h"

/// Small operations that several parts of the game share.
namespace Mossgrove::Utils {

// The screen and cameras.

inline Vec2 ScreenToWorldCam(Vec2 pos, const Camera& cam) { return cam.ScreenToWorld(pos); }
/// Width over height in whole numbers, so 0 for an upright screen.
float ScreenAspectRatio(IVec2 screen = {Screen::width, Screen::height});
Vec2 PixelPerfectCamPositionFix(const PixelPerfectCamera& pixelCam, Vec2 pos, bool useCeilingRound,
                                float additionalOffset = 0);

/// These two take a Camera or a VirtualCamera.
template <class AnyCamera>
float GetOrthographicSize(const AnyCamera& cam) {
    return cam.orthographicSize;
}
/// How far from the centre of the view `object` has to be to have just left it sideways.
template <class AnyCamera>
float GetHalfScreenWidth(const SceneObject& object, const AnyCamera& cam) {
    return AnyCamera::Aspect() * cam.orthographicSize + 0.5f * object.scale.x;
}

// Neighbours.

/// The first object that a ray from this one meets, if any.
Ref<SceneObject> GetAdjacent(const SceneObject& object, Vec2 castDir);
Ref<SceneObject> GetAdjacent(const SceneObject& object, Vec2 castDir, const LayerMask& layerMask, float dist);
/// The same, with the object's local position taken for the ray's start.
Ref<SceneObject> GetAdjacentFromLocal(const SceneObject& object, Vec2 castDir);

/// The world's up, left, down and right, each multiplied by `offset`.
std::array<Vec2, 4> Get4Dirs(Vec2 offset = Vec2{1});
inline std::array<Vec2, 4> Get4Dirs(float offset) { return Get4Dirs(Vec2{offset}); }
/// The object's own up, right, down and left, each multiplied by `offset`.
std::array<Vec2, 4> Get4Dirs(const SceneObject& object, Vec2 offset = Vec2{1});
inline std::array<Vec2, 4> Get4Dirs(const SceneObject& object, float offset) {
    return Get4Dirs(object, Vec2{offset});
}
inline std::array<Vec2, 4> Get2Dirs(const SceneObject& object) { return Get4Dirs(object); }
/// Those four, then the diagonals, which are not normalised.
std::array<Vec2, 8> Get8Dirs();
std::array<Vec2, 8> Get8Dirs(const SceneObject& object);

// Objects.

inline void CacheCanvasRaycaster(const SceneObject& canvasObject, Ref<CanvasRaycaster>& raycaster) {
    raycaster = canvasObject.Get<CanvasRaycaster>();
}
inline void FollowObject(SceneObject& object, Vec2 posToFollow) { object.SetLocalPosition(posToFollow); }

template <class T>
bool HasComponent(const SceneObject& object) {
    return bool(object.Get<T>());
}

/// Destroys an object or a component, if there is one. The empty result is for clearing the caller's Ref.
template <class T>
Ref<T> SafeDestroy(const Ref<T>& objToDestroy) {
    if (!objToDestroy) return nullptr;
    if constexpr (std::same_as<T, SceneObject>)
        objToDestroy->Destroy();
    else
        objToDestroy->DestroyComponent();
    return nullptr;
}

/// The same for the whole object that holds a component.
template <class T>
Ref<T> SafeDestroyHolder(const Ref<T>& component) {
    if (component) component->Object().Destroy();
    return nullptr;
}

// Numbers and colours. Halves are rounded to the even neighbour.

/// Throws a std::invalid_argument for a text that is not hexadecimal.
int HexToDec(std::string_view hexCode);
/// In upper case, with at least two digits.
std::string DecToHex(int value);
std::string FloatNormalizedToHex(float value);
float HexToFloatNormalized(std::string_view hex);
/// Reads "#rrggbb", and throws as HexToDec does.
Color SetColorByHex(std::string_view hexCode);
inline void SetColorByHex(Image& image, std::string_view hexCode) { image.color = SetColorByHex(hexCode); }

/// `t` may lie outside 0 to 1.
IVec2 LerpInt(IVec2 a, IVec2 b, float t);
/// The same without the rounding.
Vec2 LerpInt(Vec2 ignored, IVec2 a, IVec2 b, float t);

// Weighted picks.

/// The index of one of at least one weights; the first when they add up to nothing.
size_t PickIndex(std::span<const float> weights, IRandom* rng = nullptr);

/// A copy of an item chosen by weight, or a default T from an empty list. `weightPred` may be a member
/// pointer.
template <class T, class Weigh>
T PickRandom(const std::vector<T>& list, Weigh weightPred, IRandom* rng = nullptr) {
    if (list.empty()) return T{};
    std::vector<float> weights;
    weights.reserve(list.size());
    for (const T& item : list) weights.push_back(static_cast<float>(std::invoke(weightPred, item)));
    return list[PickIndex(weights, rng)];
}

// Lights. Each routine moves a value evenly over game time, once a component starts it.

Routine DOIntensity(Ref<Light> light2D, float endValue, float duration);
Routine DOInnerRadius(Ref<Light> light2D, float endValue, float duration);
Routine DOOuterRadius(Ref<Light> light2D, float endValue, float duration);

}  // namespace Mossgrove::Utils
