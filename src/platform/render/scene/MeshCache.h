#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/render/RenderTypes.h"

namespace ws {

namespace gfx {
class Renderer;
}
class MeshRenderer;

/// The renderer's meshes for MeshRenderer shape lists: one mesh per distinct list
/// (MeshRenderer::shapesHash), built on first sight and shared by every renderer with
/// equal shapes, with a cheaper far stand-in when one saves enough triangles. The
/// renderer must outlive the cache; the cache frees its meshes when it goes.
class MeshCache {
  public:
    explicit MeshCache(gfx::Renderer& renderer) : renderer_(&renderer) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The mesh drawing `r`'s shapes; invalid when it has none.
    gfx::MeshId meshFor(const MeshRenderer& r);
    /// Distinct shape lists turned into meshes so far.
    size_t size() const { return meshes_.size(); }

  private:
    struct Entry {
        gfx::MeshId mesh;
        gfx::MeshId far;
    };
    gfx::Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> meshes_;
};

}  // namespace ws
