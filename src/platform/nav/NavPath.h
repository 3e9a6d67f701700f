#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace ws {

/// Whether a path reaches where it was asked to go.
enum class NavPathStatus {
    Complete,  ///< ends at the destination (snapped to the mesh)
    Partial,   ///< ends at the reachable point closest to the destination
    Invalid,   ///< no path: a point is too far from the mesh
};

/// A path as the corner points an agent walks through, start and end included.
/// Heights are those of the navigation mesh (it floats a little above the ground).
struct NavPath {
    std::vector<glm::vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    bool found() const { return status != NavPathStatus::Invalid; }
    bool partial() const { return status == NavPathStatus::Partial; }
    /// Length along the corners in metres (0 for an invalid path).
    float length() const {
        float sum = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

/// Result of a straight walk along the mesh surface (NavMesh::raycast).
struct NavRaycastHit {
    /// True when a wall or the mesh edge stops the walk before its end.
    bool hit = false;
    /// Fraction of the way along the segment where it stops (1 when not hit).
    float fraction = 1.0f;
    /// Where the walk stops, at mesh height.
    glm::vec3 point{0.0f};
    /// Horizontal normal of the wall that was hit (zero when not hit).
    glm::vec3 normal{0.0f};
};

}  // namespace ws
