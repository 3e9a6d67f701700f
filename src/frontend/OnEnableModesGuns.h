#pragma once
#include "platform/core/Component.h"

/// Asks for the level-selection advertisement each time its panel shows (when set).
class OnEnableModesGuns : public ws::Component {
    WS_COMPONENT(OnEnableModesGuns)
  public:
    bool isInterstitial = false;

    void onEnable() override;
};
