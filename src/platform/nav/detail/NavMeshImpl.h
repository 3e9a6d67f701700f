#pragma once
// Internal to ws_nav: what a NavMesh holds.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "platform/nav/NavMesh.h"

namespace ws {

struct NavMesh::Impl {
    dtNavMesh* nav = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    std::shared_ptr<const std::vector<uint8_t>> data;
    glm::vec3 bmin{0.0f}, bmax{0.0f};
    int tiles = 0;
    int polys = 0;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(nav);
    }
};

namespace navdetail {
/// Nodes of every search pool: enough for map-wide paths on our largest scenes.
inline constexpr int kQueryNodes = 8192;
/// Longest polygon path a one-off query returns.
inline constexpr int kMaxPathPolys = 2048;
/// Polygons a crowd agent's corridor takes: DetourCrowd sizes it for 256 and asserts
/// that fewer are set.
inline constexpr int kCorridorPolys = 255;
}  // namespace navdetail

}  // namespace ws
