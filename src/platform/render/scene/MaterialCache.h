#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/graphics/Material.h"
#include "platform/render/RenderTypes.h"

namespace ws {

namespace gfx {
class Renderer;
}

/// The renderer's materials for scene materials: one per distinct ws::Material (name,
/// colour, texture, lit, transparent), made on first use. Opaque and see-through shape
/// materials get the faceted low-poly shading. The renderer must outlive the cache.
class MaterialCache {
  public:
    explicit MaterialCache(gfx::Renderer& renderer) : renderer_(&renderer) {}
    ~MaterialCache();
    MaterialCache(const MaterialCache&) = delete;
    MaterialCache& operator=(const MaterialCache&) = delete;

    gfx::MaterialId materialFor(const Material& m);
    size_t size() const { return materials_.size(); }

  private:
    gfx::Renderer* renderer_;
    std::unordered_map<uint64_t, gfx::MaterialId> materials_;  // by a hash of every field
    std::unordered_set<std::string> warned_;
};

}  // namespace ws
