#pragma once
// Internal to ws_nav: the Recast pipeline for one tile.
#include <cstdint>
#include <vector>

namespace ws::navdetail {
class BakeScene;

/// Poly flag every walkable polygon carries (a zero flag would fail every query filter).
inline constexpr unsigned short kWalkFlag = 0x01;

/// One baked tile: Detour tile data, empty when the tile has no walkable surface.
struct BakedTile {
    int x = 0, z = 0;
    std::vector<uint8_t> data;
    int polygons = 0;
    bool failed = false;  // a Recast stage failed (out of memory, bad input)
};

/// Voxelizes and polygonizes tile (tx, tz) of `scene`. Safe to call from several
/// threads at once on the same scene.
BakedTile bakeTile(const BakeScene& scene, int tx, int tz);

}  // namespace ws::navdetail
