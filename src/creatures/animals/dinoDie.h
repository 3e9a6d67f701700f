#pragma once
#include "platform/core/Component.h"

namespace ws {
class Animation;
}

/// On a dinosaur's corpse: plays its "Death" clip at half speed, a slow heavy fall.
class dinoDie : public ws::Component {
    WS_COMPONENT(dinoDie)
  public:
    ws::Ref<ws::Animation> anim;
    void start() override;
};
