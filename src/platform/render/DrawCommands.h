#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// Distance detail of a mesh, set once with Renderer::setMeshLod: far copies draw a
/// simpler stand-in, very far ones nothing. Distances are metres from the camera to the
/// mesh's bounding sphere, stretched by a zoomed camera's magnification and its lodBias.
struct MeshLod {
    MeshId farMesh;  ///< drawn instead beyond farDistance (none: keep the mesh)
    float farDistance = 0.0f;
    float cullDistance = 0.0f;  ///< not drawn beyond this (0: always drawn)
};

/// One mesh drawn this frame. Draws of the same mesh and material are batched into one
/// instanced call by the renderer, so many identical props cost little.
struct DrawItem {
    MeshId mesh;
    MaterialId material;
    glm::mat4 model{1.0f};  ///< mesh space to world space
    Color tint{1.0f};       ///< multiplies the material colour (hit flash, fading)
    uint8_t layer = 0;      ///< 0..31, matched against CameraView::layerMask
    /// Target highlight: a band of `outlineColor`, `outlineWidth` pixels wide, around the
    /// silhouette (hidden where something stands in front).
    bool outline = false;
    Color outlineColor{1.0f, 0.85f, 0.1f, 1.0f};
    float outlineWidth = 3.0f;
};

/// A camera-facing square of `size` metres: smoke puffs, sparks, snowflakes, muzzle glow.
struct Billboard {
    glm::vec3 position{0.0f};
    float size = 1.0f;
    Color color{1.0f};
    float rotationDegrees = 0.0f;  ///< turn in the screen plane
};

/// Look shared by one call's billboards.
struct BillboardStyle {
    TextureId texture;  ///< none: a soft white disc
    BlendMode blend = BlendMode::Additive;
    bool fog = true;
    uint8_t layer = 0;
};

/// A flat picture laid on a surface: bullet holes, blood, scorch marks, blob shadows.
struct Decal {
    glm::vec3 position{0.0f};            ///< on the surface, metres
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  ///< surface normal (unit)
    float size = 0.5f;                   ///< edge length in metres
    float rotationDegrees = 0.0f;        ///< turn about the normal
    Color color{1.0f};
    TextureId texture;  ///< none: a soft disc
    bool lit = true;    ///< false for shadows (they darken, not reflect)
    uint8_t layer = 0;
};

/// What the last endFrame() sent to the GPU, summed over all cameras and the canvas: every
/// draw call and every triangle in it (sky, outlines and the 2D layer included).
struct FrameStats {
    /// False when the frame equalled the one on screen, which was kept: nothing was drawn.
    bool repainted = true;
    int cameras = 0;
    int drawCalls = 0;
    int64_t triangles = 0;  ///< submitted, terrain and canvas included
    int64_t terrainTriangles = 0;
    int terrainChunksDrawn = 0;
    int terrainChunksCulled = 0;  ///< outside the view or beyond the fog
    int instancesDrawn = 0;       ///< meshes drawn (single draws and instances)
    int instancesCulled = 0;
    int billboards = 0;
};

}  // namespace ws::gfx
