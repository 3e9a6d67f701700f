#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The animal shop's panel showing brings up its loading panel.
class onenablePlayers : public ws::Component {
    WS_COMPONENT(onenablePlayers)
  public:
    ws::Ref<ws::GameObject> LoadingAds;

    void onEnable() override;
};
