/*
 * Turns scene materials into renderer materials and hands the same id back for equal ones.
 * materialFor() hashes the scene material with keyOf(), and that hash alone decides whether a
 * stored id is reused or a new one is created. The ids stay in the map until the destructor gives
 * them back through the renderer.
 */
#include "platform/render/scene/MaterialCache.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace ws {

namespace {
uint64_t keyOf(const Material& m) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over every field
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(m.name.data(), m.name.size());
    // Without a separator, name "ab" with texture "c" would feed the same bytes as name "a" with
    // texture "bc".
    mix("|", 1);
    mix(m.texture.data(), m.texture.size());
    mix(&m.color, sizeof m.color);
    // Unlit and transparent together give 3.
    const unsigned char flags = (m.unlit ? 1 : 0) | (m.transparent ? 2 : 0);
    mix(&flags, 1);
    return h;
}
}  // namespace

MaterialCache::~MaterialCache() {
    for (auto& [key, id] : materials_) renderer_->destroyMaterial(id);
}

gfx::MaterialId MaterialCache::materialFor(const Material& m) {
    const uint64_t key = keyOf(m);
    const auto found = materials_.find(key);
    if (found != materials_.end()) return found->second;
    // Shape meshes carry no texture coordinates: a texture would show as one flat texel.
    if (!m.texture.empty() && warned_.insert(m.texture).second)
        log("render: material \"", m.name, "\" asks for texture \"", m.texture,
            "\"; shape models are drawn in their colours only");
    gfx::MaterialDesc d;
    d.color = m.color;
    d.lit = !m.unlit;
    d.blend = m.transparent ? gfx::BlendMode::Alpha : gfx::BlendMode::Opaque;
    d.faceted = true;
    const gfx::MaterialId id = renderer_->createMaterial(d);
    materials_.emplace(key, id);
    return id;
}

}  // namespace ws
