#pragma once
// Small scenes for the navigation tests: flat ground, boxes, a raised platform.
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavBakeSettings.h"
#include "support/LogCapture.h"

namespace ws::navtest {

/// Flat square terrain centred on the origin, `size` metres a side, at height `y`.
inline NavHeightfield flatTerrain(float size, float y = 0.0f, float cell = 1.0f) {
    NavHeightfield t;
    t.columns = t.rows = int(size / cell) + 1;
    t.cellSize = cell;
    t.origin = glm::vec3(-size * 0.5f, y, -size * 0.5f);
    t.heights.assign(size_t(t.columns) * t.rows, 0.0f);
    return t;
}

inline NavBox box(glm::vec3 center, glm::vec3 half, float yawDegrees = 0.0f) {
    NavBox b;
    b.center = center;
    b.halfExtents = half;
    b.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return b;
}

/// A walkable square floating `height` above the ground: nothing leads up to it.
inline NavTriMesh platform(glm::vec3 center, float half, float height) {
    NavTriMesh m;
    const float y = center.y + height;
    m.vertices = {{center.x - half, y, center.z - half},
                  {center.x + half, y, center.z - half},
                  {center.x + half, y, center.z + half},
                  {center.x - half, y, center.z + half}};
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

/// 60 m of flat ground with a 4 m x 10 m wall across the middle (long side along Z)
/// and a platform 3 m up near one corner.
inline NavBakeInput meadow() {
    NavBakeInput in;
    in.terrains.push_back(flatTerrain(60.0f));
    in.boxes.push_back(box({0, 1.5f, 0}, {2, 1.5f, 5}));
    in.meshes.push_back(platform({20, 0, 20}, 3.0f, 3.0f));
    return in;
}

}  // namespace ws::navtest
