#pragma once
#include "platform/core/Component.h"

namespace ws {
class Animation;
}

/// On a corpse: sets the speed of its "deer_died" clip and removes the corpse 5 s later.
class DestroyObject : public ws::Component {
    WS_COMPONENT(DestroyObject)
  public:
    ws::Ref<ws::Animation> anim;
    float animationSpeed = 1;  ///< playback speed of the death clip
    void start() override;
};
