/*
 * Builds primitive shapes, measures their boxes and hashes lists of them. The shorthands fill
 * Shape by position, so they depend on its field order, and leave `segments` at its default.
 * MeshRenderer joins the boxes into its own and keeps the hash to identify its list.
 */
#include "platform/graphics/Shape.h"

#include <cstring>

namespace ws {

Bounds Shape::localBounds() const {
    Bounds b;
    const Vec3 h = size * 0.5f;
    b.add(-h);
    b.add(h);
    // The rotation fills the upper 3x3 and the offset the last column, so the shape turns about
    // its own centre, not the object's origin.
    Mat4 m = glm::mat4_cast(quatFromEuler(rotation));
    m[3] = Vec4(offset, 1.f);
    return b.transformed(m);
}

Shape box(const Vec3& size, const Vec3& offset, const Vec4& color, const Vec3& rotation) {
    return {ShapeKind::Box, size, offset, rotation, color};
}
Shape sphere(float d, const Vec3& offset, const Vec4& color) {
    return {ShapeKind::Sphere, Vec3(d), offset, {}, color};
}
Shape ellipsoid(const Vec3& size, const Vec3& offset, const Vec4& color, const Vec3& rotation) {
    return {ShapeKind::Sphere, size, offset, rotation, color};
}
Shape cylinder(float d, float h, const Vec3& offset, const Vec4& color, const Vec3& rotation) {
    return {ShapeKind::Cylinder, {d, h, d}, offset, rotation, color};
}
Shape cone(float d, float h, const Vec3& offset, const Vec4& color, const Vec3& rotation) {
    return {ShapeKind::Cone, {d, h, d}, offset, rotation, color};
}
Shape capsule(float d, float h, const Vec3& offset, const Vec4& color, const Vec3& rotation) {
    return {ShapeKind::Capsule, {d, h, d}, offset, rotation, color};
}

uint64_t hashShapes(const std::vector<Shape>& shapes) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the fields
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // Mixed field by field so that padding bytes stay out. A field added to Shape must be mixed in
    // here too, or lists differing only in it would hash alike.
    for (const Shape& s : shapes) {
        const int kind = int(s.kind);
        mix(&kind, sizeof kind);
        mix(&s.size, sizeof s.size);
        mix(&s.offset, sizeof s.offset);
        mix(&s.rotation, sizeof s.rotation);
        mix(&s.color, sizeof s.color);
        mix(&s.segments, sizeof s.segments);
    }
    return h;
}

}  // namespace ws
