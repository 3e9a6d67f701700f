#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"

namespace ws {

namespace gfx {
class Renderer;
struct TerrainDesc;
}  // namespace gfx
class Terrain;
class TerrainData;

/// The renderer's terrains for Terrain components: one per height grid and colouring,
/// built once (chunked, with distance detail) and freed once the grid itself is gone.
/// The renderer must outlive the cache.
class TerrainCache {
  public:
    explicit TerrainCache(gfx::Renderer& renderer) : renderer_(&renderer) {}
    ~TerrainCache();
    TerrainCache(const TerrainCache&) = delete;
    TerrainCache& operator=(const TerrainCache&) = delete;

    /// The terrain drawing `t`; invalid when it has no height grid.
    gfx::TerrainId terrainFor(const Terrain& t);
    /// Frees terrains whose height grid no scene holds any more.
    void prune();
    size_t size() const { return entries_.size(); }

    /// How a height grid and its colours are drawn (exposed for tests).
    static gfx::TerrainDesc describe(const TerrainData& data, const Vec4& low, const Vec4& high, const Vec4& slope);

  private:
    struct Entry {
        std::weak_ptr<const TerrainData> data;
        const TerrainData* key = nullptr;
        Vec4 low, high, slope;
        gfx::TerrainId id;
    };
    gfx::Renderer* renderer_;
    std::vector<Entry> entries_;
};

}  // namespace ws
