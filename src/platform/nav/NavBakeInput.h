#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace ws {

/// A terrain as a regular grid of heights. Sample (x, z) lies at
/// origin + (x * cellSize, heights[z * columns + x], z * cellSize).
struct NavHeightfield {
    /// Samples along X (at least 2).
    int columns = 0;
    /// Samples along Z (at least 2).
    int rows = 0;
    /// Spacing between neighbouring samples in metres.
    float cellSize = 1.0f;
    /// World position of sample (0, 0) with a height of 0.
    glm::vec3 origin{0.0f};
    /// rows * columns heights in metres above origin.y, row by row along Z.
    std::vector<float> heights;
};

/// A triangle mesh in world space (static scenery: rocks, ramps, floors).
/// The mesh is a surface, not a volume: a closed mesh still has a walkable inside.
/// Use NavBox for solid obstacles.
struct NavTriMesh {
    std::vector<glm::vec3> vertices;
    /// Three vertex indices per triangle.
    std::vector<uint32_t> indices;
    /// Walkable where the slope allows; false makes every triangle a blocker.
    bool walkable = true;
};

/// A solid oriented box (buildings, crates, walls). Nothing is walkable inside it or on it.
struct NavBox {
    glm::vec3 center{0.0f};
    /// Half the side lengths in metres along the box's own axes.
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Everything a navigation mesh is baked from. Plain values: it can be built, hashed
/// and thrown away; the baked mesh keeps no reference to it.
struct NavBakeInput {
    std::vector<NavHeightfield> terrains;
    std::vector<NavTriMesh> meshes;
    std::vector<NavBox> boxes;
};

}  // namespace ws
