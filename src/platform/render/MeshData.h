#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// Triangles on the CPU, ready to register with Renderer::createMesh (which copies them).
///
/// Winding: the front of a triangle (a, b, c) is the side that cross(b - a, c - a) points
/// to; seen from the front its corners run clockwise on screen (our world is left-handed).
/// Back faces are culled unless the material is double-sided.
struct MeshData {
    std::vector<glm::vec3> positions;  ///< metres, in the mesh's own space
    std::vector<glm::vec3> normals;    ///< unit, one per position
    std::vector<Color> colors;         ///< one per position, or empty for white
    std::vector<glm::vec2> uvs;        ///< one per position, or empty for (0, 0)
    std::vector<uint32_t> indices;     ///< three per triangle

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;
    /// True when the per-vertex arrays agree in length and every index is in range.
    bool isValid() const;
};

}  // namespace ws::gfx
