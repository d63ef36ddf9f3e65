/*
 * Holds the resets in a local static, made on first use, so that static values in other files can
 * register during their construction.
 */
#include "engine/core/per_launch.h"

namespace Engine {

std::vector<std::function<void()>>& LaunchResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace Engine
