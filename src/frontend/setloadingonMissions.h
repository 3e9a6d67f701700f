#pragma once
#include "frontend/PanelAnimationAfterWait.h"

/// Loading panel of the mission screen: the animation starts as it shows.
class setloadingonMissions : public PanelAnimationAfterWait {
    WS_COMPONENT(setloadingonMissions)
  public:
    setloadingonMissions() : PanelAnimationAfterWait(0.0) {}
};
