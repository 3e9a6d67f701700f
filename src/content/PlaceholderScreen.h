#pragma once
#include "platform/core/Component.h"

/// Stands in for a screen whose own controls come later: one way back.
class PlaceholderScreen : public ws::Component {
    WS_COMPONENT(PlaceholderScreen)
    WS_OPERATIONS
  public:
    /// Build positions to move by on "Back".
    int backOffset = -1;
    void Back();
};
