#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {

/// A polyline in world space (debug paths, tracer lines).
class LineRenderer : public Component {
    WS_COMPONENT(LineRenderer)
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Vec4 color{1.f, 1.f, 0.f, 1.f};
};

}  // namespace ws
