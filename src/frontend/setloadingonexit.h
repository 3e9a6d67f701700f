#pragma once
#include "frontend/PanelAnimationAfterWait.h"

/// Loading panel of the exit dialog: the animation starts 7 real seconds after it shows.
class setloadingonexit : public PanelAnimationAfterWait {
    WS_COMPONENT(setloadingonexit)
  public:
    setloadingonexit() : PanelAnimationAfterWait(7.0) {}
};
