#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "platform/render/MeshData.h"

namespace ws::gfx {

/// Builds one low-poly mesh out of primitives, each placed by the current transform and
/// painted with the current colour, so an animal, a rifle or a building becomes one
/// vertex-coloured mesh that draws in one call.
///
/// Shapes are faceted (one normal per face) unless setSmooth(true) asks round shapes
/// (spheres, capsules, cylinders, cones) to share normals. Every primitive is written in
/// the builder's current space: pushTransform() nests placements like a scene hierarchy.
///
///     MeshBuilder b;
///     b.setColor(rgb255(150, 100, 60)).box({0, 1.1f, 0}, {0.5f, 0.5f, 1.3f});      // body
///     b.cylinder({0.18f, 0.9f, 0.5f}, {0.18f, 0, 0.5f}, 0.07f, 0.05f);          // a leg
///     MeshId deer = renderer.createMesh(b.data());
class MeshBuilder {
  public:
    /// Colour of the primitives added from now on (default white).
    MeshBuilder& setColor(Color color);
    /// Shared normals on round shapes from now on (default false: faceted).
    MeshBuilder& setSmooth(bool smooth);
    /// Places the following primitives by `m` inside the current space (until popTransform).
    MeshBuilder& pushTransform(const glm::mat4& m);
    MeshBuilder& popTransform();

    /// Box centred at `center` with full edge lengths `size` (metres).
    MeshBuilder& box(glm::vec3 center, glm::vec3 size);
    /// Cylinder from `a` to `b`, radius `radiusA` at a and `radiusB` at b (a taper), capped.
    MeshBuilder& cylinder(glm::vec3 a, glm::vec3 b, float radiusA, float radiusB, int segments = 8);
    /// Cone with its base disc of `radius` at `base` and its point at `tip`.
    MeshBuilder& cone(glm::vec3 base, glm::vec3 tip, float radius, int segments = 8);
    /// Sphere of `radius` around `center`; `rings` counts the bands from pole to pole.
    MeshBuilder& sphere(glm::vec3 center, float radius, int segments = 8, int rings = 6);
    /// Sphere stretched to the half-axes `radii`.
    MeshBuilder& ellipsoid(glm::vec3 center, glm::vec3 radii, int segments = 8, int rings = 6);
    /// Capsule whose end-sphere centres are `a` and `b`.
    MeshBuilder& capsule(glm::vec3 a, glm::vec3 b, float radius, int segments = 8, int rings = 6);
    /// A flat outline in the x/y plane (any winding, no holes), extruded `depth` metres
    /// along z, centred on z = 0; moved by `placement` inside the current space.
    MeshBuilder& extrude(std::span<const glm::vec2> outline, float depth, const glm::mat4& placement = glm::mat4(1.0f));
    /// Flat rectangle facing +Y, centred at `center`, `size` along x and z, split into cells.
    MeshBuilder& plane(glm::vec3 center, glm::vec2 size, int cellsX = 1, int cellsZ = 1);
    /// Any profile of (radius, height) points, bottom to top, turned about the local y axis
    /// from `a` towards `b` (height 1 reaches b). The basis of the round primitives.
    MeshBuilder& lathe(glm::vec3 a, glm::vec3 b, std::span<const glm::vec2> profile, int segments);
    /// Copies a mesh in, placed by `m` inside the current space. The mesh's own colours are
    /// kept (tinted by the current colour); without colours it takes the current colour.
    MeshBuilder& append(const MeshData& mesh, const glm::mat4& m = glm::mat4(1.0f));

    const MeshData& data() const { return mesh_; }
    /// Hands the mesh over and leaves the builder empty.
    MeshData take();
    size_t triangleCount() const { return mesh_.triangleCount(); }

    /// Placement from a position, Euler angles in degrees (pitch x, yaw y, roll z, applied
    /// roll, then pitch, then yaw) and a scale.
    static glm::mat4 pose(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

  private:
    void appendLocal(const MeshData& local, const glm::mat4& m, bool tintOwnColors);

    MeshData mesh_;
    Color color_{1.0f};
    bool smooth_ = false;
    std::vector<glm::mat4> stack_{glm::mat4(1.0f)};
};

}  // namespace ws::gfx
