// The brawlers' animation controller: the parameters the character writes, the base
// layer's states (on the ground, in the combat stance, in the air, attacks, cars, hit,
// death) and the upper-body layer that lifts, carries and throws a car.
#include <array>
#include <memory>

#include "content/PlayableAnimals.h"
#include "content/PlayableLook.h"
#include "platform/anim/AnimatorController.h"

namespace playable {
namespace {
using ws::AnimatorCondition;
using ws::AnimatorState;
using ws::AnimatorTransition;

AnimatorTransition when(std::string to, std::vector<AnimatorCondition> conditions, float fade = 0.2f) {
    AnimatorTransition t;
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.duration = fade;
    return t;
}

/// Once the state has played to `exitTime` (and the conditions hold).
AnimatorTransition after(std::string to, float exitTime, float fade = 0.2f,
                         std::vector<AnimatorCondition> conditions = {}) {
    AnimatorTransition t = when(std::move(to), std::move(conditions), fade);
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

AnimatorState once(std::string name, ws::ClipPtr clip) {
    AnimatorState s = AnimatorState::single(std::move(name), std::move(clip));
    s.loop = false;
    return s;
}

std::shared_ptr<ws::AnimatorController> make(int number) {
    const BrawlerClips& c = clipsOf(number);
    auto ac = std::make_shared<ws::AnimatorController>(std::string(animalName(number)) + " Controller");
    for (const char* f : {"Forward", "Turn", "Forward Input", "Horizontal Input", "Yaw", "Jump", "JumpLeg"})
        ac->addFloat(f);
    ac->addInt("CharacterMode");
    ac->addInt("Armed");
    for (const char* b : {"Fire", "kick", "GroundAttack", "Crouch"}) ac->addBool(b);
    ac->addBool("OnGround", true);
    for (const char* t : {"CarPick", "CarThrow", "Dead", "Hit"}) ac->addTrigger(t);

    const int base = ac->addLayer("Base Layer");
    // "Forward" runs 0 (standing) … 1 (sprinting; the stick at full is 0.75), "Turn" is the
    // turn asked for in radians: standing, a turn steps round on the spot; moving, the
    // stride goes on through it.
    constexpr float kTurn = 1.5f;
    ac->addState(base, AnimatorState::blendTree2D("Grounded", "Forward", "Turn",
                                                  {{{0.f, 0.f}, c.idle},
                                                   {{0.f, -kTurn}, c.turnLeft},
                                                   {{0.f, kTurn}, c.turnRight},
                                                   {{0.5f, 0.f}, c.walk},
                                                   {{0.5f, -kTurn}, c.walk},
                                                   {{0.5f, kTurn}, c.walk},
                                                   {{1.f, 0.f}, c.run},
                                                   {{1.f, -kTurn}, c.run},
                                                   {{1.f, kTurn}, c.run}}));
    ac->addState(base, AnimatorState::blendTree("Crouched", "Forward", {{0.f, c.crouchIdle}, {0.5f, c.crouchWalk}}));
    // The combat stance steps the way the stick points (half the stick is a full step).
    ac->addState(base, AnimatorState::blendTree2D("Movement", "Horizontal Input", "Forward Input",
                                                  {{{0.f, 0.f}, c.combatIdle},
                                                   {{0.f, 0.5f}, c.strafeForward},
                                                   {{0.f, -0.5f}, c.strafeBack},
                                                   {{-0.5f, 0.f}, c.strafeLeft},
                                                   {{0.5f, 0.f}, c.strafeRight}}));
    // "Jump" is the body's upward speed: rising at a jump's 12 m/s, falling below zero.
    ac->addState(base, AnimatorState::blendTree("Airborne", "Jump", {{-6.f, c.fall}, {4.f, c.jumpRise}}));
    ac->addState(base, once("Land", c.land));
    ac->addState(base, once("KB_GroundAttack", c.groundPunch));
    ac->addState(base, once("KB_p_MidKickFront_R", c.kick));
    ac->addState(base, once("CarPickUp", c.carPickBody));
    ac->addState(base, once("CarThrow", c.carThrowBody));
    ac->addState(base, once("Hit", c.hit));
    ac->addState(base, once("Dead", c.death));

    const auto onGround = AnimatorCondition::isTrue("OnGround");
    const auto inAir = AnimatorCondition::isFalse("OnGround");
    const auto adventure = AnimatorCondition::equals("CharacterMode", 0.f);
    const auto combat = AnimatorCondition::equals("CharacterMode", 1.f);

    ac->addAnyStateTransition(base, when("Dead", {AnimatorCondition::trigger("Dead")}, 0.15f));
    for (const char* standing : {"Grounded", "Crouched", "Movement"}) {
        ac->addTransition(base, standing, when("Airborne", {inAir}, 0.15f));
        ac->addTransition(base, standing, when("Hit", {AnimatorCondition::trigger("Hit")}, 0.08f));
    }
    ac->addTransition(base, "Grounded", when("Movement", {combat}, 0.25f));
    ac->addTransition(base, "Grounded", when("Crouched", {AnimatorCondition::isTrue("Crouch")}, 0.25f));
    ac->addTransition(base, "Grounded", when("KB_p_MidKickFront_R", {AnimatorCondition::isTrue("kick")}, 0.1f));
    ac->addTransition(base, "Grounded",
                      when("KB_GroundAttack", {AnimatorCondition::isTrue("GroundAttack"), adventure}, 0.12f));
    ac->addTransition(base, "Grounded", when("CarPickUp", {AnimatorCondition::trigger("CarPick")}, 0.2f));
    ac->addTransition(base, "Grounded", when("CarThrow", {AnimatorCondition::trigger("CarThrow")}, 0.15f));
    ac->addTransition(base, "Crouched", when("Grounded", {AnimatorCondition::isFalse("Crouch")}, 0.25f));
    ac->addTransition(base, "Movement", when("Grounded", {adventure}, 0.25f));
    ac->addTransition(base, "Movement", when("KB_p_MidKickFront_R", {AnimatorCondition::isTrue("kick")}, 0.1f));
    ac->addTransition(base, "Airborne", when("Land", {onGround}, 0.08f));
    ac->addTransition(base, "Land", when("Airborne", {inAir}, 0.1f));
    ac->addTransition(base, "Land", after("Movement", 0.7f, 0.2f, {combat}));
    ac->addTransition(base, "Land", after("Grounded", 0.7f, 0.2f));
    ac->addTransition(base, "KB_p_MidKickFront_R", after("Grounded", 0.9f, 0.15f));
    ac->addTransition(base, "KB_GroundAttack", after("Grounded", 0.92f, 0.15f));
    ac->addTransition(base, "CarPickUp", after("Grounded", 0.95f, 0.15f));
    ac->addTransition(base, "CarThrow", after("Grounded", 0.92f, 0.2f));
    ac->addTransition(base, "Hit", after("Grounded", 0.85f, 0.15f));

    // The upper body: arms and chest only, so the legs keep walking under a carried car.
    const int upper = ac->addLayer("Upper Body");
    ac->setLayerMask(upper, {"chest", "upperarm_l", "forearm_l", "hand_l", "upperarm_r", "forearm_r", "hand_r"});
    ac->addState(upper, AnimatorState::single("empty", c.empty));
    ac->addState(upper, once("car pick", c.carPick));
    ac->addState(upper, AnimatorState::single("carry", c.carry));
    ac->addState(upper, once("car throw", c.carThrow));
    ac->addTransition(upper, "empty", when("car pick", {AnimatorCondition::trigger("CarPick")}, 0.2f));
    ac->addTransition(upper, "car pick", after("carry", 0.98f, 0.1f));
    ac->addTransition(upper, "carry", when("car throw", {AnimatorCondition::trigger("CarThrow")}, 0.1f));
    ac->addTransition(upper, "car throw", after("empty", 0.98f, 0.2f));
    // No way out on "Dead" here: a trigger one layer takes is spent for all, and the legs
    // must never miss the death (they may be fading between states when it comes).
    return ac;
}

}  // namespace

std::shared_ptr<const ws::AnimatorController> controller(int number) {
    static std::array<std::shared_ptr<const ws::AnimatorController>, kAnimalCount> made;
    const int n = std::clamp(number, 0, kAnimalCount - 1);
    if (!made[size_t(n)]) made[size_t(n)] = make(n);
    return made[size_t(n)];
}

}  // namespace playable
