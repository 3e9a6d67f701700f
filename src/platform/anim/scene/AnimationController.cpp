/*
 * Poses a model from an Animator, moves it by root motion and then turns head and arms toward
 * their goals. Each advance first takes back the IK turns of the last one, samples and binds the
 * new pose, moves the body, and solves IK last. turned_ links one frame to the next: it holds each
 * corrected part's rotation before and after IK. Enabling registers the component with the
 * AnimationSystem.
 */
#include "platform/anim/scene/AnimationController.h"

#include <algorithm>

#include "platform/anim/LookAt.h"
#include "platform/anim/TwoBoneIk.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/base/LogSink.h"
#include "platform/core/GameObject.h"

namespace ws {

Animator& AnimationController::animator() {
    // The controller is handed over on first use once it is set; while bound_ holds, assigning
    // another one has no effect here.
    if (!bound_ && controller) {
        animator_.setController(controller);
        bound_ = true;
    }
    return animator_;
}

void AnimationController::onEnable() {
    if (AnimationSystem* s = AnimationSystem::get()) s->add(*this);
}

void AnimationController::onDisable() {
    if (AnimationSystem* s = AnimationSystem::get()) s->removeLater(*this);
}

void AnimationController::setLookAtWeight(float weight) {
    lookAtWeight_ = std::clamp(weight, 0.f, 1.f);
}

void AnimationController::setIKPositionWeight(IkGoal goal, float weight) {
    reach_[index(goal)].weight = std::clamp(weight, 0.f, 1.f);
}

void AnimationController::advance(float dt) {
    Animator& a = animator();
    if (!rendererLooked_) {
        rendererLooked_ = true;
        renderer_ = Ref<MeshRenderer>(gameObject().getComponentInChildren<MeshRenderer>());
    }
    const MeshRenderer* r = renderer_.get();
    const bool seen = animateOffscreen || r == nullptr || r->isVisible();
    a.setCulling(animateOffscreen ? AnimatorCulling::AlwaysAnimate : AnimatorCulling::CullUpdateTransforms);
    a.setApplyRootMotion(applyRootMotion);
    // Last frame's IK goes first, so the pose below starts from the clips and not from it.
    undoIk();
    const Pose& pose = a.update(dt, seen);
    // Taken and stored even when applyRootMotion is off; only the branch below moves the object.
    lastMotion_ = a.takeRootMotion();
    lastDt_ = dt;
    Transform& t = transform();
    // The move is in the frame the motion starts in, so it uses the rotation from before this
    // step's turn is applied.
    lastDelta_ = t.rotation() * lastMotion_.deltaPosition;
    if (seen) binder_.apply(gameObject(), pose);
    if (applyRootMotion) {
        t.setPosition(t.position() + lastDelta_);
        // Multiplying on the right turns the object about its own up axis rather than the world's.
        t.setRotation(t.rotation() * lastMotion_.deltaRotation());
    }
    // After the body has moved: the goals are world positions.
    if (seen) applyIk();
}

// ---- IK ---------------------------------------------------------------------------------

void AnimationController::undoIk() {
    // A part somebody else turned since (a ragdoll, a script) keeps their rotation.
    for (const Turned& turned : turned_)
        if (GameObject* part = turned.part.get(); part && part->transform().localRotation() == turned.solved)
            part->transform().setLocalRotation(turned.animated);
    // Entries that were skipped go too: the foreign rotation stands, and the next IK pass records
    // its parts afresh.
    turned_.clear();
}

// Call after turning the part, with the local rotation read before the turn. If a part is turned
// twice in a frame, the first animated rotation is kept and only solved is updated, so undoIk goes
// back past both turns.
void AnimationController::remember(GameObject& part, const Quat& animatedLocal) {
    for (Turned& turned : turned_)
        if (turned.part.get() == &part) {
            turned.solved = part.transform().localRotation();
            return;
        }
    turned_.push_back({Ref<GameObject>(&part), animatedLocal, part.transform().localRotation()});
}

namespace {
/// Turns `part` by `turn` in world space about its own position.
void turnInWorld(Transform& part, const Quat& turn) {
    // Multiplying on the left applies the turn about world axes; normalizing keeps rounding errors
    // from building up in the quaternion.
    part.setRotation(glm::normalize(turn * part.rotation()));
}
}  // namespace

void AnimationController::applyIk() {
    lookAtPass();
    reachPass(IkGoal::LeftHand, ikUpperArmL.get(), ikLowerArmL.get(), ikHandL.get());
    reachPass(IkGoal::RightHand, ikUpperArmR.get(), ikLowerArmR.get(), ikHandR.get());
}

void AnimationController::lookAtPass() {
    GameObject* head = ikHead.get();
    if (head == nullptr || lookAtWeight_ <= 0.f) return;
    Transform& h = head->transform();
    const Quat turn = anim::lookAtTurn(h.position(), h.rotation() * ikHeadForward, lookAt_, ikLookAtMaxAngle,
                                       lookAtWeight_, transform().up());
    // An identity turn changes nothing, so there is nothing to remember or undo.
    if (turn == Quat(1.f, 0.f, 0.f, 0.f)) return;
    const Quat animated = h.localRotation();
    turnInWorld(h, turn);
    remember(*head, animated);
}

void AnimationController::reachPass(IkGoal goal, GameObject* upper, GameObject* lower, GameObject* hand) {
    const Reach& reach = reach_[index(goal)];
    if (reach.weight <= 0.f || upper == nullptr || lower == nullptr || hand == nullptr) return;
    Transform& u = upper->transform();
    Transform& l = lower->transform();
    Transform& h = hand->transform();
    // The solver assumes that turning the upper part carries the lower one and the hand along,
    // which needs this parent order.
    if (&l == &u || &h == &l || !l.isChildOf(u) || !h.isChildOf(l)) {
        // The flag is shared by both arms, so one message is logged per component and not one per
        // frame or arm.
        if (!rigReported_)
            log("AnimationController on '", gameObject().name(), "': the ", goal == IkGoal::LeftHand ? "left" : "right",
                " arm's IK parts are not upper arm > lower arm > hand; its reach is skipped");
        rigReported_ = true;
        return;
    }
    // Positions are read before either turn, since both turns are solved from this one state.
    const anim::TwoBoneChain chain{u.position(), l.position(), h.position()};
    // Elbows point back and down from the body.
    const Vec3 bendHint = -transform().forward() - transform().up();
    const anim::TwoBoneTurns turns = anim::solveTwoBoneIk(chain, reach.target, bendHint, reach.weight);
    const Quat upperAnimated = u.localRotation();
    const Quat lowerAnimated = l.localRotation();
    // The upper part turns first: turns.lower is meant for a lower bone already carried along by
    // it. Both local rotations were saved above so that undoIk can restore them.
    turnInWorld(u, turns.upper);
    remember(*upper, upperAnimated);
    turnInWorld(l, turns.lower);
    remember(*lower, lowerAnimated);
}

}  // namespace ws
