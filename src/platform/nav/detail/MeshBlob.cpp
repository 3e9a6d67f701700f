/*
 * Turns baked tiles into one contiguous blob and back into a Detour mesh. packTiles writes the
 * grid header, then each tile behind its length; unpackTiles reads the same fields in the same
 * order, so a layout change must touch both and raise kVersion. Numbers are stored in the
 * machine's own byte order. When a check fails, unpackTiles frees what it has built, so the caller
 * gets a complete mesh or null.
 */
#include "platform/nav/detail/MeshBlob.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>

namespace ws::navdetail {
namespace {
// A little-endian machine stores the low byte 0x57, the W, first, so the letters read forwards in
// the blob.
constexpr uint32_t kMagic = 0x424e5357;  // "WSNB"
constexpr uint32_t kVersion = 1;

// Appends the raw bytes of v. memcpy is used because the end of the buffer need not be aligned for
// T.
template <class T>
void put(std::vector<uint8_t>& out, const T& v) {
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &v, sizeof(T));
}

// Cursor over bytes it does not own. A failed get changes neither the value nor the position, so
// the caller's defaults survive: a blob that ends after the magic is reported as version 0.
struct Reader {
    const uint8_t* p;
    size_t left;
    template <class T>
    bool get(T& v) {
        if (left < sizeof(T)) return false;
        std::memcpy(&v, p, sizeof(T));
        p += sizeof(T);
        left -= sizeof(T);
        return true;
    }
};
}  // namespace

std::vector<uint8_t> packTiles(const BlobGrid& grid, const std::vector<std::vector<uint8_t>>& tiles) {
    std::vector<uint8_t> out;
    // Only a reservation: the header takes 40 bytes, and the 4 added per tile is its length field.
    size_t total = 64;
    for (const auto& t : tiles) total += t.size() + 4;
    out.reserve(total);
    put(out, kMagic);
    put(out, kVersion);
    for (float f : grid.origin) put(out, f);
    put(out, grid.tileWidth);
    put(out, grid.tileHeight);
    put(out, int32_t(grid.maxTiles));
    put(out, int32_t(grid.maxPolys));
    put(out, uint32_t(tiles.size()));
    for (const auto& t : tiles) {
        put(out, uint32_t(t.size()));
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

dtNavMesh* unpackTiles(const uint8_t* data, size_t size, std::string& error) {
    Reader r{data, size};
    uint32_t magic = 0, version = 0, count = 0;
    int32_t maxTiles = 0, maxPolys = 0;
    dtNavMeshParams params;
    std::memset(&params, 0, sizeof(params));
    if (!r.get(magic) || magic != kMagic) {
        error = "not a navigation mesh";
        return nullptr;
    }
    if (!r.get(version) || version != kVersion) {
        error = "navigation mesh version " + std::to_string(version) + " is not " + std::to_string(kVersion);
        return nullptr;
    }
    // The checks stop at the first failed read. maxTiles is tested for being positive before the
    // unsigned cast, so -1 cannot pass as a huge limit for count.
    if (!r.get(params.orig[0]) || !r.get(params.orig[1]) || !r.get(params.orig[2]) || !r.get(params.tileWidth) ||
        !r.get(params.tileHeight) || !r.get(maxTiles) || !r.get(maxPolys) || !r.get(count) || maxTiles <= 0 ||
        maxPolys <= 0 || count > uint32_t(maxTiles)) {
        error = "damaged navigation mesh header";
        return nullptr;
    }
    params.maxTiles = maxTiles;
    params.maxPolys = maxPolys;
    dtNavMesh* nav = dtAllocNavMesh();
    if (!nav || dtStatusFailed(nav->init(&params))) {
        dtFreeNavMesh(nav);
        error = "navigation mesh grid rejected";
        return nullptr;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t tileSize = 0;
        // r.left no longer includes the length field itself: with 1000 bytes left before the read,
        // a tile of 997 is refused because 996 remain. The lower bound ensures there is a full
        // header for addTile to read.
        if (!r.get(tileSize) || tileSize < sizeof(dtMeshHeader) || tileSize > r.left) {
            dtFreeNavMesh(nav);
            error = "navigation mesh tile " + std::to_string(i) + " is truncated";
            return nullptr;
        }
        // The mesh keeps this buffer and later releases it with dtFree, so it has to come from
        // dtAlloc and cannot point into the blob.
        auto* tile = static_cast<unsigned char*>(dtAlloc(tileSize, DT_ALLOC_PERM));
        std::memcpy(tile, r.p, tileSize);
        r.p += tileSize;
        r.left -= tileSize;
        if (dtStatusFailed(nav->addTile(tile, int(tileSize), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A rejected tile still belongs to the caller, while freeing the mesh releases the
            // tiles added before it.
            dtFree(tile);
            dtFreeNavMesh(nav);
            error = "navigation mesh tile " + std::to_string(i) + " rejected";
            return nullptr;
        }
    }
    if (r.left != 0) {
        dtFreeNavMesh(nav);
        error = "navigation mesh has trailing bytes";
        return nullptr;
    }
    return nav;
}

}  // namespace ws::navdetail
