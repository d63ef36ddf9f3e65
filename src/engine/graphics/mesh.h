#pragma once

#include <map>

#include "engine/graphics/graphic.h"

namespace Engine {

/// Textured triangles. Texture coordinates start at the bottom left and are held to the texture's edges.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

/// Named numbers that belong to one drawn thing.
class PropertyBlock {
public:
    /// The same name always has the same id.
    static int PropertyToId(const std::string& name);

    void SetFloat(int id, float value) { floats[id] = value; }
    float GetFloat(int id) const { return floats.contains(id) ? floats.at(id) : 0; }
    std::string ToString() const;

private:
    std::map<int, float> floats;
};

class MeshRenderer : public Graphic {
public:
    Mesh mesh;
    Ref<Sprite> texture;
    DATA_FIELDS(MeshRenderer, (Graphic), texture)

    void Draw(const Brush& brush) const override;
};

}  // namespace Engine
