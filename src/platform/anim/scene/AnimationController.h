#pragma once
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/scene/PoseBinder.h"
#include "platform/core/Component.h"
#include "platform/graphics/MeshRenderer.h"

namespace ws {

/// A parameter-driven animation controller on a model (the playable animals, civilians):
/// float, integer, flag and trigger parameters drive states and transitions of a shared
/// controller asset. With `applyRootMotion` the clips' own motion moves the object;
/// without it the motion of the frame is left in `rootMotion()` for a component to use.
class AnimationController : public Component {
    WS_COMPONENT(AnimationController)
  public:
    std::shared_ptr<const AnimatorController> controller;
    bool applyRootMotion = false;
    bool animateOffscreen = false;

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
    /// Root motion of the last frame (in the object's own frame).
    const RootMotion& rootMotion() const { return lastMotion_; }

    Animator& animator();

    void onEnable() override;
    void onDisable() override;
    void advance(float dt);

  private:
    Animator animator_;
    bool bound_ = false;
    PoseBinder binder_;
    RootMotion lastMotion_;
    Ref<MeshRenderer> renderer_;
    bool rendererLooked_ = false;
};

}  // namespace ws
