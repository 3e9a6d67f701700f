#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace ws::gfx {

/// Splits a simple polygon (no holes, no self-crossings, either winding) into triangles by
/// ear clipping. Returns three indices into `polygon` per triangle, counter-clockwise in the
/// polygon's own x/y plane. Fewer than three points give no triangles.
std::vector<uint32_t> triangulatePolygon(std::span<const glm::vec2> polygon);

/// Twice the signed area of the polygon: positive when its corners run counter-clockwise.
float signedArea2(std::span<const glm::vec2> polygon);

}  // namespace ws::gfx
