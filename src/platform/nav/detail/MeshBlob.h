#pragma once
// Internal to ws_nav: the byte layout of a baked navigation mesh (memory and disk cache).
#include <cstdint>
#include <string>
#include <vector>

class dtNavMesh;

namespace ws::navdetail {

/// Grid placement of the tiles, as Detour needs it to rebuild the mesh.
struct BlobGrid {
    float origin[3] = {0, 0, 0};
    float tileWidth = 0, tileHeight = 0;
    int maxTiles = 0, maxPolys = 0;
};

/// Packs baked tiles into one blob: grid, tile count, then each tile's size and bytes.
std::vector<uint8_t> packTiles(const BlobGrid& grid, const std::vector<std::vector<uint8_t>>& tiles);

/// Rebuilds a Detour mesh from a blob (copies the bytes; the blob can go). Returns null
/// and says why in `error` when the blob is not a mesh of this version.
dtNavMesh* unpackTiles(const uint8_t* data, size_t size, std::string& error);

}  // namespace ws::navdetail
