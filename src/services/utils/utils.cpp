/*
 * Holds shared helpers for camera sums, ray casts to neighbours, hexadecimal colours, weighted
 * picks and light fades. The colour functions build on one another: SetColorByHex cuts out the
 * channels, HexToFloatNormalized scales them and HexToDec does the parsing and the refusing. The
 * three light routines share ChangeLight and differ in the field that they hand to it.
 */
#include "services/utils/utils.h"

#include <charconv>
#include <numeric>

namespace Mossgrove::Utils {
namespace {

constexpr float fullChannel = 255;

// In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfToEven(float value) { return static_cast<int>(std::lrint(value)); }

Ref<SceneObject> ObjectOf(const Ref<BoxCollider>& hit) { return hit ? &hit->Object() : nullptr; }

// The Ref is taken by value because the coroutine outlives the call: a reference parameter could
// dangle after the first wait.
Routine ChangeLight(Ref<Light> light, float Light::*field, float endValue, float duration) {
    const float start = (*light).*field;
    // A duration of 0 or less skips the loop, so there is no division by zero and the light takes
    // its end value at once. The last step seldom falls exactly on the duration, hence the
    // assignment after the loop.
    for (float elapsed = 0; elapsed < duration; elapsed += Time().Delta()) {
        (*light).*field = std::lerp(start, endValue, elapsed / duration);
        co_await NextFrame();
    }
    (*light).*field = endValue;
}

}  // namespace

float ScreenAspectRatio(IVec2 screen) {
    // The division is between integers, so 1920 by 1080 gives 1, not 1.78.
    const int ratio = screen.y == 0 ? 0 : screen.x / screen.y;
    return static_cast<float>(ratio);
}

Vec2 PixelPerfectCamPositionFix(const PixelPerfectCamera& pixelCam, Vec2 pos, bool useCeilingRound,
                                float additionalOffset) {
    // With a reference resolution of 320 by 180 and a height of 8, the lift is 500 / 8 = 62.5;
    // rounded up it is 63, and the resulting height is 71.
    const float lift =
        static_cast<float>(pixelCam.refResolutionX + pixelCam.refResolutionY) / pos.y + additionalOffset;
    return {2 * pos.x, pos.y + (useCeilingRound ? std::ceil(lift) : lift)};
}

Ref<SceneObject> GetAdjacent(const SceneObject& object, Vec2 castDir) {
    return GetAdjacent(object, castDir, {}, INFINITY);
}

Ref<SceneObject> GetAdjacent(const SceneObject& object, Vec2 castDir, const LayerMask& layerMask,
                             float dist) {
    return ObjectOf(Physics().Raycast(object.Position(), castDir, dist, layerMask));
}

Ref<SceneObject> GetAdjacentFromLocal(const SceneObject& object, Vec2 castDir) {
    return ObjectOf(Physics().Raycast(object.LocalPosition(), castDir));
}

std::array<Vec2, 4> Get4Dirs(Vec2 offset) {
    using namespace Directions;
    return {up * offset, left * offset, down * offset, right * offset};
}

std::array<Vec2, 4> Get4Dirs(const SceneObject& object, Vec2 offset) {
    const Vec2 up = object.Up() * offset, right = object.Right() * offset;
    // This order runs clockwise, whereas the world's directions run anticlockwise: index 1 is
    // right here and left there.
    return {up, right, -up, -right};
}

std::array<Vec2, 8> Get8Dirs() {
    using namespace Directions;
    return {up, left, down, right, up + right, down + right, down + left, up + left};
}

std::array<Vec2, 8> Get8Dirs(const SceneObject& object) {
    const Vec2 up = object.Up(), right = object.Right();
    return {up, right, -up, -right, right + up, right - up, up - right, -right - up};
}

int HexToDec(std::string_view hexCode) {
    // Parsing as unsigned admits all eight digits: "FFFFFFFF" fits, and comes out as -1.
    unsigned value = 0;
    const char* end = hexCode.data() + hexCode.size();
    const auto [stop, error] = std::from_chars(hexCode.data(), end, value, 16);
    // Parsing stops quietly at the first foreign character, so "12G" would pass as 18 without the
    // check on where it stopped.
    if (error != std::errc{} || stop != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal number", hexCode));
    return static_cast<int>(value);
}

// The cast makes a negative number print as its two's complement, so -1 gives "FFFFFFFF".
std::string DecToHex(int value) { return fmt::format("{:02X}", static_cast<unsigned>(value)); }

std::string FloatNormalizedToHex(float value) { return DecToHex(RoundHalfToEven(value * fullChannel)); }

float HexToFloatNormalized(std::string_view hex) { return static_cast<float>(HexToDec(hex)) / fullChannel; }

Color SetColorByHex(std::string_view hexCode) {
    // Anything after the seventh character is ignored, and the first is skipped without being
    // compared with "#".
    if (hexCode.size() < std::string_view("#rrggbb").size())
        throw std::invalid_argument(fmt::format("\"{}\" is too short for a colour", hexCode));
    const auto channel = [&](size_t at) { return HexToFloatNormalized(hexCode.substr(at, 2)); };
    // "#FF8000" gives 1, 128 / 255 or about 0.5, and 0, always fully opaque.
    return {channel(1), channel(3), channel(5), 1};
}

IVec2 LerpInt(IVec2 a, IVec2 b, float t) {
    const Vec2 exact = LerpInt(Vec2{0}, a, b, t);
    return {RoundHalfToEven(exact.x), RoundHalfToEven(exact.y)};
}

Vec2 LerpInt(Vec2 /*ignored*/, IVec2 a, IVec2 b, float t) { return Vec2(b - a) * t + Vec2(a); }

size_t PickIndex(std::span<const float> weights, IRandom* rng) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Without this, the division by the sum below would yield infinities or NaN. An empty list
    // ends here too, as its sum is 0.
    if (std::isnan(sum) || sum <= 0) return 0;

    const float draw = (rng ? *rng : RandomUtils::Standard()).Next();
    float total = 0;
    size_t lastWithWeight = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Weights 1 and 3 give running totals of 0.25 and 1, so a draw of 0.2 picks index 0 and
        // one of 0.6 picks index 1.
        total += weights[i] / sum;
        if (total >= draw) return i;
        if (weights[i] > 0) lastWithWeight = i;
    }
    // Reached when rounding leaves the total just short of the draw; a trailing item of weight 0
    // is then still not picked.
    return lastWithWeight;
}

Routine DOIntensity(Ref<Light> light2D, float endValue, float duration) {
    return ChangeLight(std::move(light2D), &Light::intensity, endValue, duration);
}

Routine DOInnerRadius(Ref<Light> light2D, float endValue, float duration) {
    return ChangeLight(std::move(light2D), &Light::innerRadius, endValue, duration);
}

Routine DOOuterRadius(Ref<Light> light2D, float endValue, float duration) {
    return ChangeLight(std::move(light2D), &Light::outerRadius, endValue, duration);
}

}  // namespace Mossgrove::Utils
