#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ws {
class Scene;
}
class Manager;

/// The complete dialog's lines: the score paid and the mission won, written as it shows.
class MissionResultText : public ws::Component {
    WS_COMPONENT(MissionResultText)
  public:
    ws::Ref<ws::Text> score, mission;
    void onEnable() override;
};

namespace rampage_scene {
/// The mission's part of the display: the score and mission number in the top bar, the
/// mission statement typed at the start, and the complete dialog with Next, Restart and
/// Home. Wired into the manager; the statement hides the thumb controls until the player
/// starts the mission.
void addMissionHud(ws::Scene& scene, Manager& manager);
}  // namespace rampage_scene
