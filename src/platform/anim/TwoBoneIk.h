#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws::anim {

/// A limb of two bones in world space: `root` the upper bone's joint (shoulder), `joint`
/// the lower bone's (elbow), `end` the tip (wrist). Each bone pivots at its joint.
struct TwoBoneChain {
    glm::vec3 root{0.f};
    glm::vec3 joint{0.f};
    glm::vec3 end{0.f};
};

/// World-space turns that bring a chain's tip onto a target: the upper bone turns by
/// `upper` about the root (carrying the lower bone with it), then the lower bone turns by
/// `lower` about the moved joint. Both identity when nothing changes.
struct TwoBoneTurns {
    glm::quat upper{1.f, 0.f, 0.f, 0.f};
    glm::quat lower{1.f, 0.f, 0.f, 0.f};
    bool reached = false;  ///< the tip lands on the target (false: out of reach, chain stretched toward it)
};

/// Solves the reach analytically. The bend keeps to the plane the chain bends in now: the
/// elbow stays on the side it points to, the lower bone turns only about the bend's hinge
/// axis. A straight chain bends toward `bendHint` (any direction not along the chain; the
/// way an elbow or knee naturally points). A target beyond reach stretches the chain
/// straight toward it; one closer than the bones allow folds the chain as far as it goes.
/// Bones of (nearly) zero length, or a target on the root or not finite, give identity turns.
/// `weight` in [0, 1] blends from no change to the full solve.
TwoBoneTurns solveTwoBoneIk(const TwoBoneChain& chain, const glm::vec3& target, const glm::vec3& bendHint,
                            float weight = 1.f);

/// Where the chain's joint and tip are after `turns`.
TwoBoneChain applyTwoBoneTurns(const TwoBoneChain& chain, const TwoBoneTurns& turns);

}  // namespace ws::anim
