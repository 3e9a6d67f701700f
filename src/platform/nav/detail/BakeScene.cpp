/*
 * Checks bake input, measures its bounds, lays a tile grid over them and hands each tile the
 * geometry it needs. The constructor does all the preparation in order: validation and bounds
 * first, then the grid, then sorting mesh triangles and boxes into tiles, which needs the final
 * grid size. If it stops early, error() is set and the tile lists are not filled, so callers check
 * that before gathering. Terrains are not sorted into tiles; gatherTriangles works out their cells
 * from the requested box. The scene keeps a reference to the input, which must outlive it.
 */
#include "platform/nav/detail/BakeScene.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ws::navdetail {
namespace {

// Twice the signed area of triangle o, a, b on the XZ plane. The sign tells which way the path
// turns at a, and zero means the three points lie on one line.
float cross2(const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull on the XZ plane (monotone chain), counter-clockwise seen from above.
std::vector<glm::vec3> hullXZ(std::vector<glm::vec3> pts) {
    // Flattening first makes corners that differ only in height equal, and the <= 0 tests below
    // then drop such duplicates along with points on a straight edge. An upright box thus goes
    // from 8 corners to 4 outline points. The input must not be empty, as size() - 1 would wrap
    // around.
    for (auto& p : pts) p.y = 0.0f;
    std::sort(pts.begin(), pts.end(),
              [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<glm::vec3> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The second pass runs back over the points for the other side of the outline; t stops it from
    // popping points of the first side.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0.0f) --k;
        hull[k++] = pts[i - 1];
    }
    // The second pass ends on the starting point again, so that repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// Triangles of a box as corner indices (corner bit 0: +x, bit 1: +y, bit 2: +z).
constexpr int kBoxTris[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                 {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};

void pushTri(std::vector<float>& soup, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    for (const glm::vec3* v : {&a, &b, &c}) {
        soup.push_back(v->x);
        soup.push_back(v->y);
        soup.push_back(v->z);
    }
}

}  // namespace

BakeScene::BakeScene(const NavBakeInput& input, const NavBakeSettings& settings) : input_(input), settings_(settings) {
    const NavBakeSettings& s = settings_;
    // Written as !(x > 0) so that NaN is rejected as well as zero and negative values.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || s.tileSize < 8 || s.vertsPerPoly < 3 || s.vertsPerPoly > 6 ||
        !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f) {
        error_ = "bad bake settings";
        return;
    }
    walkableCos_ = std::cos(glm::radians(std::clamp(s.agentMaxSlope, 0.0f, 89.0f)));

    for (size_t i = 0; i < input.terrains.size(); ++i) {
        const NavHeightfield& t = input.terrains[i];
        if (t.columns < 2 || t.rows < 2 || !(t.cellSize > 0.0f) ||
            t.heights.size() != size_t(t.columns) * size_t(t.rows)) {
            std::ostringstream msg;
            msg << "terrain " << i << " has " << t.heights.size() << " heights for " << t.columns << " x " << t.rows
                << " samples";
            error_ = msg.str();
            return;
        }
        // The grid is regular, so two opposite corners at the lowest and highest sample enclose
        // the whole terrain.
        auto [lo, hi] = std::minmax_element(t.heights.begin(), t.heights.end());
        addBounds(t.origin + glm::vec3(0.0f, *lo, 0.0f));
        addBounds(t.origin + glm::vec3((t.columns - 1) * t.cellSize, *hi, (t.rows - 1) * t.cellSize));
    }
    for (size_t i = 0; i < input.meshes.size(); ++i) {
        const NavTriMesh& m = input.meshes[i];
        if (m.indices.size() % 3 != 0) {
            error_ = "mesh " + std::to_string(i) + " index count is not a multiple of 3";
            return;
        }
        // Checking every index here lets the later passes read vertices without testing them
        // again.
        for (uint32_t idx : m.indices)
            if (idx >= m.vertices.size()) {
                error_ = "mesh " + std::to_string(i) + " has an index past its vertices";
                return;
            }
        for (const glm::vec3& v : m.vertices) addBounds(v);
    }
    boxes_.reserve(input.boxes.size());
    for (const NavBox& b : input.boxes) {
        PreparedBox pb;
        for (int c = 0; c < 8; ++c) {
            // Bits of c choose the corner, in the order kBoxTris expects: c = 5 (binary 101) is
            // +x, -y, +z.
            glm::vec3 local((c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f);
            pb.corners[c] = b.center + b.rotation * (local * b.halfExtents);
            addBounds(pb.corners[c]);
        }
        pb.footprint = hullXZ(std::vector<glm::vec3>(pb.corners, pb.corners + 8));
        pb.minY = pb.maxY = pb.corners[0].y;
        for (const glm::vec3& c : pb.corners) {
            pb.minY = std::min(pb.minY, c.y);
            pb.maxY = std::max(pb.maxY, c.y);
        }
        boxes_.push_back(std::move(pb));
    }
    if (!haveBounds_) {
        error_ = "nothing to bake";
        return;
    }
    // Headroom above the highest surface, so standing space on top is measured.
    bmax_.y += s.agentHeight + s.cellHeight;
    // One voxel layer of margin under the lowest point. Both height margins belong before the tile
    // grid and after the last addBounds.
    bmin_.y -= s.cellHeight;

    tileWorld_ = float(s.tileSize) * s.cellSize;
    // Rounds up so the far edge is covered: tiles of 64 cells at 0.25 m are 16 m wide, and a 40 m
    // scene gets 3. The minimum of 1 covers a scene with no width.
    tilesX_ = std::max(1, int(std::ceil((bmax_.x - bmin_.x) / tileWorld_)));
    tilesZ_ = std::max(1, int(std::ceil((bmax_.z - bmin_.z) / tileWorld_)));
    tileTris_.resize(size_t(tilesX_) * tilesZ_);
    tileBoxes_.resize(size_t(tilesX_) * tilesZ_);

    for (size_t mi = 0; mi < input.meshes.size(); ++mi) {
        const NavTriMesh& m = input.meshes[mi];
        for (size_t t = 0; t * 3 < m.indices.size(); ++t) {
            const glm::vec3& a = m.vertices[m.indices[t * 3]];
            const glm::vec3& b = m.vertices[m.indices[t * 3 + 1]];
            const glm::vec3& c = m.vertices[m.indices[t * 3 + 2]];
            // Packs both indices in one number, mesh in the high 32 bits: triangle 7 of mesh 2 is
            // (2 << 32) | 7. gatherTriangles takes it apart again.
            bucket(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), (uint64_t(mi) << 32) | uint64_t(t), false);
        }
    }
    for (size_t bi = 0; bi < boxes_.size(); ++bi) {
        glm::vec3 lo = boxes_[bi].corners[0], hi = lo;
        for (const glm::vec3& c : boxes_[bi].corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        bucket(lo, hi, bi, true);
    }
}

int BakeScene::borderCells() const {
    // The agent radius in whole cells plus 3 more: a radius of 0.5 m at 0.2 m cells gives 3 + 3 =
    // 6.
    return int(std::ceil(settings_.agentRadius / settings_.cellSize)) + 3;
}

void BakeScene::addBounds(const glm::vec3& p) {
    if (!haveBounds_) {
        bmin_ = bmax_ = p;
        haveBounds_ = true;
        return;
    }
    bmin_ = glm::min(bmin_, p);
    bmax_ = glm::max(bmax_, p);
}

// Lists an item under every tile that its XZ box, grown by the border, overlaps. With 16 m tiles
// from 0 and a 1.5 m border, an item from x = 17 to 20 becomes 15.5 to 21.5 and lands in columns 0
// and 1. Clamping keeps items at the scene's edge inside the grid.
void BakeScene::bucket(const glm::vec3& lo, const glm::vec3& hi, uint64_t item, bool isBox) {
    // A tile reads its border too, so an item reaches every tile whose grown bounds it touches.
    const float border = float(borderCells()) * settings_.cellSize;
    auto tileOf = [&](float v, float origin, int count) {
        return std::clamp(int(std::floor((v - origin) / tileWorld_)), 0, count - 1);
    };
    const int x0 = tileOf(lo.x - border, bmin_.x, tilesX_), x1 = tileOf(hi.x + border, bmin_.x, tilesX_);
    const int z0 = tileOf(lo.z - border, bmin_.z, tilesZ_), z1 = tileOf(hi.z + border, bmin_.z, tilesZ_);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const size_t tile = size_t(z) * tilesX_ + x;
            if (isBox)
                tileBoxes_[tile].push_back(uint32_t(item));
            else
                tileTris_[tile].push_back(item);
        }
}

unsigned char BakeScene::areaFor(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool walkable) const {
    if (!walkable) return RC_NULL_AREA;
    // The normal's y over its length is the cosine of the slope, so larger means flatter: at a 45
    // degree limit (0.707) a 30 degree face (0.866) passes. A triangle without area has no normal
    // and is not walkable.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Either winding: content from different tools disagrees on which side is up.
    return (len > 0.0f && std::abs(n.y) / len > walkableCos_) ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

void BakeScene::gatherTriangles(int tx, int tz, const glm::vec3& lo, const glm::vec3& hi, std::vector<float>& soup,
                                std::vector<unsigned char>& areas) const {
    for (const NavHeightfield& t : input_.terrains) {
        const float inv = 1.0f / t.cellSize;
        // Rounds outwards to whole samples, then clamps to the terrain. With 1 m cells from 0, a
        // box from 2.3 to 4.1 gives samples 2 to 5, that is cells 2, 3 and 4. A box wholly outside
        // gets equal limits and adds no triangles.
        const int x0 = std::clamp(int(std::floor((lo.x - t.origin.x) * inv)), 0, t.columns - 1);
        const int x1 = std::clamp(int(std::ceil((hi.x - t.origin.x) * inv)), 0, t.columns - 1);
        const int z0 = std::clamp(int(std::floor((lo.z - t.origin.z) * inv)), 0, t.rows - 1);
        const int z1 = std::clamp(int(std::ceil((hi.z - t.origin.z) * inv)), 0, t.rows - 1);
        auto at = [&](int x, int z) {
            return t.origin + glm::vec3(x * t.cellSize, t.heights[size_t(z) * t.columns + x], z * t.cellSize);
        };
        for (int z = z0; z < z1; ++z)
            for (int x = x0; x < x1; ++x) {
                const glm::vec3 p00 = at(x, z), p10 = at(x + 1, z), p01 = at(x, z + 1), p11 = at(x + 1, z + 1);
                // Two triangles per cell, split along the p00 to p11 diagonal. Each pushTri is
                // paired with one areas entry, as the two arrays are matched by position.
                pushTri(soup, p00, p01, p11);
                areas.push_back(areaFor(p00, p01, p11, true));
                pushTri(soup, p00, p11, p10);
                areas.push_back(areaFor(p00, p11, p10, true));
            }
    }
    for (uint64_t item : tileTris_[size_t(tz) * tilesX_ + tx]) {
        const NavTriMesh& m = input_.meshes[item >> 32];
        const size_t t = item & 0xffffffffu;
        const glm::vec3& a = m.vertices[m.indices[t * 3]];
        const glm::vec3& b = m.vertices[m.indices[t * 3 + 1]];
        const glm::vec3& c = m.vertices[m.indices[t * 3 + 2]];
        pushTri(soup, a, b, c);
        areas.push_back(areaFor(a, b, c, m.walkable));
    }
    // Boxes are rasterized too (as blockers) so clearance under and around them counts.
    for (uint32_t bi : tileBoxes_[size_t(tz) * tilesX_ + tx]) {
        const PreparedBox& box = boxes_[bi];
        for (const auto& tri : kBoxTris) {
            pushTri(soup, box.corners[tri[0]], box.corners[tri[1]], box.corners[tri[2]]);
            // All 12 faces are marked unwalkable, the top included, so no walkable surface comes
            // from a box.
            areas.push_back(RC_NULL_AREA);
        }
    }
}

void BakeScene::gatherBoxes(int tx, int tz, std::vector<const PreparedBox*>& out) const {
    // The pointers refer into boxes_, which does not change after construction, so they stay valid
    // as long as the scene does.
    for (uint32_t bi : tileBoxes_[size_t(tz) * tilesX_ + tx]) out.push_back(&boxes_[bi]);
}

}  // namespace ws::navdetail
