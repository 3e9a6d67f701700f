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

/// The tweening service: moves, turns, aims or shakes an object over a time in game
/// seconds with an easing curve. Tweens advance in the animation phase of the frame and end
/// quietly when their object is removed. A new tween of the same kind on an object (a move,
/// or a turn of any sort) replaces the running one. World tweens set the world position or
/// rotation; local ones set the offset from the parent, so they ride along with a parent
/// that moves meanwhile.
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
    /// Moves the object's position relative to its parent to `localTarget`.
    TweenId moveLocalTo(GameObject& object, const Vec3& localTarget, float seconds, Ease ease = Ease::Linear,
                        Done done = {});
    /// Turns the object's rotation relative to its parent to `localTarget`.
    TweenId rotateLocalTo(GameObject& object, const Quat& localTarget, float seconds, Ease ease = Ease::Linear,
                          Done done = {});
    /// Shakes the object's rotation back and forth about the local rotation it has now:
    /// each loop takes `seconds` and swings to +`amountDegrees` (Euler, about the object's
    /// own axes), back, to −`amountDegrees` and back, each swing eased by `ease` and played
    /// in reverse on the way back. After `loops` loops (fewer than 0: until cancelled; 0:
    /// none) the object is exactly at its start rotation and `done` runs. A shake started on
    /// an object already shaking keeps the first shake's start rotation; cancelling a
    /// shake puts the object back at its start rotation.
    TweenId shakeRotation(GameObject& object, const Vec3& amountDegrees, float seconds, int loops = 1,
                          Ease ease = Ease::Linear, Done done = {});

    /// Stops a tween where it is (a shake goes back to its start); `done` does not run.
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
    enum class Kind { Move, Rotate, LookAtPoint, LookAtObject, MoveLocal, RotateLocal, Shake };
    struct Tween {
        TweenId id;
        Kind kind;
        Ref<GameObject> object;
        Ref<GameObject> target;
        Vec3 fromPos, toPos;  // a shake's amount in toPos
        Quat fromRot, toRot;
        float duration, elapsed = 0.f;  // a shake's duration: of one loop
        Ease ease;
        Done done;
        int loops = 1;  // shakes only; < 0 endless
    };
    static bool moves(Kind k) { return k == Kind::Move || k == Kind::MoveLocal; }
    /// Advances `t` by `dt` seconds and sets its object; true when the tween is over.
    static bool step(Tween& t, Transform& tr, float dt);
    static void undoShake(const Tween& t);
    TweenId add(Tween t);
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace ws
