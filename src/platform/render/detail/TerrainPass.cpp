// Terrain chunks: culled by the camera's view and the fog, drawn near to far with fewer
// triangles the further they are. A chunk draws the skirt of an edge only where the
// neighbour across it has another detail level: that is where cracks can open.
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

namespace {

float distanceToBox(const glm::vec3& p, const Bounds& b) {
    const glm::vec3 closest = glm::clamp(p, b.min, b.max);
    return glm::length(p - closest);
}

}  // namespace

void Renderer::Impl::drawTerrains(const CameraContext& ctx) {
    struct Visible {
        const GpuTerrain* terrain;
        int chunk;
        float distance;
        int level;
        bool skirt[4];
    };
    std::vector<Visible> visible;
    std::vector<int> levelOf;
    for (const QueuedTerrain& q : terrainDraws) {
        if (q.layer >= 32 || !((ctx.camera->layerMask >> q.layer) & 1u)) continue;
        const GpuTerrain* found = terrains.get(q.id);
        if (!found) continue;
        const GpuTerrain& t = *found;
        const int levels = static_cast<int>(t.lods.size());
        // Every chunk's level, seen or not: neighbours decide the skirts.
        levelOf.assign(t.chunks.size(), 0);
        std::vector<float> distances(t.chunks.size());
        for (size_t i = 0; i < t.chunks.size(); ++i) {
            distances[i] = distanceToBox(ctx.position, t.chunks[i].bounds);
            const float seen = distances[i] * ctx.lodScale;
            int level = 0;
            while (level + 1 < levels && seen >= t.desc.lodDistance * static_cast<float>(1 << level)) ++level;
            levelOf[i] = level;
        }
        for (int cz = 0; cz < t.chunksZ; ++cz) {
            for (int cx = 0; cx < t.chunksX; ++cx) {
                const int i = cz * t.chunksX + cx;
                const GpuTerrain::Chunk& c = t.chunks[static_cast<size_t>(i)];
                if (distances[static_cast<size_t>(i)] > ctx.cullDistance || !ctx.frustum.intersectsBox(c.bounds)) {
                    ++stats.terrainChunksCulled;
                    continue;
                }
                Visible v{&t, i, distances[static_cast<size_t>(i)], levelOf[static_cast<size_t>(i)], {}};
                // Edges in skirt order: z = 0, z = end, x = 0, x = end.
                const int nx[4] = {cx, cx, cx - 1, cx + 1}, nz[4] = {cz - 1, cz + 1, cz, cz};
                for (int e = 0; e < 4; ++e) {
                    const bool inside = nx[e] >= 0 && nz[e] >= 0 && nx[e] < t.chunksX && nz[e] < t.chunksZ;
                    v.skirt[e] = inside && levelOf[static_cast<size_t>(nz[e] * t.chunksX + nx[e])] != v.level;
                }
                visible.push_back(v);
            }
        }
    }
    if (visible.empty()) return;
    // Near chunks first: they hide the far ones from the depth test.
    std::sort(visible.begin(), visible.end(),
              [](const Visible& a, const Visible& b) { return a.distance < b.distance; });

    MaterialDesc ground;
    bool faceted = !visible.front().terrain->desc.faceted;  // differs from the first: set below
    auto setLook = [&](const GpuTerrain& t) {
        if (t.desc.faceted == faceted) return;
        faceted = t.desc.faceted;
        ground.faceted = faceted;
        applyMaterial(ground, ctx);
    };
    setIdentityInstance();
    auto drawRange = [&](GLsizei first, GLsizei count) {
        gl.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += count / 3;
        stats.terrainTriangles += count / 3;
    };
    for (const Visible& v : visible) {
        setLook(*v.terrain);
        const GpuTerrain::Lod& lod = v.terrain->lods[static_cast<size_t>(v.level)];
        gl.BindVertexArray(v.terrain->chunks[static_cast<size_t>(v.chunk)].vao);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, lod.ibo);
        // The grid and the skirts that follow it in the buffer go in as few calls as can be.
        GLsizei first = 0, count = lod.gridCount;
        for (int e = 0; e < 4; ++e) {
            if (!v.skirt[e]) continue;
            if (first + count == lod.edgeFirst[e]) {
                count += lod.edgeCount[e];
            } else {
                drawRange(first, count);
                first = lod.edgeFirst[e];
                count = lod.edgeCount[e];
            }
        }
        drawRange(first, count);
        ++stats.terrainChunksDrawn;
    }
}

}  // namespace ws::gfx
