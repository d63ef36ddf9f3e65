#pragma once

namespace Engine {

/// Frames of 1/60 s do not add up to round times exactly.
inline constexpr double timeTolerance = 1e-5;

}  // namespace Engine
