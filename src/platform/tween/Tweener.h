#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/tween/Ease.h"

namespace ws {

/// The tweening service: moves, turns or aims an object over a time in game seconds
/// with an easing curve. Tweens advance in the animation phase of the frame and end
/// quietly when their object is removed. A new tween of the same kind on an object
/// replaces the running one.
class Tweener : public System {
  public:
    using TweenId = uint64_t;
    using Done = std::function<void()>;

    /// Moves the object's world position to `target`.
    TweenId moveTo(GameObject& object, const Vec3& target, float seconds, Ease ease = Ease::Linear, Done done = {});
    /// Turns the object's world rotation to `target`.
    TweenId rotateTo(GameObject& object, const Quat& target, float seconds, Ease ease = Ease::Linear, Done done = {});
    /// Turns the object to face `point` (fixed at the time of the call).
    TweenId lookAt(GameObject& object, const Vec3& point, float seconds, Ease ease = Ease::Linear, Done done = {});
    /// Turns the object to keep facing `target` as it moves.
    TweenId lookAt(GameObject& object, GameObject& target, float seconds, Ease ease = Ease::Linear, Done done = {});

    void cancel(TweenId id);
    void cancelAll(const GameObject& object);
    bool isTweening(const GameObject& object) const;
    size_t activeCount() const { return tweens_.size(); }

    SystemSlot slot() const override { return SystemSlot::Tweens; }
    void animate(World& world, float dt) override;
    void sceneClosing(World&, Scene&) override { tweens_.clear(); }

    /// The tweener of the current world (nullptr when none is installed).
    static Tweener* get();

  private:
    enum class Kind { Move, Rotate, LookAtPoint, LookAtObject };
    struct Tween {
        TweenId id;
        Kind kind;
        Ref<GameObject> object;
        Ref<GameObject> target;
        Vec3 fromPos, toPos;
        Quat fromRot, toRot;
        float duration, elapsed = 0.f;
        Ease ease;
        Done done;
    };
    TweenId add(Tween t);
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace ws
