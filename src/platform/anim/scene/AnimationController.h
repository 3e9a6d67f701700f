#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/scene/PoseBinder.h"
#include "platform/core/Component.h"
#include "platform/graphics/MeshRenderer.h"

namespace ws {

/// Which hand an IK reach goal moves.
enum class IkGoal { LeftHand, RightHand };

/// A parameter-driven animation controller on a model (the playable animals, civilians):
/// float, integer, flag and trigger parameters drive states and transitions of a shared
/// controller asset. With `applyRootMotion` the clips' own motion moves the object's
/// transform; either way the motion of the frame is left in `rootMotion()` (and, in the
/// world, in `rootMotionDelta()` / `rootMotionVelocity()`), so a component that moves a
/// physics body keeps `applyRootMotion` off and turns the motion into the body's velocity
/// from its lateUpdate (which runs after the animation step of the frame).
///
/// After the pose of a frame is put on the model, an IK pass turns the head toward a look-at
/// point and pulls the hands toward reach goals. Goals and weights persist until changed;
/// weights start at 0 (no IK). The rig is content: the parts below, any of them empty
/// skipping its goal. The IK changes only what this frame shows: the next frame starts
/// again from the clips.
class AnimationController : public Component {
    WS_COMPONENT(AnimationController)
  public:
    std::shared_ptr<const AnimatorController> controller;
    bool applyRootMotion = false;
    bool animateOffscreen = false;

    // The IK rig: child parts of the model. Each bone pivots at its own position (the
    // shoulder, the elbow, the wrist); the lower arm is a child of the upper arm and the
    // hand of the lower arm.
    Ref<GameObject> ikHead;
    Ref<GameObject> ikUpperArmL, ikLowerArmL, ikHandL;
    Ref<GameObject> ikUpperArmR, ikLowerArmR, ikHandR;
    /// The head's own axis that it looks along.
    Vec3 ikHeadForward{0.f, 0.f, 1.f};
    /// How far the head turns from where the animation points it, degrees.
    float ikLookAtMaxAngle = 70.f;

    void setFloat(const std::string& name, float v) { animator().setFloat(name, v); }
    /// Moves the float towards `v` with a damping time (seconds) over this frame.
    void setFloat(const std::string& name, float v, float dampTime, float dt) {
        animator().setFloat(name, v, dampTime, dt);
    }
    float getFloat(const std::string& name) { return animator().getFloat(name); }
    void setInteger(const std::string& name, int v) { animator().setInteger(name, v); }
    int getInteger(const std::string& name) { return animator().getInteger(name); }
    void setBool(const std::string& name, bool v) { animator().setBool(name, v); }
    bool getBool(const std::string& name) { return animator().getBool(name); }
    void setTrigger(const std::string& name) { animator().setTrigger(name); }
    void resetTrigger(const std::string& name) { animator().resetTrigger(name); }
    bool play(const std::string& state, int layer = 0) { return animator().play(state, layer); }
    bool crossFade(const std::string& state, float seconds, int layer = 0) {
        return animator().crossFade(state, seconds, layer);
    }
    bool isState(const std::string& name, int layer = 0) { return animator().isCurrentState(name, layer); }
    const std::string& stateName(int layer = 0) { return animator().currentStateName(layer); }
    float normalizedTime(int layer = 0) { return animator().normalizedTime(layer); }
    bool isInTransition(int layer = 0) { return animator().isInTransition(layer); }
    void setSpeed(float s) { animator().setSpeed(s); }
    int layerIndex(const std::string& name) { return animator().layerIndex(name); }
    void setLayerWeight(int layer, float weight) { animator().setLayerWeight(layer, weight); }
    /// Root motion of the last frame, in the object's own frame (+Z its forward), whether
    /// or not `applyRootMotion` moved the object by it.
    const RootMotion& rootMotion() const { return lastMotion_; }
    /// The last frame's root motion move in world space (the object's rotation at the time).
    const Vec3& rootMotionDelta() const { return lastDelta_; }
    /// That move over the frame's time step, metres per second (zero after a zero step).
    Vec3 rootMotionVelocity() const { return lastDt_ > 0.f ? lastDelta_ / lastDt_ : Vec3(0.f); }

    // IK goals, in world space.
    void setLookAtPosition(const Vec3& world) { lookAt_ = world; }
    void setLookAtWeight(float weight);
    void setIKPosition(IkGoal goal, const Vec3& world) { reach_[index(goal)].target = world; }
    void setIKPositionWeight(IkGoal goal, float weight);
    const Vec3& lookAtPosition() const { return lookAt_; }
    float lookAtWeight() const { return lookAtWeight_; }
    const Vec3& ikPosition(IkGoal goal) const { return reach_[index(goal)].target; }
    float ikPositionWeight(IkGoal goal) const { return reach_[index(goal)].weight; }

    Animator& animator();

    void onEnable() override;
    void onDisable() override;
    void advance(float dt);

  private:
    struct Reach {
        Vec3 target{0.f};
        float weight = 0.f;
    };
    /// A part the IK pass turned: the rotation the animation gave it and the one the IK left.
    struct Turned {
        Ref<GameObject> part;
        Quat animated{1.f, 0.f, 0.f, 0.f};
        Quat solved{1.f, 0.f, 0.f, 0.f};
    };
    static size_t index(IkGoal goal) { return goal == IkGoal::LeftHand ? 0 : 1; }
    void undoIk();
    void applyIk();
    void lookAtPass();
    void reachPass(IkGoal goal, GameObject* upper, GameObject* lower, GameObject* hand);
    void remember(GameObject& part, const Quat& animatedLocal);

    Animator animator_;
    bool bound_ = false;
    PoseBinder binder_;
    RootMotion lastMotion_;
    Vec3 lastDelta_{0.f};
    float lastDt_ = 0.f;
    Ref<MeshRenderer> renderer_;
    bool rendererLooked_ = false;
    Vec3 lookAt_{0.f};
    float lookAtWeight_ = 0.f;
    Reach reach_[2];
    std::vector<Turned> turned_;
    bool rigReported_ = false;
};

}  // namespace ws
