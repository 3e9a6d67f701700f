#pragma once
#include "frontend/PanelAnimationAfterWait.h"

/// Loading panel of the level screen: the animation starts as it shows.
class setloadingonLevels : public PanelAnimationAfterWait {
    WS_COMPONENT(setloadingonLevels)
  public:
    setloadingonLevels() : PanelAnimationAfterWait(0.0) {}
};
