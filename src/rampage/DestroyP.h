#pragma once
#include "platform/core/Component.h"

/// On a short-lived effect copy (a puff, a spark shower): the copy goes away 2 s of game
/// time after it first becomes active, so effects never pile up in the scene.
class DestroyP : public ws::Component {
    WS_COMPONENT(DestroyP)
  public:
    void start() override;
};
