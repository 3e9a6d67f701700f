#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// On the mode-choice screen: shows the loading panel when the screen starts and hides
/// two lock objects once enough Forest hunting levels are open.
class ModeSelectionSomeNewFunction : public ws::Component {
    WS_COMPONENT(ModeSelectionSomeNewFunction)
  public:
    ws::Ref<ws::GameObject> LoadingModes;
    /// Hidden once more than 5 Forest levels are open.
    ws::Ref<ws::GameObject> button;
    /// Hidden once more than 11 Forest levels are open.
    ws::Ref<ws::GameObject> button1;
    ws::Ref<ws::GameObject> Hands, HandsLvls, UnlockAllMission, UnlockAllLevels;

    void start() override;
};
