/*
 * Builds a single mesh from a list of primitive shapes. meshFromShapes() decides which shapes are
 * kept and how many segments each gets, then addShape() appends them one after another to a shared
 * MeshBuilder. The builder carries colour, smoothing and a transform stack from shape to shape, so
 * each case must leave smoothing off and the stack balanced for the next.
 */
#include "platform/render/scene/ShapeMesher.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshBuilder.h"

namespace ws {

namespace {

// Absolute values, so a negative (mirrored) size still counts by its magnitude.
float largestExtent(const Vec3& v) {
    return std::max(std::abs(v.x), std::max(std::abs(v.y), std::abs(v.z)));
}

/// A ramp: full height along the back edge (-z), down to the floor at the front (+z).
void wedge(gfx::MeshBuilder& b) {
    const glm::vec2 profile[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
    // The profile is drawn in (z, y) and pushed out along x.
    glm::mat4 zyx(0.f);
    // Swaps x and z: the profile's first coordinate becomes z, its second stays y, and the
    // extrusion runs along x. The corner (-0.5, 0.5) lands at z -0.5, y 0.5, the top of the back
    // edge.
    zyx[0] = glm::vec4(0, 0, 1, 0);
    zyx[1] = glm::vec4(0, 1, 0, 0);
    zyx[2] = glm::vec4(1, 0, 0, 0);
    zyx[3] = glm::vec4(0, 0, 0, 1);
    b.extrude(profile, 1.f, zyx);
}

void addShape(gfx::MeshBuilder& b, const Shape& s, int segments) {
    // The small floor keeps flat shapes from collapsing and keeps the capsule's division by its
    // radius away from zero.
    const Vec3 size = glm::max(glm::abs(s.size), Vec3(1e-4f));
    // 12 segments give 7 rings; 4 segments give the minimum of 3.
    const int rings = std::max(3, segments / 2 + 1);
    // Rotates about the shape's own centre first, then moves it to its offset.
    glm::mat4 place = glm::translate(glm::mat4(1.f), s.offset) * glm::mat4_cast(quatFromEuler(s.rotation));
    b.setColor(s.color);
    switch (s.kind) {
        case ShapeKind::Box:
            b.pushTransform(place).box({0, 0, 0}, size).popTransform();
            break;
        case ShapeKind::Sphere:
            b.setSmooth(true);
            b.pushTransform(place).ellipsoid({0, 0, 0}, size * 0.5f, segments, rings).popTransform();
            b.setSmooth(false);
            break;
        case ShapeKind::Cylinder:
            b.setSmooth(true);
            // Only x and z are scaled: the radius of 0.5 becomes half the size on each axis,
            // giving an oval when they differ, while the height is already in the end points.
            b.pushTransform(glm::scale(place, Vec3(size.x, 1.f, size.z)));
            b.cylinder({0, -size.y * 0.5f, 0}, {0, size.y * 0.5f, 0}, 0.5f, 0.5f, segments).popTransform();
            b.setSmooth(false);
            break;
        case ShapeKind::Cone:
            b.setSmooth(true);
            b.pushTransform(glm::scale(place, Vec3(size.x, 1.f, size.z)));
            b.cone({0, -size.y * 0.5f, 0}, {0, size.y * 0.5f, 0}, 0.5f, segments).popTransform();
            b.setSmooth(false);
            break;
        case ShapeKind::Capsule: {
            // The ends stay round: the radius comes from the thinner side, the rest stretches.
            const float r = 0.5f * std::min(size.x, size.z);
            // Size (2, 3, 1) gives r 0.5 and half 1, so the height is 2 * (1 + 0.5) = 3, and x is
            // then stretched by 2. A capsule no taller than its thinner side has no straight part.
            const float half = std::max(size.y * 0.5f - r, 0.f);
            b.setSmooth(true);
            b.pushTransform(glm::scale(place, Vec3(size.x * 0.5f / r, 1.f, size.z * 0.5f / r)));
            b.capsule({0, -half, 0}, {0, half, 0}, r, segments, rings).popTransform();
            b.setSmooth(false);
            break;
        }
        case ShapeKind::Plane:
            // A plane has no thickness, so size.y plays no part.
            b.pushTransform(place).plane({0, 0, 0}, {size.x, size.z}).popTransform();
            break;
        case ShapeKind::Wedge:
            b.pushTransform(glm::scale(place, size));
            wedge(b);
            b.popTransform();
            break;
    }
}

}  // namespace

gfx::MeshData meshFromShapes(const std::vector<Shape>& shapes, const ShapeDetail& detail) {
    float modelSize = 0.f;
    // The model's size matters only when small shapes are dropped. With dropBelow 0.12 and a model
    // 2 units across, shapes under 0.24 are left out.
    if (detail.dropBelow > 0.f) {
        Bounds all;
        for (const Shape& s : shapes) all.add(s.localBounds());
        modelSize = largestExtent(all.size());
    }
    gfx::MeshBuilder b;
    for (const Shape& s : shapes) {
        if (detail.dropBelow > 0.f && largestExtent(s.size) < detail.dropBelow * modelSize) continue;
        // 12 segments at scale 0.5 become 6; 5 become 2.5, rounded to 3 and raised to 4.
        const int segments = std::max(4, int(std::lround(float(std::max(s.segments, 3)) * detail.segmentScale)));
        addShape(b, s, std::max(segments, 3));
    }
    return b.take();
}

}  // namespace ws
