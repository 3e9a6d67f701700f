/*
 * Turns a description written in names into tables of indices that can be run without name
 * lookups. Each add resolves its names against what is already stored, so whatever it refers to
 * has to be added first. A state or transition is assembled in a local and pushed only once its
 * checks pass, and each accepted change raises revision_. All clips are bound to the one parts_
 * pose, whose slots also index the layer masks, so masks are rebuilt when either side changes.
 * Entries are appended and not removed here, which keeps the indices handed out earlier valid.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/anim/AnimMath.h"
#include "platform/base/LogSink.h"

namespace ws {
namespace {
// Types whose conditions compare against a threshold. With flag() it splits the four parameter
// types into two groups that do not overlap, and resolve() relies on that split.
bool numeric(AnimatorParameterType t) {
    return t == AnimatorParameterType::Float || t == AnimatorParameterType::Int;
}
bool flag(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}
}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// addState() stores this same value in State::hash, so an id computed from a name by a caller
// matches the stored one.
int AnimatorController::hash(std::string_view name) {
    return anim::nameHash(name.data(), name.size());
}

// The id is the parameter's position in parameters_. On a repeated name the first declaration wins
// whole: addFloat("speed") followed by addBool("speed") returns the float's id, drops the new type
// and default, and leaves revision_ alone.
int AnimatorController::addParameter(AnimatorParameter p) {
    const int existing = parameterId(p.name);
    if (existing >= 0) {
        log("Animator controller '", name_, "': parameter '", p.name, "' declared twice");
        return existing;
    }
    parameters_.push_back(std::move(p));
    ++revision_;
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::addFloat(std::string name, float defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
    p.defaultFloat = defaultValue;
    return addParameter(std::move(p));
}

int AnimatorController::addInt(std::string name, int defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
    p.defaultInt = defaultValue;
    return addParameter(std::move(p));
}

int AnimatorController::addBool(std::string name, bool defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
    p.defaultBool = defaultValue;
    return addParameter(std::move(p));
}

int AnimatorController::addTrigger(std::string name) {
    return addParameter(AnimatorParameter{std::move(name), AnimatorParameterType::Trigger});
}

// Exact, case-sensitive linear search. It runs silently, so callers that treat a missing name as a
// mistake log it themselves.
int AnimatorController::parameterId(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::addLayer(std::string name, float defaultWeight) {
    Layer l;
    l.name = std::move(name);
    // The base layer has nothing beneath it to mix with, so its weight is 1 whatever was passed.
    // Later layers are clamped: 1.5 becomes 1 and -0.2 becomes 0.
    l.weight = layers_.empty() ? 1.f : std::clamp(defaultWeight, 0.f, 1.f);
    layers_.push_back(std::move(l));
    ++revision_;
    return static_cast<int>(layers_.size()) - 1;
}

bool AnimatorController::setLayerMask(int layer, std::vector<std::string> parts) {
    if (!validLayer(layer, "setLayerMask")) return false;
    layers_[static_cast<size_t>(layer)].mask = std::move(parts);
    refreshMasks();
    ++revision_;
    return true;
}

void AnimatorController::refreshMasks() {
    // An entry matches a whole path segment, not just a prefix. "spine" takes "spine" and
    // "spine/arm.L", whose character at index 5 is '/', but not "spine2", where that character is
    // '2'.
    const auto takes = [](const std::string& entry, const std::string& part) {
        return part.size() >= entry.size() && part.compare(0, entry.size(), entry) == 0 &&
               (part.size() == entry.size() || part[entry.size()] == '/');
    };
    // Every layer is rebuilt from scratch, because parts_ is shared and a state added to one layer
    // can lengthen the slot table that another layer's mask needs.
    for (Layer& l : layers_) {
        l.maskSlots.clear();
        // An unmasked layer keeps maskSlots empty instead of filled with ones. A mask that matches
        // nothing gets a full table of zeros, so the two cases stay distinct.
        if (l.mask.empty()) continue;
        l.maskSlots.assign(parts_.size(), 0);
        for (size_t slot = 0; slot < parts_.size(); ++slot)
            for (const std::string& entry : l.mask)
                if (takes(entry, parts_.name(slot))) l.maskSlots[slot] = 1;
    }
}

int AnimatorController::layerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

// `what` names the calling method in the log line. Callers must stop on false, since they index
// layers_ unchecked right afterwards.
bool AnimatorController::validLayer(int layer, const char* what) const {
    if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) return true;
    log("Animator controller '", name_, "': ", what, ": no layer ", layer);
    return false;
}

int AnimatorController::addState(int layer, const AnimatorState& in) {
    if (!validLayer(layer, "addState")) return -1;
    // The reference stays valid to the end of the method because nothing below adds a layer.
    Layer& l = layers_[static_cast<size_t>(layer)];
    if (stateIndex(layer, in.name) >= 0) {
        log("Animator controller '", name_, "': state '", in.name, "' added twice");
        return -1;
    }
    State s;
    s.name = in.name;
    s.hash = hash(in.name);
    s.speed = in.speed;
    // On success s.motions holds at least one motion with a non-null clip, which the loop default
    // below depends on.
    if (!addMotions(in, s)) return -1;
    // A bad speed parameter costs only the parameter: it is logged, speedParameter stays -1 and
    // the state is still added. A bad blend parameter, by contrast, makes addMotions() refuse the
    // state.
    if (!in.speedParameter.empty()) {
        const int p = parameterId(in.speedParameter);
        if (p >= 0 && parameters_[static_cast<size_t>(p)].type == AnimatorParameterType::Float)
            s.speedParameter = p;
        else
            log("Animator controller '", name_, "': state '", in.name, "' speed parameter '", in.speedParameter,
                "' is not a float parameter; ignored");
    }
    // An explicit loop setting wins. Otherwise the first motion decides, which for a 1D tree means
    // the child with the lowest threshold, as the motions are already sorted, and for a 2D tree
    // the child listed first.
    s.loop = in.loop.value_or(wrapRepeats(s.motions.front().clip->wrapMode()));
    l.states.push_back(std::move(s));
    if (l.defaultState < 0) l.defaultState = static_cast<int>(l.states.size()) - 1;
    refreshMasks();  // the state's clips may have brought new parts
    ++revision_;
    return static_cast<int>(l.states.size()) - 1;
}

int AnimatorController::floatParameter(const AnimatorState& in, const std::string& name) const {
    const int p = parameterId(name);
    if (p >= 0 && parameters_[static_cast<size_t>(p)].type == AnimatorParameterType::Float) return p;
    log("Animator controller '", name_, "': state '", in.name, "' blends by '", name,
        "', which is not a float parameter");
    return -1;
}

// Picks the kind of state by what is filled in: 2D children come first, then 1D children, then the
// single clip. A state that carries several of these uses the first kind and ignores the rest.
bool AnimatorController::addMotions(const AnimatorState& in, State& s) {
    const auto noClip = [&] {
        log("Animator controller '", name_, "': state '", in.name, "' has a blend child without a clip");
        return false;
    };
    if (!in.blendChildren2D.empty()) {
        // Checked before any clip is bound, so an oversized tree adds no parts to parts_. Exactly
        // kMaxBlendChildren2D children are still accepted.
        if (in.blendChildren2D.size() > kMaxBlendChildren2D) {
            log("Animator controller '", name_, "': state '", in.name, "' has ", in.blendChildren2D.size(),
                " blend children; a 2D tree takes at most ", kMaxBlendChildren2D);
            return false;
        }
        // Both axes are looked up before either result is tested, so one attempt logs problems
        // with both.
        s.blendParameter = floatParameter(in, in.blendParameter);
        s.blendParameterY = floatParameter(in, in.blendParameterY);
        if (s.blendParameter < 0 || s.blendParameterY < 0) return false;
        for (size_t i = 0; i < in.blendChildren2D.size(); ++i) {
            const BlendChild2D& c = in.blendChildren2D[i];
            if (!c.clip) return noClip();
            // Compares only with earlier children, so each coinciding pair is logged once. It is a
            // notice, not a refusal: both clips stay in the tree.
            for (size_t j = 0; j < i; ++j)
                if (in.blendChildren2D[j].position == c.position)
                    log("Animator controller '", name_, "': state '", in.name, "' has two blend children at (",
                        c.position.x, ", ", c.position.y, "); they share the weight there");
            Motion m;
            m.position = c.position;
            m.clip = c.clip;
            m.binding = ClipBinding(*c.clip, parts_);
            s.motions.push_back(std::move(m));
        }
        return true;
    }
    if (in.blendChildren.empty()) {
        if (!in.clip) {
            log("Animator controller '", name_, "': state '", in.name, "' has no clip");
            return false;
        }
        s.motions.push_back({0.f, {}, in.clip, ClipBinding(*in.clip, parts_)});
        return true;
    }
    s.blendParameter = floatParameter(in, in.blendParameter);
    if (s.blendParameter < 0) return false;
    for (const BlendChild& c : in.blendChildren) {
        if (!c.clip) return noClip();
        s.motions.push_back({c.threshold, {}, c.clip, ClipBinding(*c.clip, parts_)});
    }
    // Children may come in any order: thresholds 2, 0, 1 end up as 0, 1, 2. The sort is stable, so
    // children with equal thresholds keep their listed order, and each binding moves along with
    // its clip.
    std::stable_sort(s.motions.begin(), s.motions.end(),
                     [](const Motion& a, const Motion& b) { return a.threshold < b.threshold; });
    return true;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    // Tests the range itself instead of calling validLayer(), so that asking about a layer that
    // does not exist logs nothing.
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return -1;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::setDefaultState(int layer, std::string_view name) {
    if (!validLayer(layer, "setDefaultState")) return false;
    const int s = stateIndex(layer, name);
    if (s < 0) {
        log("Animator controller '", name_, "': setDefaultState: no state '", name, "'");
        return false;
    }
    layers_[static_cast<size_t>(layer)].defaultState = s;
    ++revision_;
    return true;
}

// May leave `out` half filled when it returns false. Both callers pass a fresh local and drop it
// on failure, so nothing partial reaches a layer.
bool AnimatorController::resolve(int layer, const AnimatorTransition& in, Transition& out) const {
    // The destination is looked up in the same layer and must already exist, so two states that
    // lead to each other both have to be added before either transition.
    out.to = stateIndex(layer, in.to);
    if (out.to < 0) {
        log("Animator controller '", name_, "': transition to unknown state '", in.to, "'");
        return false;
    }
    if (in.conditions.empty() && !in.hasExitTime) {
        log("Animator controller '", name_, "': transition to '", in.to, "' has neither conditions nor exit time");
        return false;
    }
    for (const AnimatorCondition& c : in.conditions) {
        const int p = parameterId(c.parameter);
        if (p < 0) {
            log("Animator controller '", name_, "': transition to '", in.to, "' tests unknown parameter '", c.parameter,
                "'");
            return false;
        }
        const AnimatorParameterType type = parameters_[static_cast<size_t>(p)].type;
        const bool flagTest = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
        // If and IfNot need a Bool or Trigger, and the other modes need a Float or Int. If on a
        // Float fails because true differs from false; a threshold test on a Bool fails the same
        // way.
        if (flagTest != flag(type) || (!flagTest && !numeric(type))) {
            log("Animator controller '", name_, "': transition to '", in.to, "' tests '", c.parameter,
                "' in a way its type does not allow");
            return false;
        }
        out.conditions.push_back({p, c.mode, c.threshold});
    }
    // A negative duration becomes 0, an immediate switch. Exit time and offset are copied as
    // given, without clamping.
    out.duration = std::max(0.f, in.duration);
    out.hasExitTime = in.hasExitTime;
    out.exitTime = in.exitTime;
    out.offset = in.offset;
    out.canTransitionToSelf = in.canTransitionToSelf;
    return true;
}

bool AnimatorController::addTransition(int layer, std::string_view from, const AnimatorTransition& in) {
    if (!validLayer(layer, "addTransition")) return false;
    const int s = stateIndex(layer, from);
    if (s < 0) {
        log("Animator controller '", name_, "': transition from unknown state '", from, "'");
        return false;
    }
    Transition t;
    if (!resolve(layer, in, t)) return false;
    layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(s)].transitions.push_back(std::move(t));
    ++revision_;
    return true;
}

bool AnimatorController::addAnyStateTransition(int layer, const AnimatorTransition& in) {
    if (!validLayer(layer, "addAnyStateTransition")) return false;
    Transition t;
    if (!resolve(layer, in, t)) return false;
    // Kept on the layer rather than copied into each state, so it also covers states added later.
    layers_[static_cast<size_t>(layer)].anyState.push_back(std::move(t));
    ++revision_;
    return true;
}

}  // namespace ws
