/*
 * Builds triangle meshes out of simple solids and gathers them into one MeshData. Each shape is
 * first made in its own local space by the helpers, which also settle which way its triangles
 * face; round shapes are all profiles turned about the y axis by buildLathe. Then appendLocal
 * moves the part through the top of the transform stack, fixes normals and winding, fills in
 * colours and uvs, and adds it to mesh_. The current colour, smooth flag and transform are state
 * that affects the shapes added after they are set, and take hands over the result.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/render/Triangulate.h"

namespace ws::gfx {

namespace {

constexpr float kPi = 3.14159265358979f;

// Colours and uvs stay empty in these local meshes; appendLocal reads that as the current colour
// and no texture coordinates.
void pushVertex(MeshData& m, glm::vec3 p, glm::vec3 n) {
    m.positions.push_back(p);
    m.normals.push_back(n);
}

/// One faceted triangle whose front is turned towards `outward`.
void flatTri(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle without area has no usable normal, so it is dropped before any vertex is stored.
    if (len < 1e-12f) return;
    n /= len;
    if (glm::dot(n, outward) < 0) {
        // Swapping two corners reverses the winding, so callers may pass corners in either order
        // as long as outward is right.
        std::swap(b, c);
        n = -n;
    }
    const auto base = static_cast<uint32_t>(m.positions.size());
    pushVertex(m, a, n);
    pushVertex(m, b, n);
    pushVertex(m, c, n);
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

/// One faceted quad, corners a-b-c-d around its edge, front towards `outward`.
void flatQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // When a, b and c are in line or two of them coincide, the other half of the quad supplies the
    // normal.
    if (glm::length(n) < 1e-12f) n = glm::cross(c - a, d - a);
    const float len = glm::length(n);
    if (len < 1e-12f) return;
    n /= len;
    if (glm::dot(n, outward) < 0) {
        // This turns the loop into a-d-c-b and keeps a-c as the diagonal, so the index pattern
        // below still fits.
        std::swap(b, d);
        n = -n;
    }
    const auto base = static_cast<uint32_t>(m.positions.size());
    pushVertex(m, a, n);
    pushVertex(m, b, n);
    pushVertex(m, c, n);
    pushVertex(m, d, n);
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

/// A triangle over existing shared vertices, turned to agree with their normals.
void smoothTri(MeshData& m, uint32_t i0, uint32_t i1, uint32_t i2) {
    const glm::vec3 face = glm::cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
    // Rows at a pole hold many vertices in one spot, so one triangle of each quad there has no
    // area and is left out.
    if (glm::length(face) < 1e-12f) return;
    if (glm::dot(face, m.normals[i0] + m.normals[i1] + m.normals[i2]) < 0) std::swap(i1, i2);
    m.indices.insert(m.indices.end(), {i0, i1, i2});
}

/// A flat disc (fan) facing `normal`, sharing its vertices: vertex work is what software
/// rendering pays for.
void flatFan(MeshData& m, glm::vec3 center, const std::vector<glm::vec3>& ring, glm::vec3 normal) {
    const auto base = static_cast<uint32_t>(m.positions.size());
    pushVertex(m, center, normal);
    for (const glm::vec3& p : ring) pushVertex(m, p, normal);
    // A ring of n points costs n + 1 vertices, where separate triangles would cost 3n: 9 against
    // 24 for 8 segments.
    const auto n = static_cast<uint32_t>(ring.size());
    for (uint32_t j = 0; j < n; ++j) {
        uint32_t b = base + 1 + j, c = base + 1 + (j + 1) % n;
        if (glm::dot(glm::cross(m.positions[b] - center, m.positions[c] - center), normal) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {base, b, c});
    }
}

glm::vec3 ringPoint(float radius, float height, float angle) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

/// Outward normal of the profile edge p -> q in (radius, height) terms.
glm::vec2 profileNormal(glm::vec2 p, glm::vec2 q) {
    const glm::vec2 d = q - p;
    // The edge is turned a quarter clockwise, which points outward only when the profile runs from
    // low to high: (1, 0) to (1, 2) gives (1, 0), while the reverse order gives (-1, 0).
    const glm::vec2 n(d.y, -d.x);
    const float len = glm::length(n);
    return len > 0 ? n / len : glm::vec2(1, 0);
}

/// The profile turned about the local y axis; heights are metres along y.
MeshData buildLathe(std::span<const glm::vec2> profile, int segments, bool smooth) {
    MeshData m;
    if (profile.size() < 2) return m;
    segments = std::max(segments, 3);
    const size_t rows = profile.size();
    // The seam reuses angle 0 exactly, so the surface closes without a hairline gap.
    auto angleOf = [&](int j) {
        // The modulo also maps j == segments to 0, which the faceted branch asks for as the far
        // side of its last facet.
        return j % segments == 0 ? 0.0f : 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
    };

    if (smooth) {
        for (size_t i = 0; i < rows; ++i) {
            glm::vec2 n2;
            // All vertices of a pole row coincide, so they share one normal along the axis;
            // averaging edges would tilt each of them differently.
            if (profile[i].x <= 0 && (i == 0 || i + 1 == rows)) {
                n2 = glm::vec2(0, i == 0 ? -1 : 1);
            } else {
                glm::vec2 sum(0);
                if (i > 0) sum += profileNormal(profile[i - 1], profile[i]);
                // Adding the unit normals of both neighbouring edges rounds the shading across the
                // row; the end rows have just one edge.
                if (i + 1 < rows) sum += profileNormal(profile[i], profile[i + 1]);
                n2 = glm::length(sum) > 0 ? glm::normalize(sum) : glm::vec2(1, 0);
            }
            for (int j = 0; j < segments; ++j) {
                const float a = angleOf(j);
                pushVertex(m, ringPoint(profile[i].x, profile[i].y, a),
                           glm::normalize(glm::vec3(n2.x * std::cos(a), n2.y, n2.x * std::sin(a))));
            }
        }
        for (size_t i = 0; i + 1 < rows; ++i) {
            for (int j = 0; j < segments; ++j) {
                // Row i occupies vertices i * segments up to (i + 1) * segments - 1, and j1 wraps
                // to the row's first vertex to close the surface.
                const auto r0 = static_cast<uint32_t>(i * segments), r1 = static_cast<uint32_t>((i + 1) * segments);
                const auto j0 = static_cast<uint32_t>(j), j1 = static_cast<uint32_t>((j + 1) % segments);
                smoothTri(m, r0 + j0, r0 + j1, r1 + j1);
                smoothTri(m, r0 + j0, r1 + j1, r1 + j0);
            }
        }
    } else {
        for (size_t i = 0; i + 1 < rows; ++i) {
            const glm::vec2 p = profile[i], q = profile[i + 1];
            const glm::vec2 n2 = profileNormal(p, q);
            for (int j = 0; j < segments; ++j) {
                const float a0 = angleOf(j), a1 = angleOf(j + 1);
                // The middle of the facet gives a direction that only decides which side is the
                // front; the stored normal comes from the corners.
                const float am = 2.0f * kPi * (static_cast<float>(j) + 0.5f) / static_cast<float>(segments);
                const glm::vec3 out(n2.x * std::cos(am), n2.y, n2.x * std::sin(am));
                const glm::vec3 p0 = ringPoint(p.x, p.y, a0), p1 = ringPoint(p.x, p.y, a1);
                const glm::vec3 q0 = ringPoint(q.x, q.y, a0), q1 = ringPoint(q.x, q.y, a1);
                // At radius 0 both points of that row coincide, so the facet is a triangle instead
                // of a quad.
                if (p.x <= 0)
                    flatTri(m, p0, q1, q0, out);
                else if (q.x <= 0)
                    flatTri(m, p0, p1, q0, out);
                else
                    flatQuad(m, p0, p1, q1, q0, out);
            }
        }
    }
    // Caps close open ends with flat discs.
    for (int end = 0; end < 2; ++end) {
        const glm::vec2 p = end == 0 ? profile.front() : profile.back();
        // An end that reaches the axis is already closed. Other ends get vertices of their own, so
        // the rim stays a hard edge even on smooth shapes. The first end faces down and the last
        // up, which again expects a rising profile.
        if (p.x <= 0) continue;
        std::vector<glm::vec3> ring;
        for (int j = 0; j < segments; ++j) ring.push_back(ringPoint(p.x, p.y, angleOf(j)));
        flatFan(m, glm::vec3(0, p.y, 0), ring, glm::vec3(0, end == 0 ? -1.0f : 1.0f, 0));
    }
    return m;
}

/// Placement that takes local +y to the direction a -> b, starting at a.
glm::mat4 axisFrame(glm::vec3 a, glm::vec3 dir) {
    const float len = glm::length(dir);
    // With a and b in the same place there is no direction, so the shape stands upright instead of
    // getting NaN from the division.
    const glm::vec3 d = len > 1e-9f ? dir / len : glm::vec3(0, 1, 0);
    return glm::translate(glm::mat4(1.0f), a) * glm::mat4_cast(glm::rotation(glm::vec3(0, 1, 0), d));
}

// Returns rings + 1 points from fromDeg to toDeg, with -90 at the bottom. Radius 1 with 4 rings
// over -90..90 gives radii 0, 0.707, 1, 0.707 and 0.
std::vector<glm::vec2> sphereProfile(float radius, int rings, float fromDeg, float toDeg, float offset) {
    std::vector<glm::vec2> profile;
    rings = std::max(rings, 1);
    for (int i = 0; i <= rings; ++i) {
        const float phi = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(rings));
        float r = radius * std::cos(phi);
        // The float cosine of 90 degrees is not exactly 0. A tiny positive rest would miss the
        // pole tests in buildLathe and earn a needless cap.
        if (std::abs(r) < 1e-6f * radius) r = 0;
        profile.emplace_back(r, radius * std::sin(phi) + offset);
    }
    return profile;
}

}  // namespace

MeshBuilder& MeshBuilder::setColor(Color color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::setSmooth(bool smooth) {
    smooth_ = smooth;
    return *this;
}

MeshBuilder& MeshBuilder::pushTransform(const glm::mat4& m) {
    // The new matrix goes on the right, so it acts first and its parents after it: nested parts
    // are placed relative to their parent.
    stack_.push_back(stack_.back() * m);
    return *this;
}

MeshBuilder& MeshBuilder::popTransform() {
    // The last matrix is kept, because appendLocal and pushTransform read the top without
    // checking; surplus pops do nothing.
    if (stack_.size() > 1) stack_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::box(glm::vec3 center, glm::vec3 size) {
    MeshData m;
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes spanning the face: for axis 1 (y) they are 2 (z) and 0 (x). Corner order
        // need not differ per side, as flatQuad turns each face towards n.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            glm::vec3 n(0), du(0), dv(0);
            n[axis] = s;
            du[u] = h[u];
            dv[v] = h[v];
            const glm::vec3 c = n * h[axis];
            flatQuad(m, c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
        }
    }
    appendLocal(m, glm::translate(glm::mat4(1.0f), center), false);
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(glm::vec3 a, glm::vec3 b, float radiusA, float radiusB, int segments) {
    // The second height is the distance from a to b, so the shape ends exactly at b. A radius of 0
    // closes that end to a point without a cap.
    const glm::vec2 profile[] = {{radiusA, 0.0f}, {radiusB, glm::length(b - a)}};
    return lathe(a, b, profile, segments);
}

MeshBuilder& MeshBuilder::cone(glm::vec3 base, glm::vec3 tip, float radius, int segments) {
    return cylinder(base, tip, radius, 0.0f, segments);
}

MeshBuilder& MeshBuilder::sphere(glm::vec3 center, float radius, int segments, int rings) {
    return ellipsoid(center, glm::vec3(radius), segments, rings);
}

MeshBuilder& MeshBuilder::ellipsoid(glm::vec3 center, glm::vec3 radii, int segments, int rings) {
    const std::vector<glm::vec2> profile = sphereProfile(1.0f, rings, -90.0f, 90.0f, 0.0f);
    const MeshData local = buildLathe(profile, segments, smooth_);
    // A unit sphere is stretched to the radii; appendLocal's normal matrix keeps the shading right
    // when they differ.
    appendLocal(local, glm::scale(glm::translate(glm::mat4(1.0f), center), radii), false);
    return *this;
}

MeshBuilder& MeshBuilder::capsule(glm::vec3 a, glm::vec3 b, float radius, int segments, int rings) {
    const int half = std::max(rings / 2, 1);
    const float len = glm::length(b - a);
    std::vector<glm::vec2> profile = sphereProfile(radius, half, -90.0f, 0.0f, 0.0f);
    // The upper half is raised by len, so the step from the last point of the lower half to the
    // first of this one forms the straight side. The round ends reach past a and b by radius. If a
    // equals b, that step has no height and its faces are dropped.
    const std::vector<glm::vec2> top = sphereProfile(radius, half, 0.0f, 90.0f, len);
    profile.insert(profile.end(), top.begin(), top.end());
    return lathe(a, b, profile, segments);
}

MeshBuilder& MeshBuilder::lathe(glm::vec3 a, glm::vec3 b, std::span<const glm::vec2> profile, int segments) {
    // Only the direction of b - a is used. Profile heights are metres from a and are not stretched
    // to reach b.
    appendLocal(buildLathe(profile, segments, smooth_), axisFrame(a, b - a), false);
    return *this;
}

MeshBuilder& MeshBuilder::extrude(std::span<const glm::vec2> outline, float depth, const glm::mat4& placement) {
    if (outline.size() < 3) return *this;
    MeshData m;
    const float z = depth * 0.5f;
    const std::vector<uint32_t> tris = triangulatePolygon(outline);
    // Each index triple makes one back and one front triangle; flatTri turns them to face -z and
    // +z, whatever their order.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const glm::vec2 p0 = outline[tris[t]], p1 = outline[tris[t + 1]], p2 = outline[tris[t + 2]];
        flatTri(m, {p0, -z}, {p1, -z}, {p2, -z}, {0, 0, -1});
        flatTri(m, {p0, z}, {p1, z}, {p2, z}, {0, 0, 1});
    }
    // The outward side of an edge depends on which way the outline runs. For a counter-clockwise
    // one, the bottom edge (0, 0) to (1, 0) gives (0, -1), pointing away from the shape; a
    // clockwise one needs the sign turned.
    const float winding = signedArea2(outline) >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const glm::vec2 e = q - p;
        const glm::vec3 out(e.y * winding, -e.x * winding, 0);
        flatQuad(m, {p, -z}, {q, -z}, {q, z}, {p, z}, out);
    }
    appendLocal(m, placement, false);
    return *this;
}

MeshBuilder& MeshBuilder::plane(glm::vec3 center, glm::vec2 size, int cellsX, int cellsZ) {
    MeshData m;
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    const glm::vec2 cell(size.x / static_cast<float>(cellsX), size.y / static_cast<float>(cellsZ));
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            const float x0 = -size.x * 0.5f + cell.x * static_cast<float>(x), x1 = x0 + cell.x;
            const float z0 = -size.y * 0.5f + cell.y * static_cast<float>(z), z1 = z0 + cell.y;
            // Cells do not share vertices, so a 4 by 4 plane has 16 quads and 64 vertices. size.y
            // runs along z.
            flatQuad(m, {x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {0, 1, 0});
        }
    }
    appendLocal(m, glm::translate(glm::mat4(1.0f), center), false);
    return *this;
}

MeshBuilder& MeshBuilder::append(const MeshData& mesh, const glm::mat4& m) {
    if (!mesh.isValid()) return *this;
    // Unlike the built-in shapes, a given mesh may bring its own colours, which are multiplied by
    // the current one.
    appendLocal(mesh, m, true);
    return *this;
}

void MeshBuilder::appendLocal(const MeshData& local, const glm::mat4& m, bool tintOwnColors) {
    const glm::mat4 full = stack_.back() * m;
    // The inverse transpose keeps normals at right angles to the surface under uneven scale, where
    // the plain matrix would tilt them. Lengths change too, hence the division further down.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(full)));
    // A negative determinant means the transform mirrors the part, which would turn its front
    // faces inward; the index loop swaps two corners to undo that.
    const bool mirrored = glm::determinant(glm::mat3(full)) < 0;
    // Must be read before vertices are added, as it shifts the part's indices to where its
    // vertices will land.
    const auto base = static_cast<uint32_t>(mesh_.positions.size());

    // Earlier parts had no uvs, so they get zeros now. Together with the branch below, this keeps
    // uvs either empty or as long as positions.
    if (!local.uvs.empty() && mesh_.uvs.size() < base) mesh_.uvs.resize(base, glm::vec2(0));
    for (size_t i = 0; i < local.positions.size(); ++i) {
        mesh_.positions.push_back(glm::vec3(full * glm::vec4(local.positions[i], 1.0f)));
        // Needs one normal per position in the local mesh.
        const glm::vec3 n = normalMatrix * local.normals[i];
        const float len = glm::length(n);
        mesh_.normals.push_back(len > 0 ? n / len : glm::vec3(0, 1, 0));
        if (!local.colors.empty())
            mesh_.colors.push_back(tintOwnColors ? local.colors[i] * color_ : local.colors[i]);
        else
            mesh_.colors.push_back(color_);
        if (!local.uvs.empty())
            mesh_.uvs.push_back(local.uvs[i]);
        else if (!mesh_.uvs.empty())
            mesh_.uvs.push_back(glm::vec2(0));
    }
    for (size_t t = 0; t + 2 < local.indices.size(); t += 3) {
        const uint32_t a = local.indices[t], b = local.indices[t + 1], c = local.indices[t + 2];
        if (mirrored)
            mesh_.indices.insert(mesh_.indices.end(), {base + a, base + c, base + b});
        else
            mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
    }
}

MeshData MeshBuilder::take() {
    MeshData out = std::move(mesh_);
    // Leaves a well-defined empty mesh after the move. Colour, smooth flag and transform stack are
    // not reset and carry over to the next mesh.
    mesh_ = MeshData{};
    return out;
}

glm::mat4 MeshBuilder::pose(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    // Read from right to left: z turns first, then x, then y, after scaling and before moving.
    // Scale 2, y at 90 degrees and position (1, 0, 0) take the point (1, 0, 0) to (2, 0, 0), then
    // (0, 0, -2), then (1, 0, -2).
    const glm::quat q = glm::angleAxis(glm::radians(eulerDegrees.y), glm::vec3(0, 1, 0)) *
                        glm::angleAxis(glm::radians(eulerDegrees.x), glm::vec3(1, 0, 0)) *
                        glm::angleAxis(glm::radians(eulerDegrees.z), glm::vec3(0, 0, 1));
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(q), scale);
}

}  // namespace ws::gfx
