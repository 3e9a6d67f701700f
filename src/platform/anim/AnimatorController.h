#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorCondition.h"
#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/anim/ClipBinding.h"
#include "platform/anim/Pose.h"

namespace ws {

/// The content side of the parameter-driven animator: parameters, layers of states and the
/// transitions between them. Build it once per kind of animal, then share it read-only
/// (std::shared_ptr<const AnimatorController>) between the Animators that run it.
/// Names are resolved as things are added: declare parameters first, then states, then
/// transitions. Mistakes are logged and the faulty piece is left out.
///
/// Layers: layer 0 is the base; each later layer overrides the parts its clips move,
/// mixed in by the layer's weight. A layer with a mask moves only the parts it lists (an
/// upper-body layer that swings the arms and chest while the legs go on walking).
class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {});
    const std::string& name() const { return name_; }

    /// Declares a parameter; returns its id, or the existing id (logged) for a repeated name.
    int addFloat(std::string name, float defaultValue = 0.f);
    int addInt(std::string name, int defaultValue = 0);
    int addBool(std::string name, bool defaultValue = false);
    int addTrigger(std::string name);
    /// Id of a parameter, or -1.
    int parameterId(std::string_view name) const;
    size_t parameterCount() const { return parameters_.size(); }
    const AnimatorParameter& parameter(int id) const { return parameters_[static_cast<size_t>(id)]; }

    /// Adds a layer and returns its index (the first is the base layer, index 0).
    int addLayer(std::string name, float defaultWeight = 1.f);
    /// Limits `layer` to the parts named in `parts` (empty: every part again). A name takes
    /// the part of that name and, for parts named by path, every part under it ("spine"
    /// takes "spine/arm.L"). Parts outside the mask keep what the layers below gave them.
    bool setLayerMask(int layer, std::vector<std::string> parts);
    /// Index of a layer, or -1.
    int layerIndex(std::string_view name) const;
    size_t layerCount() const { return layers_.size(); }

    /// Adds a state to `layer`; returns its index, or -1 (logged). The first state of a
    /// layer is where the layer starts.
    int addState(int layer, const AnimatorState& state);
    /// Index of a state in `layer`, or -1.
    int stateIndex(int layer, std::string_view name) const;
    bool setDefaultState(int layer, std::string_view name);

    /// Adds a transition out of the state named `from`.
    bool addTransition(int layer, std::string_view from, const AnimatorTransition& transition);
    /// Adds a transition that can be taken from whichever state the layer is in; these are
    /// tested before the state's own transitions.
    bool addAnyStateTransition(int layer, const AnimatorTransition& transition);

    /// Id of a state name (a stable 32-bit hash), for comparing with currentStateHash().
    static int hash(std::string_view name);

    /// Every part the controller's clips move, at rest: the pose an Animator starts from.
    const Pose& parts() const { return parts_; }
    /// Grows with every change, so running Animators notice additions.
    uint32_t revision() const { return revision_; }

    // The resolved form an Animator runs (read-only outside this class).
    struct Motion {
        float threshold = 0.f;
        glm::vec2 position{0.f};  // in a 2D blend tree
        ClipPtr clip;
        ClipBinding binding;
    };
    struct Condition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.f;
    };
    struct Transition {
        int to = -1;
        std::vector<Condition> conditions;
        float duration = 0.f;
        bool hasExitTime = false;
        float exitTime = 0.f;
        float offset = 0.f;
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        int hash = 0;
        std::vector<Motion> motions;  // one clip, a 1D tree sorted by threshold, or a 2D tree
        int blendParameter = -1;      // x of a 2D tree
        int blendParameterY = -1;     // set only for a 2D tree
        float speed = 1.f;
        int speedParameter = -1;
        bool loop = false;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float weight = 1.f;
        int defaultState = -1;
        std::vector<State> states;
        std::vector<Transition> anyState;
        std::vector<std::string> mask;   // empty: every part
        std::vector<uint8_t> maskSlots;  // by pose slot, 1 where the mask takes the part
    };
    const Layer& layer(int index) const { return layers_[static_cast<size_t>(index)]; }

  private:
    int addParameter(AnimatorParameter p);
    bool validLayer(int layer, const char* what) const;
    bool resolve(int layer, const AnimatorTransition& in, Transition& out) const;
    int floatParameter(const AnimatorState& in, const std::string& name) const;
    bool addMotions(const AnimatorState& in, State& s);
    void refreshMasks();

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Layer> layers_;
    Pose parts_;
    uint32_t revision_ = 0;
};

}  // namespace ws
