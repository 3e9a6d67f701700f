#pragma once

namespace ws {

/// How a navigation mesh is baked: the voxel grid, the walking animal it is baked
/// for, and how finely the walkable surface is turned into polygons. Every field takes
/// part in the cache key, so changing one bakes again.
struct NavBakeSettings {
    /// Horizontal voxel size in metres. Smaller follows obstacles more closely and
    /// bakes slower (cost grows with the square).
    float cellSize = 0.3f;
    /// Vertical voxel size in metres.
    float cellHeight = 0.2f;
    /// Radius of the walking agent in metres: walkable space keeps this far from walls
    /// and obstacles.
    float agentRadius = 0.5f;
    /// Height of the agent in metres: lower clearances are not walkable.
    float agentHeight = 2.0f;
    /// Highest step the agent walks up, in metres.
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope in degrees (0 to 89).
    float agentMaxSlope = 45.0f;
    /// Tile side in voxels. Tiles bake independently (in parallel) and keep the
    /// per-tile work small.
    int tileSize = 64;
    /// Regions smaller than this many voxels on a side are dropped (stray islands).
    int regionMinSize = 8;
    /// Regions smaller than this many voxels on a side merge into neighbours.
    int regionMergeSize = 20;
    /// Longest polygon edge along a wall, in metres (0: unlimited).
    float edgeMaxLength = 12.0f;
    /// How far a simplified wall may stray from the voxel outline, in voxels.
    float edgeMaxError = 1.3f;
    /// Most vertices per polygon (3 to 6).
    int vertsPerPoly = 6;
    /// Spacing of the height samples of the detail mesh, in voxels (0: no samples).
    float detailSampleDistance = 6.0f;
    /// Largest height error of the detail mesh, in voxel heights.
    float detailSampleMaxError = 1.0f;
    /// Bake threads; 0 uses every hardware thread. Does not change the result.
    int threads = 0;
};

}  // namespace ws
