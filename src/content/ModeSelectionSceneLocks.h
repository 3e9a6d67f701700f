#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

/// On a locked mode card: how far the player is on the way to opening it, as
/// "2 / 6 won", from the Forest hunting levels won so far.
class LockProgress : public ws::Component {
    WS_COMPONENT(LockProgress)
  public:
    ws::Ref<ws::Text> text;
    /// Forest levels to win.
    int needed = 1;

    void start() override;
};
