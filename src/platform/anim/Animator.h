#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/FiredEvent.h"
#include "platform/anim/Pose.h"
#include "platform/anim/PoseAccumulator.h"
#include "platform/anim/RootMotion.h"

namespace ws {

/// What an animator does while its model is off screen.
enum class AnimatorCulling {
    AlwaysAnimate,         ///< everything runs as if seen
    CullUpdateTransforms,  ///< states, times and root motion run; the pose is not worked out
    CullCompletely,        ///< nothing runs until seen again
};

/// Runs one AnimatorController for one model: parameter values, the state of each layer,
/// transitions and cross-fades, the blended pose and the root motion of each update.
/// The playable animals, the prison dog and the bullets use it through a component.
///
/// Each update, for each layer: the playing state (and, during a transition, the state
/// being faded in) advance; a finished transition hands over; then, when no transition
/// runs, the any-state transitions and the state's own transitions are tested in the
/// order they were added and the first that holds is taken; a trigger a transition takes
/// is cleared after the last layer's turn, so every layer sees it in that update. A transition in progress is
/// not interrupted. While a transition runs, the current state is still the source; the
/// destination is the next state.
///
/// Unknown parameter names and wrong types are logged once per name and ignored.
class Animator {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Starts over with `controller`: parameters at their defaults, layers in their first
    /// state, every part at rest.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters. The id forms skip the name look-up (ids from parameterId()).
    int parameterId(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    /// Moves the float towards `value` with a critically damped spring: reaches it in about
    /// `dampTime` seconds; call once per frame with the frame's `dt`.
    void setFloat(std::string_view name, float value, float dampTime, float dt);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    /// A flag's value, or whether a trigger is set.
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setFloat(int id, float value);
    void setFloat(int id, float value, float dampTime, float dt);
    float getFloat(int id) const;
    void setInteger(int id, int value);
    int getInteger(int id) const;
    void setBool(int id, bool value);
    bool getBool(int id) const;
    void setTrigger(int id);
    void resetTrigger(int id);

    /// Playback speed of the whole animator (1 by default).
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }
    void setCulling(AnimatorCulling culling) { culling_ = culling; }
    AnimatorCulling culling() const { return culling_; }
    /// Whether the owner should move the model by the root motion. The animator works the
    /// motion out either way; this flag is the owner's switch ("the animation's own motion
    /// drives the body"), kept here so every user of the animator reads the same one.
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    bool applyRootMotion() const { return applyRootMotion_; }

    /// Advances by `dt` seconds and returns the pose.
    const Pose& update(float dt, bool visible = true);
    /// Jumps straight to `state` of `layer` at `normalizedTime`, ending any transition.
    bool play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    /// Cross-fades to `state` of `layer` over `seconds`.
    bool crossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0.f);

    // Layers.
    size_t layerCount() const { return layers_.size(); }
    int layerIndex(std::string_view name) const;
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    // The playing state of a layer (the source while a transition runs).
    const std::string& currentStateName(int layer = 0) const;
    int currentStateHash(int layer = 0) const;
    bool isCurrentState(std::string_view name, int layer = 0) const;
    /// Normalised time of the current state: the whole part counts completed rounds.
    float normalizedTime(int layer = 0) const;
    /// Length in seconds of the current state at the present blend.
    float currentStateLength(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    /// The state being faded in (empty when no transition runs).
    const std::string& nextStateName(int layer = 0) const;
    float nextNormalizedTime(int layer = 0) const;
    /// How far the running transition is, 0 to 1 (0 when none runs).
    float transitionProgress(int layer = 0) const;

    /// The pose of the last update.
    const Pose& pose() const { return pose_; }
    /// Root motion of the base layer during the last update.
    const RootMotion& rootMotion() const { return root_; }
    /// Root motion summed over every update since the last call, then cleared: for an owner
    /// that moves the body less often than the animator updates.
    RootMotion takeRootMotion();
    /// Events passed during the last update.
    const std::vector<FiredEvent>& firedEvents() const { return fired_; }

  private:
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
        float velocity = 0.f;  // of the damped float set
    };
    struct LayerRun {
        int state = -1;
        float time = 0.f;  // normalised
        bool fresh = true;
        int next = -1;
        float nextTime = 0.f;
        bool nextFresh = false;
        float elapsed = 0.f;
        float duration = 0.f;
        float weight = 1.f;
    };
    /// The clips of a state that weigh in at the present parameters, their weights summing
    /// to 1; `leader` is the heaviest, whose events fire.
    struct Blend {
        size_t count = 0;
        int motion[kMaxBlendChildren2D]{};
        float weight[kMaxBlendChildren2D]{};
        size_t leader = 0;
        void add(int m, float w) {
            motion[count] = m;
            weight[count] = w;
            if (count == 0 || w >= weight[leader]) leader = count;
            ++count;
        }
    };

    using Layer = AnimatorController::Layer;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    void sync();
    int checkedId(std::string_view name, AnimatorParameterType type) const;
    bool checkType(int id, AnimatorParameterType type) const;
    void report(std::string_view name, const char* problem) const;
    const State* stateOf(int layer, int index) const;
    Blend blendOf(const State& s) const;
    Blend blend2DOf(const State& s) const;
    float lengthOf(const State& s) const;
    /// Moves a state's normalised `time` on by `step` seconds at the state's speed.
    void advance(const State& s, float& time, float step) const;
    void collect(int layer, const State& s, float from, float to, bool fresh, float weight);
    bool holds(const Transition& t, const State& s, float from, float to) const;
    void take(LayerRun& run, const Transition& t);
    void stepLayer(int layer, float step);
    void sample(const State& s, float time, float weight);
    void evaluate();

    std::shared_ptr<const AnimatorController> controller_;
    uint32_t revision_ = 0;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    float speed_ = 1.f;
    AnimatorCulling culling_ = AnimatorCulling::AlwaysAnimate;
    bool applyRootMotion_ = true;
    Pose pose_;
    PoseAccumulator sum_;
    RootMotion root_;
    RootMotion taken_;
    std::vector<FiredEvent> fired_;
    /// Triggers taken by a transition this update: cleared once every layer has had its
    /// turn, so one trigger can move several layers at once (legs and upper body).
    std::vector<int> spentTriggers_;
    std::vector<const ClipEvent*> eventScratch_;
    mutable std::vector<std::string> reported_;
};

}  // namespace ws
