#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// On the selection screen: survival ("Mode" 2) goes straight to the rifle panel, every
/// other mode starts on the mode panel.
class OnOff : public ws::Component {
    WS_COMPONENT(OnOff)
  public:
    ws::Ref<ws::GameObject> ModeSelection;
    ws::Ref<ws::GameObject> GunSelection;

    void onEnable() override;
};
