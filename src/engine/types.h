#pragma once

namespace Engine {

class TypeTable;

/// Lets data name the engine's components and assets.
void RegisterEngineTypes(TypeTable& types);

}  // namespace Engine
