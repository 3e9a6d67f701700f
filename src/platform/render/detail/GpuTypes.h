#pragma once
// What the renderer keeps on the GPU side of each resource. Internal.
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/TerrainDesc.h"
#include "platform/render/detail/GlApi.h"

namespace ws::gfx {

/// Interleaved vertex of meshes, terrain chunks and decals (36 bytes).
struct GpuVertex {
    float pos[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
};

/// Per-instance data read by the mesh shader (locations 4..8).
struct GpuInstance {
    glm::mat4 model;
    glm::vec4 tint;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    Bounds bounds;
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    MeshLod lod;
};

struct GpuTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    bool mipmaps = false;
};

struct GpuTerrain {
    struct Chunk {
        GLuint vao = 0, vbo = 0;
        Bounds bounds;
    };
    /// One detail level's index buffer and where its grid and skirts lie in it.
    struct Lod {
        GLuint ibo = 0;
        GLsizei gridCount = 0;
        GLsizei edgeFirst[4] = {};
        GLsizei edgeCount[4] = {};
    };
    TerrainDesc desc;
    int chunksX = 0, chunksZ = 0;
    std::vector<Chunk> chunks;  ///< row by row: index cz * chunksX + cx
    std::vector<Lod> lods;
};

}  // namespace ws::gfx
