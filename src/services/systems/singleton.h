#pragma once

#include "services/game.h"

namespace Mossgrove {

/// The base of a component of which the loaded scenes hold one. In DATA_FIELDS, name `(Component)` as the
/// base.
template <class T>
class Singleton : public Component {
public:
    /// The live copy, or empty. It never creates one.
    static Ref<T> Instance() {
        if (!instance) instance = Scenes().FindFirst<T>();
        return instance;
    }

    /// Whether the copy that Instance last found is still there. It does not search.
    static bool Enabled() { return bool(instance); }

private:
    static inline Ref<T> instance;
};

}  // namespace Mossgrove
