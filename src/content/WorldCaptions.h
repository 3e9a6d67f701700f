#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {
class Camera;
class Text;
}  // namespace ws

/// Keeps each caption under the point of the world it names, whatever the screen's shape
/// (the line-up tool scenes). On the captions' canvas.
class WorldCaptions : public ws::Component {
    WS_COMPONENT(WorldCaptions)
  public:
    struct Caption {
        ws::Text* text;
        ws::Vec3 at;
    };
    ws::Camera* camera = nullptr;
    std::vector<Caption> captions;
    /// Each caption's box, centred on its point.
    ws::Vec2 size{320.f, 26.f};

    void lateUpdate() override;
};
