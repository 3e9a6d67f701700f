#pragma once
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/core/Math.h"

namespace ws {

enum class ShapeKind { Box, Sphere, Cylinder, Capsule, Cone, Plane, Wedge };

/// One primitive of a low-poly model, in its object's local space. `size` is the full
/// extent along x, y, z (a sphere of size (1,1,1) has radius 0.5; a cylinder's axis is y).
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1.f};
    Vec3 offset{0.f};
    Vec3 rotation{0.f};  ///< Euler degrees
    Vec4 color{1.f};
    int segments = 10;  ///< around the axis of round shapes

    Bounds localBounds() const;
};

/// Shape shorthands for content.
Shape box(const Vec3& size, const Vec3& offset, const Vec4& color, const Vec3& rotation = Vec3(0.f));
Shape sphere(float diameter, const Vec3& offset, const Vec4& color);
Shape ellipsoid(const Vec3& size, const Vec3& offset, const Vec4& color, const Vec3& rotation = Vec3(0.f));
Shape cylinder(float diameter, float height, const Vec3& offset, const Vec4& color, const Vec3& rotation = Vec3(0.f));
Shape cone(float diameter, float height, const Vec3& offset, const Vec4& color, const Vec3& rotation = Vec3(0.f));
Shape capsule(float diameter, float height, const Vec3& offset, const Vec4& color, const Vec3& rotation = Vec3(0.f));

/// Stable hash of a shape list (meshes built from equal lists are shared).
uint64_t hashShapes(const std::vector<Shape>& shapes);

}  // namespace ws
