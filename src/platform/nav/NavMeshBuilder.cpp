/*
 * Produces a navigation mesh for a scene, from the cache when possible and otherwise by baking its
 * tiles in parallel. build hashes the input and settings into a key, tries the cached bytes, and
 * falls back to bake, whose bytes go through the same NavMesh::fromData as cached ones. bake
 * prepares a read-only BakeScene, lets threads fill one result slot per tile, and packs the
 * non-empty tiles into a single blob.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "platform/base/LogSink.h"
#include "platform/nav/NavBakeCache.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/detail/BakeScene.h"
#include "platform/nav/detail/ContentHash.h"
#include "platform/nav/detail/MeshBlob.h"
#include "platform/nav/detail/TileBaker.h"

namespace ws {
namespace {
std::atomic<int> gBakes{0};

// Smallest number of bits that can tell n values apart: 1 gives 0, 5 gives 3, 8 gives 3.
int bitsFor(int n) {
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    return bits;
}
}  // namespace

NavMeshBuilder::NavMeshBuilder(NavBakeSettings settings) : settings_(settings) {}

uint64_t NavMeshBuilder::contentKey(const NavBakeInput& input, const NavBakeSettings& settings) {
    return navdetail::bakeKey(input, settings);
}

int NavMeshBuilder::bakeCount() {
    return gBakes.load();
}

std::shared_ptr<NavMesh> NavMeshBuilder::build(const NavBakeInput& input) {
    const uint64_t key = contentKey(input, settings_);
    std::shared_ptr<const std::vector<uint8_t>> data = cache_ ? cache_->find(key) : nullptr;
    if (data) {
        if (auto mesh = NavMesh::fromData(data)) return mesh;
        log("nav: cached mesh would not load; baking again");
    }
    data = bake(input);
    if (!data) return nullptr;
    auto mesh = NavMesh::fromData(data);
    // Stored only once the bytes have loaded, under the same key, so a cached entry that would not
    // load is followed by a fresh one.
    if (mesh && cache_) cache_->store(key, data);
    return mesh;
}

std::shared_ptr<const std::vector<uint8_t>> NavMeshBuilder::bake(const NavBakeInput& input) {
    const navdetail::BakeScene scene(input, settings_);
    if (!scene.error().empty()) {
        log("nav: cannot bake: " + scene.error());
        return nullptr;
    }
    ++gBakes;
    const int tileCount = scene.tilesX() * scene.tilesZ();
    std::vector<navdetail::BakedTile> tiles(tileCount);
    std::atomic<int> next{0};
    // next++ hands each index to exactly one thread, and each thread writes only its own tiles[i],
    // so no lock is needed. With 3 tiles across, index 7 is tile (1, 2).
    auto worker = [&] {
        for (int i = next++; i < tileCount; i = next++)
            tiles[i] = navdetail::bakeTile(scene, i % scene.tilesX(), i / scene.tilesX());
    };
    int threads = settings_.threads > 0 ? settings_.threads : int(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which becomes 1 here; more threads than tiles would have
    // nothing to do.
    threads = std::clamp(threads, 1, std::max(1, tileCount));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread runs worker too. The joins below must finish before
    // tiles is read.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();

    std::vector<std::vector<uint8_t>> filled;
    int maxPolys = 1, failed = 0;
    // Walking the slots in index order keeps the blob's tile order independent of thread timing.
    for (auto& t : tiles) {
        failed += t.failed ? 1 : 0;
        if (t.data.empty()) continue;
        maxPolys = std::max(maxPolys, t.polygons);
        filled.push_back(std::move(t.data));
    }
    if (failed > 0) log("nav: " + std::to_string(failed) + " tiles failed to bake and are left out");
    if (filled.empty()) {
        log("nav: nothing walkable to bake");
        return nullptr;
    }
    // Detour packs salt, tile and polygon numbers into a 32-bit reference; the salt
    // needs 10 of them.
    if (bitsFor(int(filled.size())) + bitsFor(maxPolys) > 22) {
        std::ostringstream msg;
        msg << "nav: cannot bake: " << filled.size() << " tiles of up to " << maxPolys
            << " polygons overflow the polygon reference; use larger tiles or cells";
        log(msg.str());
        return nullptr;
    }
    navdetail::BlobGrid grid;
    grid.origin[0] = scene.boundsMin().x;
    grid.origin[1] = scene.boundsMin().y;
    grid.origin[2] = scene.boundsMin().z;
    grid.tileWidth = grid.tileHeight = scene.tileWorldSize();
    grid.maxTiles = int(filled.size());
    grid.maxPolys = maxPolys;
    return std::make_shared<const std::vector<uint8_t>>(navdetail::packTiles(grid, filled));
}

}  // namespace ws
