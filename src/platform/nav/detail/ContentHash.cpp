/*
 * Computes 64-bit hashes of raw memory for the bake cache. bakeKey runs a format number, the
 * settings and the input geometry through one running hash, and checksum runs the same hash over a
 * single blob. The result depends on the order of the add calls, so reordering them changes the
 * keys and leaves stored bakes unmatched.
 */
#include "platform/nav/detail/ContentHash.h"

#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavBakeSettings.h"

namespace ws::navdetail {

// Bump when the bake pipeline changes in a way that changes its output, so old cache
// files stop matching.
static constexpr uint32_t kBakeFormat = 1;

// Continues from h_, so two calls in a row hash like one call over the joined bytes. A size of
// zero leaves the hash as it was.
void ContentHash::add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = h_;
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        // Unsigned overflow wraps at 64 bits, which the hash relies on.
        h *= 1099511628211ull;
    }
    h_ = h;
}

uint64_t bakeKey(const NavBakeInput& input, const NavBakeSettings& s) {
    ContentHash h;
    h.addValue(kBakeFormat);
    // Field by field: padding bytes of the struct must not reach the hash.
    for (float f : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope,
                    s.edgeMaxLength, s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
        h.addValue(f);
    for (int i : {s.tileSize, s.regionMinSize, s.regionMergeSize, s.vertsPerPoly}) h.addValue(i);

    // Each list's length goes in before its contents, so elements moving from one list to its
    // neighbour cannot produce the same byte stream.
    h.addValue(input.terrains.size());
    for (const NavHeightfield& t : input.terrains) {
        h.addValue(t.columns);
        h.addValue(t.rows);
        h.addValue(t.cellSize);
        h.addValue(t.origin);
        h.addValue(t.heights.size());
        h.add(t.heights.data(), t.heights.size() * sizeof(float));
    }
    h.addValue(input.meshes.size());
    for (const NavTriMesh& m : input.meshes) {
        h.addValue(m.vertices.size());
        h.add(m.vertices.data(), m.vertices.size() * sizeof(glm::vec3));
        h.addValue(m.indices.size());
        h.add(m.indices.data(), m.indices.size() * sizeof(uint32_t));
        h.addValue(static_cast<uint8_t>(m.walkable));
    }
    h.addValue(input.boxes.size());
    for (const NavBox& b : input.boxes) {
        h.addValue(b.center);
        h.addValue(b.halfExtents);
        h.addValue(b.rotation);
    }
    return h.value();
}

uint64_t checksum(const void* data, size_t size) {
    ContentHash h;
    h.add(data, size);
    return h.value();
}

}  // namespace ws::navdetail
