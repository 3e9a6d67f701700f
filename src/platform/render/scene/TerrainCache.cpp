/*
 * Keeps renderer terrains for height grids and rebuilds none that it already has. terrainFor()
 * searches the entries by grid and colours, and on a miss has describe() turn the grid into a
 * description for the renderer. Entries hold the grid weakly, so the cache never keeps one alive;
 * prune() frees those that have gone.
 */
#include "platform/render/scene/TerrainCache.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Terrain.h"
#include "platform/render/Renderer.h"

namespace ws {

TerrainCache::~TerrainCache() {
    for (Entry& e : entries_) renderer_->destroyTerrain(e.id);
}

gfx::TerrainDesc TerrainCache::describe(const TerrainData& data, const Vec4& low, const Vec4& high, const Vec4& slope) {
    gfx::TerrainDesc d;
    const glm::vec2 cell = data.cellSize();
    d.origin = data.position();
    // The tolerance is relative, so rounding in the cell size doesn't force a resample.
    if (std::abs(cell.x - cell.y) <= 1e-4f * std::max(cell.x, cell.y)) {
        d.samplesX = data.samplesX();
        d.samplesZ = data.samplesZ();
        d.cellSize = cell.x;
        d.heights = data.heights();
    } else {
        // The renderer's grid has square cells: resample at the finer spacing.
        d.cellSize = std::min(cell.x, cell.y);
        // One more sample than cells: 100 by 50 with cells of 2 by 1 gives a spacing of 1 and 101
        // by 51 samples.
        d.samplesX = int(std::lround(data.width() / d.cellSize)) + 1;
        d.samplesZ = int(std::lround(data.length() / d.cellSize)) + 1;
        d.heights.reserve(size_t(d.samplesX) * size_t(d.samplesZ));
        for (int z = 0; z < d.samplesZ; ++z)
            for (int x = 0; x < d.samplesX; ++x)
                d.heights.push_back(
                    data.heightAt(d.origin.x + float(x) * d.cellSize, d.origin.z + float(z) * d.cellSize) - d.origin.y);
    }
    // Low ground in the low colour, blending to the high colour over the grid's height
    // range; slopes in rock.
    const float bottom = d.origin.y + data.minHeight(), top = d.origin.y + data.maxHeight();
    // Heights from 10 to 20 put the low colour at 12 and the high one at 20. On flat ground the
    // added 0.01 keeps the second band above the first.
    d.bands = {{bottom + (top - bottom) * 0.2f, low}, {std::max(top, bottom + 0.01f), high}};
    d.steepColor = slope;
    return d;
}

gfx::TerrainId TerrainCache::terrainFor(const Terrain& t) {
    if (!t.data) return {};
    // The address alone is not enough: a new grid may be allocated where a freed one was, and the
    // expired check keeps it from matching the old entry.
    for (const Entry& e : entries_)
        if (e.key == t.data.get() && !e.data.expired() && e.low == t.lowColor && e.high == t.highColor &&
            e.slope == t.slopeColor)
            return e.id;
    Entry e;
    e.data = t.data;
    e.key = t.data.get();
    e.low = t.lowColor;
    e.high = t.highColor;
    e.slope = t.slopeColor;
    e.id = renderer_->createTerrain(describe(*t.data, t.lowColor, t.highColor, t.slopeColor));
    entries_.push_back(e);
    return e.id;
}

void TerrainCache::prune() {
    // Destroys before erasing, because the entries hold the only ids.
    for (Entry& e : entries_)
        if (e.data.expired()) renderer_->destroyTerrain(e.id);
    std::erase_if(entries_, [](const Entry& e) { return e.data.expired(); });
}

}  // namespace ws
