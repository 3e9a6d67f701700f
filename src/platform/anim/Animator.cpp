/*
 * Advances each layer's states by normalised time, fires clip events, gathers root motion and
 * mixes the layers into one pose. An update first syncs with the controller's revision, then steps
 * the layers, then clears the triggers that transitions used, and last samples clips into the pose
 * when it is wanted. Within a step, blend weights set the state's length, the length sets how far
 * time moves, and the interval just covered drives events, root motion and exit times. Parameter
 * values and layer records are indexed exactly as in the controller, so syncing must come before
 * anything uses those indexes.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/LogSink.h"

namespace ws {
namespace {
// Returned by reference when there is no state to name, so it has to outlive every call.
const std::string kNoName;
// Floor in seconds for the divisor in advance(), which keeps a zero-length clip from dividing by
// zero.
constexpr float kShortestLength = 1e-4f;

/// How a state's clip runs past its end: looping states repeat (a ping-pong clip keeps
/// its bounce), the others hold their last frame.
WrapMode stateWrap(bool loop, const AnimationClip& clip) {
    if (!loop) return WrapMode::ClampForever;
    // The state's loop flag outranks the clip's own mode here: a clip marked Once still repeats
    // inside a looping state.
    return clip.wrapMode() == WrapMode::PingPong ? WrapMode::PingPong : WrapMode::Loop;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    pose_.clear();
    // The motion saved for takeRootMotion() goes too, so the new controller's owner never receives
    // movement from the old one.
    root_ = taken_ = RootMotion{};
    fired_.clear();
    if (!controller_) return;
    // One past the controller's revision is sure to differ from it, so the sync() below cannot
    // return early.
    revision_ = controller_->revision() + 1;
    sync();
}

// Brings the run-time records up to the controller's present shape by appending only. Values
// already set and states already playing are kept, so a controller that grows while in use does
// not restart the animator.
void Animator::sync() {
    if (revision_ == controller_->revision()) return;
    revision_ = controller_->revision();
    // Slot i belongs to parameter id i. Starting at the current size gives defaults to new
    // parameters alone.
    for (size_t i = values_.size(); i < controller_->parameterCount(); ++i) {
        const AnimatorParameter& p = controller_->parameter(static_cast<int>(i));
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool, 0.f});
    }
    for (size_t i = 0; i < controller_->layerCount(); ++i) {
        const Layer& l = controller_->layer(static_cast<int>(i));
        if (i == layers_.size()) {
            LayerRun run;
            run.weight = l.weight;
            layers_.push_back(run);
        }
        // A layer may have had no default state when its record was made. It starts as soon as a
        // later revision supplies one.
        if (layers_[i].state < 0 && l.defaultState >= 0) {
            layers_[i].state = l.defaultState;
            layers_[i].fresh = true;
        }
    }
    // Slots follow the controller's part list, in its order, so its bindings fit this pose.
    const Pose& parts = controller_->parts();
    for (size_t i = pose_.size(); i < parts.size(); ++i) pose_.addPart(parts.name(i));
}

// ---- states -----------------------------------------------------------------------------

const AnimatorController::State* Animator::stateOf(int layer, int index) const {
    // The upper bound of index is not checked. Callers pass indexes held in a LayerRun, where -1
    // means no state and yields null.
    if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size() || index < 0) return nullptr;
    return &controller_->layer(layer).states[static_cast<size_t>(index)];
}

// Picks the clips for the present parameter values. Along one parameter at most two neighbouring
// clips weigh in, and outside the range the end clip plays alone. The thresholds must be in
// ascending order.
Animator::Blend Animator::blendOf(const State& s) const {
    Blend out;
    const size_t n = s.motions.size();
    if (n == 1 || s.blendParameter < 0) {
        out.add(0, 1.f);
        return out;
    }
    if (s.blendParameterY >= 0) return blend2DOf(s);
    const float v = values_[static_cast<size_t>(s.blendParameter)].f;
    if (v <= s.motions.front().threshold) {
        out.add(0, 1.f);
        return out;
    }
    if (v >= s.motions.back().threshold) {
        out.add(static_cast<int>(n) - 1, 1.f);
        return out;
    }
    // Finds the pair around v. With thresholds 0, 2 and 6 and v = 3, i stops at 1, the span is 4
    // and wb is 0.25, so clip 1 gets 0.75 and clip 2 gets 0.25.
    size_t i = 0;
    while (i + 2 < n && v >= s.motions[i + 1].threshold) ++i;
    const float span = s.motions[i + 1].threshold - s.motions[i].threshold;
    // Two equal thresholds leave no span to divide by, so the later clip takes the whole weight.
    const float wb = span > 0.f ? (v - s.motions[i].threshold) / span : 1.f;
    if (wb < 1.f) out.add(static_cast<int>(i), 1.f - wb);
    if (wb > 0.f) out.add(static_cast<int>(i) + 1, wb);
    return out;
}

// Gradient bands: clip i's influence at p is the least, over every other clip j, of
// 1 - (p - pi)·(pj - pi) / |pj - pi|², clamped at 0. It is 1 at pi and 0 at every pj.
// The nearest clip to any p keeps at least 1/2, so the sum never vanishes, even far
// outside the children's hull.
Animator::Blend Animator::blend2DOf(const State& s) const {
    const glm::vec2 p(values_[static_cast<size_t>(s.blendParameter)].f,
                      values_[static_cast<size_t>(s.blendParameterY)].f);
    const size_t n = s.motions.size();
    // The state's motion count must not exceed kMaxBlendChildren2D, which also sizes the arrays in
    // Blend.
    float influence[kMaxBlendChildren2D];
    float total = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 pi = s.motions[i].position;
        float h = 1.f;
        for (size_t j = 0; j < n && h > 0.f; ++j) {
            const glm::vec2 d = s.motions[j].position - pi;
            const float d2 = glm::dot(d, d);
            if (j == i || d2 <= 0.f) continue;  // two clips at one spot share it
            // With clips at (0,0) and (2,0) and p = (0.5,0), the first gets 1 - 1/4 = 0.75 and the
            // second 1 - 3/4 = 0.25. Starting h at 1 caps the influence when p lies beyond a clip.
            h = std::min(h, 1.f - glm::dot(p - pi, d) / d2);
        }
        influence[i] = std::max(h, 0.f);
        total += influence[i];
    }
    // With three or more clips the influences need not sum to 1, so each is divided by the total.
    Blend out;
    for (size_t i = 0; i < n; ++i)
        if (influence[i] > 0.f) out.add(static_cast<int>(i), influence[i] / total);
    if (out.count == 0) out.add(0, 1.f);  // NaN parameters: keep to the first clip
    return out;
}

// Weighted mean of the blended clips' lengths: 1 s at 0.75 and 2 s at 0.25 give 1.25 s. It changes
// as the blend parameters do.
float Animator::lengthOf(const State& s) const {
    const Blend b = blendOf(s);
    float len = 0.f;
    for (size_t k = 0; k < b.count; ++k)
        len += s.motions[static_cast<size_t>(b.motion[k])].clip->length() * b.weight[k];
    return len;
}

void Animator::advance(const State& s, float& time, float step) const {
    float speed = s.speed;
    if (s.speedParameter >= 0) speed *= values_[static_cast<size_t>(s.speedParameter)].f;
    // Time counts rounds, not seconds: a 0.5 s step at speed 2 through a 4 s state adds 0.25. A
    // negative speed runs it backwards.
    time += step * speed / std::max(lengthOf(s), kShortestLength);
}

// Gathers what one state passed between two normalised times. Scaling by each clip's own length
// keeps clips of different lengths in step, so they all reach their halfway point together. During
// a fade this runs once per state, and each one's root motion is scaled by its share.
void Animator::collect(int layer, const State& s, float from, float to, bool fresh, float weight) {
    if (weight <= 0.f) return;
    const Blend b = blendOf(s);
    for (size_t k = 0; k < b.count; ++k) {
        const AnimationClip& clip = *s.motions[static_cast<size_t>(b.motion[k])].clip;
        const float len = clip.length();
        const WrapMode mode = stateWrap(s.loop, clip);
        if (layer == 0 && clip.hasRootMotion())
            root_.append(clip.rootMotion().between(from * len, to * len, mode).scaled(b.weight[k] * weight));
        // Events come from the clip that leads the blend.
        if (k != b.leader || clip.events().empty() || to < from) continue;
        // eventsBetween() appends, so events of the previous clip must be removed first.
        eventScratch_.clear();
        clip.eventsBetween(from * len, to * len, fresh, mode, eventScratch_);
        for (const ClipEvent* e : eventScratch_) fired_.push_back({clip.name(), e->name, layer});
    }
}

// Tells whether the exit time, if there is one, and all the conditions are met. A transition with
// neither holds at once.
bool Animator::holds(const Transition& t, const State& s, float from, float to) const {
    if (t.hasExitTime) {
        const float e = t.exitTime;
        bool reached;
        // Below 1, the exit time comes round in every loop. The second test catches a step that
        // jumps over it: with e = 0.75, going from 1.7 to 2.1 leaves a fraction of only 0.1, but
        // floor(1.35) > floor(0.95). From 1 up, it counts total rounds, so 2 waits for two full
        // loops.
        if (s.loop && e < 1.f)
            reached = to - std::floor(to) >= e || std::floor(to - e) > std::floor(from - e);
        else
            reached = to >= e;
        if (!reached) return false;
    }
    for (const AnimatorController::Condition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt = controller_->parameter(c.parameter).type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                // Thresholds are stored as floats, so for an integer parameter the threshold is
                // rounded to the nearest whole number first. Float parameters are compared
                // exactly.
                ok = isInt ? v.i == static_cast<int>(std::lround(c.threshold)) : v.f == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = isInt ? v.i != static_cast<int>(std::lround(c.threshold)) : v.f != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Starts a transition. Its triggers are only noted here, since clearing them now would hide them
// from the layers still to be stepped.
void Animator::take(LayerRun& run, const Transition& t) {
    for (const AnimatorController::Condition& c : t.conditions)
        if (controller_->parameter(c.parameter).type == AnimatorParameterType::Trigger)
            spentTriggers_.push_back(c.parameter);
    // Switching at once for a zero duration also means that a running fade has a positive
    // duration, which the divisions by run.duration rely on.
    if (t.duration <= 0.f) {
        run.state = t.to;
        run.time = t.offset;
        run.fresh = true;
        run.next = -1;
        return;
    }
    run.next = t.to;
    run.nextTime = t.offset;
    run.nextFresh = true;
    run.elapsed = 0.f;
    run.duration = t.duration;
}

void Animator::stepLayer(int li, float step) {
    LayerRun& run = layers_[static_cast<size_t>(li)];
    if (run.state < 0) return;
    const Layer& layer = controller_->layer(li);
    // Taken before elapsed moves on, so this step's root motion uses the fade as it stood at the
    // start: 0.1 s into a 0.4 s fade gives 0.25 to the next state and 0.75 to the current one.
    const float fadeIn = run.next >= 0 ? std::clamp(run.elapsed / run.duration, 0.f, 1.f) : 0.f;

    const State& current = layer.states[static_cast<size_t>(run.state)];
    float from = run.time;
    advance(current, run.time, step);
    collect(li, current, from, run.time, run.fresh, 1.f - fadeIn);
    run.fresh = false;

    if (run.next >= 0) {
        const State& next = layer.states[static_cast<size_t>(run.next)];
        const float nextFrom = run.nextTime;
        advance(next, run.nextTime, step);
        collect(li, next, nextFrom, run.nextTime, run.nextFresh, fadeIn);
        run.nextFresh = false;
        // The absolute value lets a fade finish even when the animator plays backwards. At speed 0
        // the fade stands still.
        run.elapsed += std::abs(step);
        if (run.elapsed < run.duration) return;
        // The destination becomes the current state with its time kept, so it carries on without a
        // jump. Control then falls through, and its own transitions can be taken in this same
        // step.
        run.state = run.next;
        run.time = run.nextTime;
        run.next = -1;
        // Exit times must be tested against the interval the new state covered, not the old
        // state's.
        from = nextFrom;
    }

    const State& s = layer.states[static_cast<size_t>(run.state)];
    for (const Transition& t : layer.anyState) {
        // Without this, an any-state transition whose conditions stay true would restart its own
        // destination again and again.
        if (t.to == run.state && !t.canTransitionToSelf) continue;
        if (holds(t, s, from, run.time)) return take(run, t);
    }
    for (const Transition& t : s.transitions)
        if (holds(t, s, from, run.time)) return take(run, t);
}

// Adds one state's clips to sum_, each weighted by its blend share times the state's fade share. A
// state that does not loop is clamped to its first or last frame.
void Animator::sample(const State& s, float time, float weight) {
    if (weight <= 0.f) return;
    const Blend b = blendOf(s);
    for (size_t k = 0; k < b.count; ++k) {
        const AnimatorController::Motion& m = s.motions[static_cast<size_t>(b.motion[k])];
        const float len = m.clip->length();
        const float local =
            s.loop ? wrapClipTime(time * len, len, stateWrap(true, *m.clip)) : std::clamp(time, 0.f, 1.f) * len;
        m.binding.sampleInto(*m.clip, local, b.weight[k] * weight, sum_);
    }
}

void Animator::evaluate() {
    pose_.resetToRest();
    for (size_t li = 0; li < layers_.size(); ++li) {
        const LayerRun& run = layers_[li];
        // The base layer counts in full whatever weight its record holds.
        const float weight = li == 0 ? 1.f : run.weight;
        if (run.state < 0 || weight <= 0.f) continue;
        const Layer& layer = controller_->layer(static_cast<int>(li));
        const float fadeIn = run.next >= 0 ? std::clamp(run.elapsed / run.duration, 0.f, 1.f) : 0.f;
        // The sum starts afresh for each layer, so the current and next states blend with each
        // other before the result is mixed over the layers below.
        sum_.reset(pose_.size());
        sample(layer.states[static_cast<size_t>(run.state)], run.time, 1.f - fadeIn);
        if (run.next >= 0) sample(layer.states[static_cast<size_t>(run.next)], run.nextTime, fadeIn);
        // Null stands for no mask at all. A layer that names masked parts but has no slots for
        // them still passes its empty list, so it is not taken for an unmasked one.
        sum_.mixInto(pose_, weight, layer.maskSlots.empty() && layer.mask.empty() ? nullptr : &layer.maskSlots);
    }
}

const Pose& Animator::update(float dt, bool visible) {
    // Cleared before the early returns, so a culled update reports no events or motion instead of
    // repeating the last ones.
    fired_.clear();
    root_ = RootMotion{};
    if (!controller_) return pose_;
    sync();
    if (!visible && culling_ == AnimatorCulling::CullCompletely) return pose_;
    const float step = dt * speed_;
    for (size_t li = 0; li < layers_.size(); ++li) stepLayer(static_cast<int>(li), step);
    for (int id : spentTriggers_) values_[static_cast<size_t>(id)].b = false;
    spentTriggers_.clear();
    taken_.append(root_);
    // When skipped, pose_ keeps the last evaluated pose while times and states have already moved
    // on.
    if (visible || culling_ == AnimatorCulling::AlwaysAnimate) evaluate();
    return pose_;
}

RootMotion Animator::takeRootMotion() {
    const RootMotion out = taken_;
    taken_ = RootMotion{};
    return out;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
    const int s = controller_ ? controller_->stateIndex(layer, state) : -1;
    if (s < 0) {
        log("Animator: play: no state '", state, "' in layer ", layer);
        return false;
    }
    // The name was looked up in the controller, which may have gained layers since the last
    // update. Syncing makes sure layers_ has a record for this one.
    sync();
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.state = s;
    run.time = normalizedTime;
    run.fresh = true;
    run.next = -1;
    return true;
}

// The current state goes on as the source. If a fade is already running, its destination is
// replaced and the fade starts again from zero.
bool Animator::crossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (seconds <= 0.f) return play(state, layer, normalizedTime);
    const int s = controller_ ? controller_->stateIndex(layer, state) : -1;
    if (s < 0) {
        log("Animator: crossFade: no state '", state, "' in layer ", layer);
        return false;
    }
    sync();
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.next = s;
    run.nextTime = normalizedTime;
    run.nextFresh = true;
    run.elapsed = 0.f;
    run.duration = seconds;
    return true;
}

// ---- queries ----------------------------------------------------------------------------

int Animator::layerIndex(std::string_view name) const {
    return controller_ ? controller_->layerIndex(name) : -1;
}

void Animator::setLayerWeight(int layer, float weight) {
    // Layer 0 is left out because the base layer's weight is fixed at 1.
    if (layer > 0 && static_cast<size_t>(layer) < layers_.size())
        layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::layerWeight(int layer) const {
    if (layer == 0 && !layers_.empty()) return 1.f;
    return layer > 0 && static_cast<size_t>(layer) < layers_.size() ? layers_[static_cast<size_t>(layer)].weight : 0.f;
}

const std::string& Animator::currentStateName(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return kNoName;
    const State* s = stateOf(layer, layers_[static_cast<size_t>(layer)].state);
    return s ? s->name : kNoName;
}

int Animator::currentStateHash(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0;
    const State* s = stateOf(layer, layers_[static_cast<size_t>(layer)].state);
    return s ? s->hash : 0;
}

bool Animator::isCurrentState(std::string_view name, int layer) const {
    const State* s = layer >= 0 && static_cast<size_t>(layer) < layers_.size()
                         ? stateOf(layer, layers_[static_cast<size_t>(layer)].state)
                         : nullptr;
    return s && s->name == name;
}

float Animator::normalizedTime(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size() ? layers_[static_cast<size_t>(layer)].time : 0.f;
}

float Animator::currentStateLength(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0.f;
    const State* s = stateOf(layer, layers_[static_cast<size_t>(layer)].state);
    return s ? lengthOf(*s) : 0.f;
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < layers_.size() && layers_[static_cast<size_t>(layer)].next >= 0;
}

const std::string& Animator::nextStateName(int layer) const {
    if (!isInTransition(layer)) return kNoName;
    // isInTransition() has already checked the layer and that next is not negative, so stateOf()
    // finds a state here.
    return stateOf(layer, layers_[static_cast<size_t>(layer)].next)->name;
}

float Animator::nextNormalizedTime(int layer) const {
    return isInTransition(layer) ? layers_[static_cast<size_t>(layer)].nextTime : 0.f;
}

float Animator::transitionProgress(int layer) const {
    if (!isInTransition(layer)) return 0.f;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return std::clamp(run.elapsed / run.duration, 0.f, 1.f);
}

}  // namespace ws
