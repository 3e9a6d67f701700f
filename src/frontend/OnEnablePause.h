#pragma once
#include "platform/core/Component.h"

/// Asks for the pause advertisement each time its panel shows (when set).
class OnEnablePause : public ws::Component {
    WS_COMPONENT(OnEnablePause)
  public:
    bool isInterstitial = false;

    void onEnable() override;
};
