#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The failure dialog coming up: its panel animates, its advertisement holder and its
/// buttons show.
class onEnableFail : public ws::Component {
    WS_COMPONENT(onEnableFail)
  public:
    /// Carries the UiAnimation that is switched on.
    ws::Ref<ws::GameObject> PanelAnimator;
    ws::Ref<ws::GameObject> ADS;
    std::vector<ws::Ref<ws::GameObject>> ItemstoDisable;

    void onEnable() override;
};
