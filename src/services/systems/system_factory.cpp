/*
 * Registers ActionSystem whenever the table of systems is found empty, so a lookup needs no set-up
 * call first.
 */
#include "services/systems/system_factory.h"

#include "services/systems/action_system.h"

namespace Mossgrove {

SystemFactory::Tables& SystemFactory::Registered() {
    static PerLaunch<Tables> tables;
    if (tables->systems.empty()) tables->systems[typeid(ActionSystem)] = std::make_unique<ActionSystem>();
    return *tables;
}

}  // namespace Mossgrove
