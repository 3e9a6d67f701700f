#pragma once
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shape.h"

namespace ws {

/// Draws a low-poly model made of primitive shapes at its object's pose. Whether any
/// enabled camera saw it in the last frame is `isVisible()`; a renderer that stops being
/// seen sends onBecameInvisible to the components of its object.
class MeshRenderer : public Component {
    WS_COMPONENT(MeshRenderer)
  public:
    Material material;
    bool castShadows = true;
    /// Draws an outline around the model (the target highlight under the crosshair).
    bool outline = false;
    Vec4 outlineColor{1.f, 0.2f, 0.1f, 1.f};

    const std::vector<Shape>& shapes() const { return shapes_; }
    void setShapes(std::vector<Shape> shapes);
    void addShape(const Shape& s);
    /// Identifies the shape list: equal lists share one mesh in the renderer.
    uint64_t shapesHash() const { return hash_; }

    Bounds localBounds() const { return local_; }
    /// The box around the model where it stands now; kept until its transform (or a
    /// parent's) moves or its shapes change, so a still model costs no corner transforms.
    const Bounds& worldBounds() const {
        if (!worldCurrent()) refreshWorld();
        return world_.bounds;
    }
    /// The top of its object's hierarchy (kept with the box: a new parent moves it too).
    const Transform& rootTransform() const {
        if (!worldCurrent()) refreshWorld();
        return *world_.root;
    }
    bool isVisible() const { return visible_; }
    /// Grows whenever any renderer's shapes change, its box with them.
    static uint64_t shapeChanges() { return shapeChanges_; }

    /// Files it in the scene's registry, which the systems read every frame.
    void enlist(ComponentRegistry& registry) override { registry.add(*this); }

  private:
    friend class VisibilitySystem;
    /// The world box as of a transform version; a copy (a template's renderer copied into
    /// the scene) starts empty, as the copy's transform is another one.
    struct WorldCache {
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            version = 0;
            transform = nullptr;
            return *this;
        }
        uint64_t version = 0;  // transform versions start at 1
        const Transform* transform = nullptr;
        Bounds bounds;
        const Transform* root = nullptr;
    };
    bool worldCurrent() const { return world_.transform != nullptr && world_.version == world_.transform->version(); }
    void refreshWorld() const;

    std::vector<Shape> shapes_;
    Bounds local_;
    uint64_t hash_ = 0;
    bool visible_ = false;
    static inline uint64_t shapeChanges_ = 0;
    mutable WorldCache world_;
};

}  // namespace ws
