#pragma once
#include "frontend/PanelAnimationAfterWait.h"

/// Loading panel of the panel of a dialog: the animation starts 8 real seconds after it shows.
class SetLoadingOn : public PanelAnimationAfterWait {
    WS_COMPONENT(SetLoadingOn)
  public:
    SetLoadingOn() : PanelAnimationAfterWait(8.0) {}
};
