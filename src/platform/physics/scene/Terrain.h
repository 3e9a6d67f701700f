#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"

namespace ws {

class Scene;

/// The ground of an outdoor scene: a height grid whose corner sits at the object's
/// position (the renderer draws it, a TerrainCollider makes it solid, animals align to it).
class Terrain : public Component {
    WS_COMPONENT(Terrain)
  public:
    std::shared_ptr<const TerrainData> data;
    /// Ground colours by height for the renderer: low, high, steep slopes.
    Vec4 lowColor{0.33f, 0.45f, 0.2f, 1.f};
    Vec4 highColor{0.45f, 0.5f, 0.28f, 1.f};
    Vec4 slopeColor{0.42f, 0.36f, 0.28f, 1.f};

    /// Height of the ground under a world point, above the terrain's own position.
    float sampleHeight(const Vec3& world) const;
    /// World height (y) of the ground under (x, z).
    float heightAt(float x, float z) const;
    /// Surface normal at normalised grid coordinates (0..1 across width and length).
    Vec3 interpolatedNormal(float u, float v) const;
    /// (width, height range, length) in metres.
    Vec3 size() const;
    Vec3 position() const;

    /// The first active terrain of the open scene, or nullptr.
    static Terrain* activeTerrain();
    /// The first terrain on an active object of `scene` (enabled or not), or nullptr.
    static Terrain* firstIn(const Scene& scene);

    /// Files it in the scene's registry, which the systems read every frame.
    void enlist(ComponentRegistry& registry) override { registry.add(*this); }
};

/// Makes the Terrain on the same object solid.
class TerrainCollider : public Collider {
    WS_COMPONENT(TerrainCollider)
  public:
    ColliderDesc describe() const override;
};

}  // namespace ws
