#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace ws {

/// A polyline in world space (debug paths, tracer lines).
class LineRenderer : public Component {
    WS_COMPONENT(LineRenderer)
  public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Vec4 color{1.f, 1.f, 0.f, 1.f};

    /// Files it in the scene's registry, which the systems read every frame.
    void enlist(ComponentRegistry& registry) override { registry.add(*this); }
};

}  // namespace ws
