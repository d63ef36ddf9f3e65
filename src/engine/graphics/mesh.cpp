/*
 * Numbers property names and draws a mesh by writing out its indexed triangles as plain vertices,
 * three to a triangle.
 */
#include "engine/graphics/mesh.h"

#include <fmt/ranges.h>

namespace Engine {

int PropertyBlock::PropertyToId(const std::string& name) {
    static std::map<std::string, int> ids;
    // The size is read before the insertion, so new names get 0, 1, 2 and so on, while a known
    // name keeps its id.
    return ids.try_emplace(name, static_cast<int>(ids.size())).first->second;
}

std::string PropertyBlock::ToString() const { return fmt::format("PropertyBlock {}", floats); }

void MeshRenderer::Draw(const Brush& brush) const {
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.triangles.size());
    for (const int index : mesh.triangles)
        vertices.push_back(
            {mesh.vertices.at(index), glm::clamp(mesh.uvs.at(index), 0.0f, 1.0f), DrawnColor()});
    brush.Triangles(vertices, texture.Get());
}

}  // namespace Engine
