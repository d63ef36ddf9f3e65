#pragma once

#include <map>
#include <typeindex>

#include "services/game.h"

namespace Mossgrove {

/// The registry of the systems that are plain objects, not components. They last for the launch.
class SystemFactory {
public:
    /// Null when no T is registered.
    template <class T>
    static T* ResolveSystem() {
        return Resolve<T>(Registered().systems);
    }
    template <class T>
    static T* ResolveSubSystem() {
        return Resolve<T>(Registered().subSystems);
    }
    /// No system holds anything that needs putting away.
    static void CleanUp() {}

private:
    using Table = std::map<std::type_index, std::unique_ptr<Tracked>>;
    struct Tables {
        Table systems, subSystems;
    };

    static Tables& Registered();

    template <class T>
    static T* Resolve(const Table& table) {
        const auto entry = table.find(typeid(T));
        return entry == table.end() ? nullptr : &dynamic_cast<T&>(*entry->second);
    }
};

/// The base of a registered system.
template <class T>
class GameSystem : public Tracked {
public:
    static T* Instance() { return SystemFactory::ResolveSystem<T>(); }
};

/// The base of a registered sub-system.
template <class T>
class GameSubSystem : public Tracked {};

}  // namespace Mossgrove
