/*
 * Turns a share of elapsed time into a share of the movement. The power curves are built from a
 * single function, mirrored for Out and joined at the middle for InOut.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

float In(float t, float power) { return std::pow(t, power); }
// In turned about the centre: at 0.25 with power 2 it gives 1 - 0.75² = 0.4375.
float Out(float t, float power) { return 1 - In(1 - t, power); }
float InOut(float t, float power) {
    return t < 0.5f ? In(2 * t, power) / 2 : 0.5f + Out(2 * t - 1, power) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>, overshoot = 1.7f;
    // Needed for exact ends: InExpo's formula would give about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        // Runs past the end and returns: at 0.5 it gives 1 + 0.25 * 0.35 = 1.0875.
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
    }
    return t;
}

}  // namespace Engine
