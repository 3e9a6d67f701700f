#include "platform/tween/Tweener.h"

#include <algorithm>

#include "platform/core/World.h"

namespace ws {

Tweener* Tweener::get() {
    World* w = World::current();
    return w ? w->system<Tweener>() : nullptr;
}

Tweener::TweenId Tweener::add(Tween t) {
    // One tween of a kind per object: the newest wins (moves and turns run side by side).
    const bool turning = t.kind != Kind::Move;
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(),
                       [&](const Tween& o) { return o.object == t.object && (o.kind != Kind::Move) == turning; }),
        tweens_.end());
    t.id = nextId_++;
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

Tweener::TweenId Tweener::moveTo(GameObject& o, const Vec3& target, float seconds, Ease ease, Done done) {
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
    const Quat goal = lookRotation(point - o.transform().position());
    Tween t{0,    Kind::LookAtPoint, Ref<GameObject>(&o), {}, {}, point, o.transform().rotation(), goal, seconds, 0.f,
            ease, std::move(done)};
    return add(std::move(t));
}

Tweener::TweenId Tweener::lookAt(GameObject& o, GameObject& target, float seconds, Ease ease, Done done) {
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

void Tweener::cancel(TweenId id) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; }),
                  tweens_.end());
}

void Tweener::cancelAll(const GameObject& o) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.object.get() == &o; }),
                  tweens_.end());
}

bool Tweener::isTweening(const GameObject& o) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.object.get() == &o; });
}

void Tweener::animate(World&, float dt) {
    std::vector<Done> finished;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        GameObject* o = it->object.get();
        if (o == nullptr) {
            it = tweens_.erase(it);
            continue;
        }
        it->elapsed += dt;
        // A sliver of tolerance: frame times summed in floats land just short of the end.
        float p = it->duration <= 0.f ? 1.f : std::min(1.f, it->elapsed / it->duration);
        if (p > 0.99999f) p = 1.f;
        const float e = applyEase(it->ease, p);
        Transform& tr = o->transform();
        switch (it->kind) {
            case Kind::Move:
                tr.setPosition(glm::mix(it->fromPos, it->toPos, e));
                break;
            case Kind::Rotate:
            case Kind::LookAtPoint:
                tr.setRotation(glm::slerp(it->fromRot, it->toRot, e));
                break;
            case Kind::LookAtObject:
                if (GameObject* target = it->target.get())
                    tr.setRotation(
                        glm::slerp(it->fromRot, lookRotation(target->transform().position() - tr.position()), e));
                break;
        }
        if (p >= 1.f) {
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
