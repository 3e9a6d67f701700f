#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace ws {

/// A way out of a state (or out of any state) into the state named `to`.
/// It is taken when every condition holds and, with `hasExitTime`, once the source state
/// has reached `exitTime`. A transition with neither conditions nor exit time is refused.
struct AnimatorTransition {
    std::string to;  ///< destination state in the same layer
    std::vector<AnimatorCondition> conditions;
    float duration = 0.25f;  ///< cross-fade time in seconds (0 switches at once)
    bool hasExitTime = false;
    /// Normalised time of the source state. Below 1 on a looping state it is reached once
    /// per loop (from that point to the end of each round); otherwise once the state's
    /// normalised time is at least this.
    float exitTime = 0.75f;
    float offset = 0.f;  ///< normalised time at which the destination starts
    /// Any-state transitions only: may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

}  // namespace ws
