/*
 * Animates object transforms from one flat list of tweens. The starter methods record where an
 * object begins and what it heads for, and pass that to add(), which first drops the tween it
 * would conflict with. animate() then steps the list, writes the transforms and removes the tweens
 * that ended or whose object is gone; completion callbacks wait until that pass is over.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace ws {

Tweener* Tweener::get() {
    World* w = World::current();
    return w ? w->system<Tweener>() : nullptr;
}

// Sorts kinds into two groups, moves and everything else, and keeps one of each per object:
// moveLocalTo() ends a running moveTo(), and a shake ends a rotateTo(), but a move and a shake
// coexist. The replaced tween's callback is discarded without running.
Tweener::TweenId Tweener::add(Tween t) {
    // One tween of a kind per object: the newest wins (moves and turns run side by side).
    const bool moving = moves(t.kind);
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [&](const Tween& o) { return o.object == t.object && moves(o.kind) == moving; }),
                  tweens_.end());
    t.id = nextId_++;
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

Tweener::TweenId Tweener::moveTo(GameObject& o, const Vec3& target, float seconds, Ease ease, Done done) {
    // Filled by position, so the order must follow the fields of Tween; add() overwrites the id of
    // 0.
    Tween t{0,   Kind::Move, Ref<GameObject>(&o), {}, o.transform().position(), target, {}, {}, seconds,
            0.f, ease,       std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::rotateTo(GameObject& o, const Quat& target, float seconds, Ease ease, Done done) {
    Tween t{0,   Kind::Rotate, Ref<GameObject>(&o), {}, {}, {}, o.transform().rotation(), target, seconds,
            0.f, ease,         std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::lookAt(GameObject& o, const Vec3& point, float seconds, Ease ease, Done done) {
    // Worked out once from the object's present position, so a move running alongside does not
    // adjust the goal.
    const Quat goal = lookRotation(point - o.transform().position());
    Tween t{0,    Kind::LookAtPoint, Ref<GameObject>(&o), {}, {}, point, o.transform().rotation(), goal, seconds, 0.f,
            ease, std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::lookAt(GameObject& o, GameObject& target, float seconds, Ease ease, Done done) {
    // toRot is left at {} because step() works out this kind's goal anew each time from both
    // positions.
    Tween t{0,
            Kind::LookAtObject,
            Ref<GameObject>(&o),
            Ref<GameObject>(&target),
            {},
            {},
            o.transform().rotation(),
            {},
            seconds,
            0.f,
            ease,
            std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::moveLocalTo(GameObject& o, const Vec3& localTarget, float seconds, Ease ease, Done done) {
    Tween t{0,
            Kind::MoveLocal,
            Ref<GameObject>(&o),
            {},
            o.transform().localPosition(),
            localTarget,
            {},
            {},
            seconds,
            0.f,
            ease,
            std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::rotateLocalTo(GameObject& o, const Quat& localTarget, float seconds, Ease ease, Done done) {
    Tween t{0,
            Kind::RotateLocal,
            Ref<GameObject>(&o),
            {},
            {},
            {},
            o.transform().localRotation(),
            localTarget,
            seconds,
            0.f,
            ease,
            std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::shakeRotation(GameObject& o, const Vec3& amountDegrees, float seconds, int loops, Ease ease,
                                        Done done) {
    // Shaking again while a shake runs swings about the first one's rest, not about
    // wherever the swing had got to, so repeated shakes never leave the object crooked.
    Quat start = o.transform().localRotation();
    // Must run before add(), which erases the running shake and its fromRot with it.
    for (const Tween& r : tweens_)
        if (r.object.get() == &o && r.kind == Kind::Shake) start = r.fromRot;
    // With loops at 0, the next step ends the shake and its callback runs.
    if (loops < 0 && !(seconds > 0.f)) loops = 0;  // an endless shake needs loops that take time
    Tween t{0,   Kind::Shake, Ref<GameObject>(&o), {},   {}, amountDegrees, start, {}, seconds,
            0.f, ease,        std::move(done),     loops};
    return add(std::move(t));
}

void Tweener::undoShake(const Tween& t) {
    if (t.kind != Kind::Shake) return;
    if (GameObject* o = t.object.get()) o->transform().setLocalRotation(t.fromRot);
}

void Tweener::cancel(TweenId id) {
    // The undo comes first, since the start rotation is lost once the tween is erased.
    for (const Tween& t : tweens_)
        if (t.id == id) undoShake(t);
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; }),
                  tweens_.end());
}

void Tweener::cancelAll(const GameObject& o) {
    for (const Tween& t : tweens_)
        if (t.object.get() == &o) undoShake(t);
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.object.get() == &o; }),
                  tweens_.end());
}

bool Tweener::isTweening(const GameObject& o) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.object.get() == &o; });
}

namespace {
/// The shake's swing at `phase` (0..1 through a loop), -1..1: out to +1 and back, out to
/// -1 and back, each way back the way out played in reverse.
float shakeSwing(Ease ease, float phase) {
    // A phase of 0.6 gives quarter 2.4, so q is 2 and s is 0.4: a linear swing of -0.4. The cap at
    // 3 keeps a phase of 1 in the last quarter, where s is 1 and the swing is back at 0.
    const float quarter = phase * 4.f;
    const int q = std::min(static_cast<int>(quarter), 3);
    const float s = quarter - static_cast<float>(q);
    switch (q) {
        case 0:
            return applyEase(ease, s);
        case 1:
            return applyEase(ease, 1.f - s);
        case 2:
            return -applyEase(ease, s);
        default:
            return -applyEase(ease, 1.f - s);
    }
}
}  // namespace

bool Tweener::step(Tween& t, Transform& tr, float dt) {
    t.elapsed += dt;
    if (t.kind == Kind::Shake) {
        const bool endless = t.loops < 0;
        const float total = static_cast<float>(std::max(t.loops, 0)) * t.duration;
        // Three loops of 0.5 s end at about 1.5 s, and 0 loops end on the first step. The duration
        // test ends a shake that takes no time and keeps a zero divisor from the fmod and division
        // below.
        if ((!endless && t.elapsed >= total * 0.99999f) || !(t.duration > 0.f)) {
            tr.setLocalRotation(t.fromRot);  // exactly where it started
            return true;
        }
        if (endless) t.elapsed = std::fmod(t.elapsed, t.duration);  // keeps its precision for hours
        const float phase = std::fmod(t.elapsed, t.duration) / t.duration;
        // Each swing is applied to the stored start rotation, not the current one, so rounding
        // errors cannot build up; multiplying on the right turns about the object's own axes.
        tr.setLocalRotation(t.fromRot * quatFromEuler(t.toPos * shakeSwing(t.ease, phase)));
        return false;
    }
    // A sliver of tolerance: frame times summed in floats land just short of the end.
    float p = t.duration <= 0.f ? 1.f : std::min(1.f, t.elapsed / t.duration);
    if (p > 0.99999f) p = 1.f;
    const float e = applyEase(t.ease, p);
    switch (t.kind) {
        case Kind::Move:
            // mix does not clamp, so OutBack overshoots: going from 0 to 10, half the time gives
            // about 10.88 before it settles.
            tr.setPosition(glm::mix(t.fromPos, t.toPos, e));
            break;
        case Kind::MoveLocal:
            tr.setLocalPosition(glm::mix(t.fromPos, t.toPos, e));
            break;
        case Kind::Rotate:
        case Kind::LookAtPoint:
            tr.setRotation(glm::slerp(t.fromRot, t.toRot, e));
            break;
        case Kind::RotateLocal:
            tr.setLocalRotation(glm::slerp(t.fromRot, t.toRot, e));
            break;
        case Kind::LookAtObject:
            // With the target gone the object's rotation is left alone, but time runs on and the
            // tween still finishes and runs its callback.
            if (GameObject* target = t.target.get())
                tr.setRotation(glm::slerp(t.fromRot, lookRotation(target->transform().position() - tr.position()), e));
            break;
        case Kind::Shake:
            break;
    }
    return p >= 1.f;
}

void Tweener::animate(World&, float dt) {
    std::vector<Done> finished;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        GameObject* o = it->object.get();
        if (o == nullptr) {
            it = tweens_.erase(it);
            continue;
        }
        if (step(*it, o->transform(), dt)) {
            // The callback is moved out because the erase below destroys the tween that holds it.
            if (it->done) finished.push_back(std::move(it->done));
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }
    // Completion callbacks run after the pass: they may start new tweens.
    for (Done& d : finished) d();
}

}  // namespace ws
