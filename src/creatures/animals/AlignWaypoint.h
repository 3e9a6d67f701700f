#pragma once
#include "platform/core/Component.h"

/// Keeps an animal's debugging marker standing on the ground: each frame its height
/// becomes the terrain height under it (when the scene has an active terrain).
class AlignWaypoint : public ws::Component {
    WS_COMPONENT(AlignWaypoint)
  public:
    void update() override;
};
