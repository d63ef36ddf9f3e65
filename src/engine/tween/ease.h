#pragma once

#include "engine/core/fields.h"

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutQuart,
    InQuint,
    OutQuint,
    OutSine,
    InOutSine,
    InExpo,
    OutBack
};
DATA_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutQuart, InQuint, OutQuint,
          OutSine, InOutSine, InExpo, OutBack)

/// How far along a movement is at `t`; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace Engine
