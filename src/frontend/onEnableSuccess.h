#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The success dialog coming up: its panel animates and its two advertisement holders show.
class onEnableSuccess : public ws::Component {
    WS_COMPONENT(onEnableSuccess)
  public:
    /// Carries the UiAnimation that is switched on.
    ws::Ref<ws::GameObject> PanelAnimator;
    ws::Ref<ws::GameObject> ADS1;
    ws::Ref<ws::GameObject> bigbanner;

    void onEnable() override;
};
