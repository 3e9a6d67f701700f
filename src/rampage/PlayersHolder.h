#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Puts the animal the player chose in the animal shop on the start point of the current
/// mission when the rampage scene starts: shows it and its companion object and hands the
/// orbit camera its centre. The scene holds all five animals, hidden.
class PlayersHolder : public ws::Component {
    WS_COMPONENT(PlayersHolder)
  public:
    /// The playable animals, index = animal number 0 … 4 (the shop's numbering).
    std::vector<ws::Ref<ws::GameObject>> Players;
    /// Per animal, the point the camera orbits.
    std::vector<ws::Ref<ws::GameObject>> CameraTarget;
    /// Per animal, a companion object shown with it.
    std::vector<ws::Ref<ws::GameObject>> Attack;
    /// Start points, one per mission index.
    std::vector<ws::Ref<ws::GameObject>> SpawnPoint;
    /// The start point used for this run.
    int point = 0;

    void start() override;
};
