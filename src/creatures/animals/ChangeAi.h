#pragma once
#include "platform/core/Component.h"

namespace ws {
class NavMeshAgent;
}

/// A calm animal that turns into its aggressive version the moment the player comes
/// closer than `max_followdistance`: the aggressive template is copied in its place and
/// the calm animal is removed.
class ChangeAi : public ws::Component {
    WS_COMPONENT(ChangeAi)
  public:
    ws::Ref<ws::NavMeshAgent> navAgent;      ///< found when first active
    float distance = 0;                      ///< last distance to the player, metres
    ws::Ref<ws::GameObject> AggrasiveModel;  ///< template of the aggressive version
    ws::Ref<ws::GameObject> Target;          ///< the "Player"-tagged object
    float max_followdistance = 25;

    void start() override;
    void update() override;
};
