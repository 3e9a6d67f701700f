#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The level list's way back on the mode screen: the list closes and the mode cards show
/// again, with the mode still chosen.
class LevelListBack : public ws::Component {
    WS_COMPONENT(LevelListBack)
    WS_OPERATIONS
  public:
    ws::Ref<ws::GameObject> modes;
    ws::Ref<ws::GameObject> levels;

    void OnBackToModes();
};
