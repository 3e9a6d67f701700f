// The brawler's animation side: the parameters its controller reads, the effects that
// follow the animation (shock, trail), and the animation's own motion moving the body.
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "rampage/MyThirdPersonCharacter.h"

namespace {
constexpr float kDampTime = 0.1f;
/// The shock effect lands from above the punch point.
constexpr float kShockHeight = 6.7f;
constexpr double kShockLifetime = 2.0;
/// Share of the ground-attack clip after which the fist has hit the ground.
constexpr float kPunchLands = 0.31f;
/// How far ahead along the view the head and the weapon look.
constexpr float kLookDistance = 100.f;
}  // namespace

// Runs near the end of Move(), once the ground probe, jump and crouch are settled, so the
// controller gets this step's values. Held states go in as bools, one-shot requests as triggers.
void MyThirdPersonCharacter::updateAnimator(const ws::Vec3& move) {
    ws::AnimationController* anim = m_Animator.get();
    if (anim == nullptr) return;
    const float dt = ws::Time::deltaTime();
    // Each stance writes its own movement parameters; those of the other keep their last values.
    if (CharacterMode == CharaterModes::Combat) {
        anim->setFloat("Forward Input", m_ForwardAmount, kDampTime, dt);
        anim->setFloat("Horizontal Input", m_TurnAmount, kDampTime, dt);
        anim->setInteger("CharacterMode", 1);
        anim->setFloat("Yaw", m_Yaw);
    } else {
        anim->setInteger("CharacterMode", 0);
        anim->setFloat("Forward", m_ForwardAmount, kDampTime, dt);
        anim->setFloat("Turn", m_TurnAmount, kDampTime, dt);
    }

    // Clearing the flag with the trigger makes one press play one pick-up. Without an animator the
    // early return above leaves the request pending.
    if (carPick) {
        carPick = false;
        anim->setTrigger("CarPick");
    }
    if (carThrow) {
        carThrow = false;
        anim->setTrigger("CarThrow");
    }

    anim->setBool("Fire", fire);
    anim->setInteger("Armed", armed);
    anim->setBool("kick", kick);
    if (kick)
        if (ws::BoxCollider* foot = kickCollider.get()) foot->setEnabled(true);
    anim->setBool("GroundAttack", groundPunch);
    anim->setBool("Crouch", m_Crouching);
    anim->setBool("OnGround", m_IsGrounded);
    const ws::Rigidbody* body = m_Rigidbody.get();
    const float climb = body != nullptr ? body->velocity().y : 0.f;
    // Written only in the air, so after landing the parameter keeps the last vertical speed of the
    // jump or fall.
    if (!m_IsGrounded) anim->setFloat("Jump", climb);

    groundPunchEffect();

    // The leg in front when a run turns into a jump.
    const float phase = std::fmod(anim->normalizedTime(0) + m_RunCycleLegOffset, 1.f);
    // fmod keeps the sign of its input, so a negative sum is shifted up into the range 0 to 1.
    const float cycle = phase < 0.f ? phase + 1.f : phase;
    // With the offset at 0.2, an animation time of 2.1 gives 0.3 and the positive value, while
    // 2.45 gives 0.65 and the negated one. In the air the choice made on the ground stands.
    if (m_IsGrounded) anim->setFloat("JumpLeg", cycle < 0.5f ? m_ForwardAmount : -m_ForwardAmount);

    trailEffect();

    // The multiplier applies only on the ground with movement requested; standing and jumping play
    // at normal speed.
    anim->setSpeed(m_IsGrounded && glm::length(move) > 0.f ? m_AnimSpeedMultiplier : 1.f);
}

// Call it only after the animator has been checked, as updateAnimator() does, because it is used
// here without a test.
void MyThirdPersonCharacter::groundPunchEffect() {
    ws::AnimationController* anim = m_Animator.get();
    // The clip stays past this point for many steps, so the live copy in GImapct is what stops a
    // new shock from being placed on each of them.
    if (!anim->isState("KB_GroundAttack", 0) || anim->normalizedTime(0) <= kPunchLands || GImapct) return;
    const ws::GameObject* shock = GroundImact.get();
    const ws::GameObject* point = PunchImpactPosition.get();
    if (shock == nullptr || point == nullptr) return;
    const ws::Vec3 at = point->transform().position() + ws::Vec3(0.f, kShockHeight, 0.f);
    ws::GameObject& copy = gameObject().scene()->instantiate(*shock, at, ws::Quat(1.f, 0.f, 0.f, 0.f));
    GImapct = &copy;
    ws::World::current()->remove(copy, kShockLifetime);
    ws::Log::line("punched");
}

// With a jump power of 12, the trail starts once the climb exceeds 6 m/s and ends on the ground or
// when falling faster than 9 m/s. Setting jumped makes handleGroundedMovement() place the landing
// dust.
void MyThirdPersonCharacter::trailEffect() {
    const ws::GameObject* trail = flyingeffect.get();
    if (trail == nullptr) return;
    const ws::Rigidbody* body = m_Rigidbody.get();
    const float climb = body != nullptr ? body->velocity().y : 0.f;
    ws::World& world = *ws::World::current();
    if (climb > m_JumpPower * 0.5f && !FObj) {
        // The trail rides along with the animal.
        ws::GameObject& copy = gameObject().scene()->instantiate(*trail, &gameObject());
        copy.transform().setLocalPosition(ws::Vec3(0.f));
        FObj = &copy;
        jumped = true;
    }
    // A trail already being removed can still be reached through FObj; the removing() test avoids
    // asking for its removal twice.
    if (ws::GameObject* live = FObj.get(); live != nullptr && !live->removing()) {
        if (climb < -0.75f * m_JumpPower || m_IsGrounded) world.remove(*live);
    }
}

void MyThirdPersonCharacter::update() {
    // Before the animation step: its IK pass reads the goals.
    setLookAndHandGoals();
}

// Comes after the animation step, so the root motion read here is this frame's and the gun is
// turned after the pose is set.
void MyThirdPersonCharacter::lateUpdate() {
    applyGroundMotion();
    aimGun();
}

void MyThirdPersonCharacter::applyGroundMotion() {
    ws::AnimationController* anim = m_Animator.get();
    ws::Rigidbody* body = m_Rigidbody.get();
    const float dt = ws::Time::deltaTime();
    // In the air the body keeps its physical velocity. A frame of zero length, as in a stopped
    // game, has to be skipped because the motion is divided by dt below.
    if (anim == nullptr || body == nullptr || !m_IsGrounded || dt <= 0.f || !m_AnimationDrives) return;
    // Turns the distance the clip moved this frame into a speed: 0.05 m in 0.02 s gives 2.5 m/s.
    ws::Vec3 v = anim->rootMotionDelta() * m_MoveSpeedMultiplier / dt;
    // The vertical speed stays with the physics, so the clip cannot cancel gravity.
    v.y = body->velocity().y;
    body->setVelocity(v);
}

// Measured from the animal's own position along the camera's direction, not from the camera. When
// it returns false, the point is left unset and must not be used.
bool MyThirdPersonCharacter::viewPoint(ws::Vec3& point) const {
    const ws::Camera* cam = ws::Camera::main();
    if (cam == nullptr) return false;
    point = transform().position() + cam->transform().forward() * kLookDistance;
    return true;
}

void MyThirdPersonCharacter::setLookAndHandGoals() {
    ws::AnimationController* anim = m_Animator.get();
    if (anim == nullptr) return;
    ws::Vec3 point;
    if (viewPoint(point)) {
        anim->setLookAtPosition(point);
        anim->setLookAtWeight(1.f);
    } else {
        anim->setLookAtWeight(0.f);
    }
    // A missing target sets the weight to 0, which releases the hand; otherwise it would keep
    // reaching for the last position.
    const auto reach = [anim](ws::IkGoal goal, const ws::Ref<ws::GameObject>& target) {
        if (const ws::GameObject* t = target.get()) {
            anim->setIKPosition(goal, t->transform().position());
            anim->setIKPositionWeight(goal, 1.f);
        } else {
            anim->setIKPositionWeight(goal, 0.f);
        }
    };
    reach(ws::IkGoal::LeftHand, LeftHandIK);
    reach(ws::IkGoal::RightHand, RightHandIK);
}

// Works the point out afresh instead of keeping the one from update(), since the animal or the
// camera may have moved in between.
void MyThirdPersonCharacter::aimGun() {
    ws::GameObject* gun = Gun.get();
    ws::Vec3 point;
    if (gun != nullptr && viewPoint(point)) gun->transform().lookAt(point);
}
