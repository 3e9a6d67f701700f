// The rampage's playable animals: every one builds with the rig the scene hangs its pieces
// on, its controller has every state and parameter the character uses and goes where a
// player expects, and the clips that carry it move it at the rig's own speeds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/PlayableAnimals.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "support/HeadlessWorld.h"

namespace {

// Every test gets a new HeadlessWorld, while the animals built within one test share its scene.
class PlayableAnimals : public ::testing::Test {
  protected:
    ws::Scene& scene() { return *w.scene; }
    HeadlessWorld w;
};

// Climbs from the part through its parents until it meets the root. A null part gives false, so
// the caller checks for unset pointers and for parts in the wrong place at once; the root counts
// as under itself.
bool under(const ws::GameObject* part, const ws::GameObject* root) {
    for (const ws::Transform* t = part ? &part->transform() : nullptr; t != nullptr; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

TEST_F(PlayableAnimals, EveryAnimalBuildsWithEveryRigPointerSetAndItsControllerOnTheRoot) {
    for (int n = 0; n < playable::kAnimalCount; ++n) {
        SCOPED_TRACE(playable::animalName(n));
        // Each animal stands 10 m from the last, so number 2 must be at x = 20. Building them all
        // at the origin would not show whether the position is used.
        const playable::AnimalRig rig = playable::buildAnimal(scene(), n, {10.f * float(n), 0.f, 0.f});
        ASSERT_NE(rig.root, nullptr);
        EXPECT_EQ(rig.root->name(), playable::animalName(n));
        EXPECT_EQ(rig.root->transform().position(), ws::Vec3(10.f * float(n), 0.f, 0.f));
        // Pointers that are never set fail here as well, because `under` answers false for null.
        for (const ws::GameObject* p :
             {rig.head, rig.upperArmL, rig.lowerArmL, rig.handL, rig.upperArmR, rig.lowerArmR, rig.handR, rig.footR,
              rig.carryPoint, rig.weaponMount, rig.cameraTarget, rig.punchPoint})
            EXPECT_TRUE(under(p, rig.root));
        // The chains are chains: a two-bone reach turns the upper arm, the forearm, the hand.
        EXPECT_EQ(rig.lowerArmL->transform().parent(), &rig.upperArmL->transform());
        EXPECT_EQ(rig.handL->transform().parent(), &rig.lowerArmL->transform());
        EXPECT_EQ(rig.lowerArmR->transform().parent(), &rig.upperArmR->transform());
        EXPECT_EQ(rig.handR->transform().parent(), &rig.lowerArmR->transform());
        // The name of the direct parent is fixed, so a joint put between neck and head would break
        // this.
        EXPECT_EQ(rig.head->transform().parent()->gameObject().name(), "neck");
        // Anywhere below the right hand will do, as long as the mount moves with it.
        EXPECT_TRUE(under(rig.weaponMount, rig.handR));
        // A brawler is a giant next to a 4.2 m car, and runs much faster than it walks.
        EXPECT_GT(rig.height, 3.8f);
        EXPECT_LT(rig.height, 5.2f);
        EXPECT_GT(rig.radius, 0.5f);
        // At half the height a capsule is nothing but a ball; the radius must stay below that to
        // leave it a straight part.
        EXPECT_LT(rig.radius, rig.height * 0.5f);
        EXPECT_GT(rig.walkSpeed, 1.f);
        EXPECT_GT(rig.runSpeed, 2.f * rig.walkSpeed);
        const ws::Vec3 feet = rig.root->transform().position();
        // Between 60 and 90 percent of the height: for an animal 4 m tall, 2.4 to 3.6 m above its
        // feet.
        EXPECT_NEAR(rig.cameraTarget->transform().position().y - feet.y, 0.75f * rig.height, 0.15f * rig.height);
        // The punch lands on the ground, at the level of the feet, and ahead of the body: +Z is
        // forward, and the next check puts the point outside the radius. The carried car, in
        // contrast, must hang above the full height.
        EXPECT_NEAR(rig.punchPoint->transform().position().y, feet.y, 0.01f);
        EXPECT_GT(rig.punchPoint->transform().position().z - feet.z, rig.radius);
        EXPECT_GT(rig.carryPoint->transform().position().y - feet.y, rig.height);
        // The model is drawn, and reaches the height the capsule is made for.
        float top = 0.f;
        // Renderers without shapes draw nothing and are passed over. The highest edge is measured
        // from the feet, so `top` compares directly with the rig's height.
        for (ws::MeshRenderer* r : rig.root->getComponentsInChildren<ws::MeshRenderer>())
            if (!r->shapes().empty()) top = std::max(top, r->worldBounds().max.y - feet.y);
        EXPECT_NEAR(top, rig.height, 0.35f);
        auto* anim = rig.root->getComponent<ws::AnimationController>();
        ASSERT_NE(anim, nullptr);
        // Compares pointers: the component must hold the very controller that `controller(n)`
        // hands out, not an equal one.
        EXPECT_EQ(anim->controller, playable::controller(n));
        EXPECT_FALSE(anim->applyRootMotion);
    }
}

// Clips address parts by name, so each name the controller lists is looked up in the built model.
// The test reports a part that was renamed on one side only.
TEST_F(PlayableAnimals, EveryPartTheClipsMoveIsAJointOfEveryModel) {
    for (int n = 0; n < playable::kAnimalCount; ++n) {
        SCOPED_TRACE(playable::animalName(n));
        const playable::AnimalRig rig = playable::buildAnimal(scene(), n, {});
        const ws::AnimatorController& c = *playable::controller(n);
        for (size_t part = 0; part < c.parts().size(); ++part) {
            const std::string& name = c.parts().name(part);
            // A missing tail is the one gap allowed, and only if the model has none under its
            // hips. A model with a tail goes through the same search as for any other part.
            if (name == "tail" && rig.root->transform().find("hips/tail") == nullptr) continue;  // tailless
            ws::GameObject* joint = nullptr;
            // Looks among the objects that carry a MeshRenderer, so a plain object with the right
            // name would not count as the joint.
            for (ws::MeshRenderer* r : rig.root->getComponentsInChildren<ws::MeshRenderer>())
                if (r->gameObject().name() == name) joint = &r->gameObject();
            EXPECT_NE(joint, nullptr) << name;
        }
    }
}

TEST(PlayableController, HasEveryParameterAndStateTheCharacterUses) {
    using T = ws::AnimatorParameterType;
    // Type matters as much as name: the tests below set "kick" as a bool that is held and
    // "CarPick" as a trigger that is fired once.
    const struct {
        const char* name;
        T type;
    } parameters[] = {
        {"Forward", T::Float}, {"Turn", T::Float},    {"Forward Input", T::Float}, {"Horizontal Input", T::Float},
        {"Yaw", T::Float},     {"Jump", T::Float},    {"JumpLeg", T::Float},       {"CharacterMode", T::Int},
        {"Armed", T::Int},     {"Fire", T::Bool},     {"kick", T::Bool},           {"GroundAttack", T::Bool},
        {"Crouch", T::Bool},   {"OnGround", T::Bool}, {"CarPick", T::Trigger},     {"CarThrow", T::Trigger},
        {"Dead", T::Trigger},  {"Hit", T::Trigger}};
    for (int n = 0; n < playable::kAnimalCount; ++n) {
        SCOPED_TRACE(playable::animalName(n));
        const auto c = playable::controller(n);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c, playable::controller(n)) << "built once and shared";
        for (const auto& p : parameters) {
            const int id = c->parameterId(p.name);
            // Stops here if the name is unknown, because the negative id would be used to look up
            // the parameter on the next line.
            ASSERT_GE(id, 0) << p.name;
            EXPECT_EQ(c->parameter(id).type, p.type) << p.name;
        }
        // Two layers: 0 for the whole body and 1 for the upper body, which can carry on with a car
        // while layer 0 moves the legs. This is an ASSERT because both layers are read below.
        ASSERT_EQ(c->layerCount(), 2u);
        for (const char* s : {"Grounded", "Movement", "Airborne", "KB_GroundAttack", "KB_p_MidKickFront_R", "CarPickUp",
                              "CarThrow", "Hit", "Dead"})
            EXPECT_GE(c->stateIndex(0, s), 0) << s;
        EXPECT_EQ(c->layer(0).defaultState, c->stateIndex(0, "Grounded"));
        for (const char* s : {"empty", "car pick", "carry", "car throw"}) EXPECT_GE(c->stateIndex(1, s), 0) << s;
        EXPECT_EQ(c->layer(1).defaultState, c->stateIndex(1, "empty"));
    }
}

/// The controller of animal 0 run by hand, a frame at a time.
struct Driven {
    // Takes any animal's number and runs its controller without a scene or a model; 0 is just the
    // default.
    explicit Driven(int n = 0) : animator(playable::controller(n)) {}
    // A frame is a sixtieth of a second, so the counts in these tests read as time: 30 frames are
    // half a second, 150 are 2.5 s.
    void frames(int count, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) animator.update(dt);
    }
    /// The move the clips gave it over `seconds`, in its own frame (+Z ahead, +X right).
    ws::Vec3 move(float seconds) {
        // Taking the motion also empties it. This first call throws away what gathered before, so
        // that the second returns just the distance of the measured time.
        animator.takeRootMotion();
        // Rounded rather than cut off, so that a product a hair under a whole number does not lose
        // a frame.
        frames(int(std::lround(seconds * 60.f)));
        return animator.takeRootMotion().deltaPosition;
    }
    /// Forward metres the clips carried it over `seconds`.
    float travel(float seconds) { return move(seconds).z; }
    const std::string& state(int layer = 0) const { return animator.currentStateName(layer); }
    ws::Animator animator;
};

TEST(PlayableController, GroundClipsCarryTheAnimalAtTheRigsSpeedsAndAirAndAttacksDoNot) {
    for (int n = 0; n < playable::kAnimalCount; ++n) {
        SCOPED_TRACE(playable::animalName(n));
        HeadlessWorld w;
        // The rig is built for its walkSpeed and runSpeed alone; the clips are run by `Driven`,
        // apart from this model.
        const playable::AnimalRig rig = playable::buildAnimal(*w.scene, n, {});
        Driven run(n);
        run.frames(10);
        EXPECT_NEAR(run.travel(2.f), 0.f, 1e-3f) << "standing";
        run.animator.setFloat("Forward", 0.5f);
        // Half a second for the blend to settle before measuring. Without it the slower start
        // would be part of the distance and the narrow tolerance would fail.
        run.frames(30);
        // Forward 0.5 is the walk and 1 the run. Over 2 s the tolerance is one percent of the way:
        // at 1.5 m/s, 3 m give or take 3 cm.
        EXPECT_NEAR(run.travel(2.f), 2.f * rig.walkSpeed, 0.02f * rig.walkSpeed) << "walking";
        run.animator.setFloat("Forward", 1.f);
        run.frames(30);
        EXPECT_NEAR(run.travel(2.f), 2.f * rig.runSpeed, 0.02f * rig.runSpeed) << "running";
        run.animator.setBool("Crouch", true);
        run.animator.setFloat("Forward", 0.5f);
        run.frames(30);
        const float crouched = run.travel(2.f);
        // Both limits are distances over 2 s: the lower one is a quarter of the walking pace, the
        // upper one the full way a walk covers in that time.
        EXPECT_GT(crouched, 0.5f * rig.walkSpeed) << "a crouched walk still gets somewhere";
        EXPECT_LT(crouched, 2.f * rig.walkSpeed) << "but slower than a walk";
        run.animator.setBool("Crouch", false);
        run.animator.setFloat("Forward", 0.f);
        run.animator.setFloat("Turn", 1.5f);
        run.frames(30);
        // Takes the length and not just the forward part, so drifting sideways while turning fails
        // too.
        EXPECT_NEAR(glm::length(run.move(1.f)), 0.f, 1e-3f) << "turning on the spot";
        run.animator.setFloat("Turn", 0.f);
        // The combat stance steps the way the stick points, at its own steady pace.
        run.animator.setInteger("CharacterMode", 1);
        run.animator.setFloat("Forward Input", 0.5f);
        run.frames(30);
        EXPECT_EQ(run.state(), "Movement");
        ws::Vec3 step = run.move(2.f);
        // In 2 s this is at least 40 percent of the walking pace. The sideways part must stay near
        // zero, so the step goes where the stick points and not at a slant.
        EXPECT_GT(step.z, 0.8f * rig.walkSpeed) << "stepping ahead";
        EXPECT_NEAR(step.x, 0.f, 0.05f);
        run.animator.setFloat("Forward Input", 0.f);
        run.animator.setFloat("Horizontal Input", -0.5f);
        run.frames(30);
        step = run.move(2.f);
        // Left is negative x, matching the sign of the input.
        EXPECT_LT(step.x, -0.8f * rig.walkSpeed) << "stepping to the left";
        EXPECT_NEAR(step.z, 0.f, 0.05f);
        // The stick is let go before the stance ends, so the jump starts without input left over.
        run.animator.setFloat("Horizontal Input", 0.f);
        run.animator.setInteger("CharacterMode", 0);
        run.animator.setBool("OnGround", false);
        run.animator.setFloat("Jump", 10.f);
        run.frames(30);
        EXPECT_EQ(run.state(), "Airborne");
        EXPECT_NEAR(run.travel(0.5f), 0.f, 1e-3f) << "in the air the body flies by its own speed";
    }
}

TEST(PlayableController, MovesGoWhereAPlayerExpects) {
    Driven run;
    run.frames(5);
    EXPECT_EQ(run.state(), "Grounded");
    // A kick plays once and comes back.
    run.animator.setBool("kick", true);
    // One frame is enough for the bool to start the kick. Were it still set at the end of the
    // clip, the kick could start again, and the return to Grounded below would say nothing.
    run.frames(1);
    run.animator.setBool("kick", false);
    run.frames(15);
    EXPECT_EQ(run.state(), "KB_p_MidKickFront_R");
    run.frames(90);
    EXPECT_EQ(run.state(), "Grounded");
    // The ground punch repeats while held, and only outside the combat stance.
    run.animator.setBool("GroundAttack", true);
    run.frames(20);
    EXPECT_EQ(run.state(), "KB_GroundAttack");
    run.animator.setBool("GroundAttack", false);
    // Two seconds, so that a punch already begun when the button was let go can finish.
    run.frames(120);
    EXPECT_EQ(run.state(), "Grounded");
    run.animator.setInteger("CharacterMode", 1);
    run.frames(30);
    EXPECT_EQ(run.state(), "Movement");
    run.animator.setBool("GroundAttack", true);  // firing holds the same button
    run.frames(30);
    EXPECT_EQ(run.state(), "Movement");
    run.animator.setBool("GroundAttack", false);
    run.animator.setInteger("CharacterMode", 0);
    run.frames(30);
    EXPECT_EQ(run.state(), "Grounded");
    // Off the ground, and back down through a landing.
    run.animator.setBool("OnGround", false);
    run.frames(20);
    EXPECT_EQ(run.state(), "Airborne");
    run.animator.setBool("OnGround", true);
    run.frames(10);
    // Ten frames after touching down the animal is still landing; a second later it must stand. A
    // much shorter landing clip would already be over at this check.
    EXPECT_EQ(run.state(), "Land");
    run.frames(60);
    EXPECT_EQ(run.state(), "Grounded");
    // Crouching and standing up.
    run.animator.setBool("Crouch", true);
    run.frames(30);
    // Only asks that standing was left; the crouching state may have any name.
    EXPECT_NE(run.state(), "Grounded");
    run.animator.setBool("Crouch", false);
    run.frames(30);
    EXPECT_EQ(run.state(), "Grounded");
}

TEST(PlayableController, TheUpperBodyLiftsCarriesAndThrowsTheCarWhileTheLegsReturnToTheGround) {
    Driven run;
    run.frames(5);
    // One trigger starts both layers: the whole body bends for the car while the upper body begins
    // its own lift.
    run.animator.setTrigger("CarPick");
    run.frames(20);
    EXPECT_EQ(run.state(0), "CarPickUp");
    EXPECT_EQ(run.state(1), "car pick");
    run.frames(150);
    // After the lift the layers part: the legs are back on the ground and free to walk, the arms
    // stay in "carry" until the throw.
    EXPECT_EQ(run.state(0), "Grounded");
    EXPECT_EQ(run.state(1), "carry");
    run.animator.setFloat("Forward", 0.5f);  // walking with the car over the head
    run.frames(60);
    EXPECT_EQ(run.state(1), "carry");
    run.animator.setTrigger("CarThrow");
    run.frames(20);
    EXPECT_EQ(run.state(0), "CarThrow");
    EXPECT_EQ(run.state(1), "car throw");
    run.frames(150);
    // Forward is still 0.5 here, so Grounded covers walking as well as standing, and the throw has
    // to lead back into it.
    EXPECT_EQ(run.state(0), "Grounded");
    EXPECT_EQ(run.state(1), "empty");
}

TEST(PlayableController, DeathTakesOverFromAnyMoveAndStays) {
    for (const char* before : {"Grounded", "Airborne", "KB_p_MidKickFront_R", "CarPickUp"}) {
        SCOPED_TRACE(before);
        Driven run;
        run.animator.play(before);
        // The upper body is put in the middle of a throw as well, so death arrives while both
        // layers are busy.
        run.animator.play("car throw", 1);
        run.frames(2);  // fading out of where it was, maybe
        run.animator.setTrigger("Dead");
        run.frames(60);
        EXPECT_EQ(run.state(0), "Dead");
        // Each of these three would move a living animal to another state. They stay set for five
        // seconds, and none may bring the dead one back.
        run.animator.setTrigger("Hit");
        run.animator.setBool("kick", true);
        run.animator.setBool("OnGround", false);
        run.frames(300);
        EXPECT_EQ(run.state(0), "Dead");
    }
}

}  // namespace
