// The animation controller component: root motion as a physics-driven character reads it,
// and the IK pass (look-at, hand reach) on top of the clips' pose.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/anim/ClipBuilder.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "support/HeadlessWorld.h"
#include "support/LogCapture.h"

namespace ws {
namespace {

/// A looping idle: the right upper arm swings 20° back and forth, the body bobs; the head
/// and the lower arms are left to rest (the IK must not leave them turned).
ClipPtr idleClip() {
    ClipBuilder b("idle", 1.f, WrapMode::Loop);
    b.rotation("upperArm.R", [](float u) { return glm::vec3(20.f * std::sin(6.28318531f * u), 0.f, 0.f); });
    b.rotation("upperArm.L", [](float u) { return glm::vec3(0.f, 0.f, 10.f * std::sin(6.28318531f * u)); });
    b.position("chest", [](float u) { return glm::vec3(0.f, 0.02f * std::sin(6.28318531f * u), 0.f); });
    return b.build();
}

// The clip lasts one second, so 1.5 m along +Z is also 1.5 m/s, the speed the root motion test
// expects. It moves neither the left arm nor the chest.
ClipPtr walkClip() {
    ClipBuilder b("walk", 1.f, WrapMode::Loop);
    b.rotation("upperArm.R", [](float u) { return glm::vec3(30.f * std::sin(6.28318531f * u), 0.f, 0.f); });
    b.rootMotion({0.f, 0.f, 1.5f});
    return b.build();
}

// Both axes of the blend tree read the same "Forward" parameter, so the blend point stays on the
// diagonal between the two clips: 0 gives pure idle and 1 pure walk. One state is enough, and no
// test has to trigger a transition.
std::shared_ptr<AnimatorController> brawlerController() {
    auto c = std::make_shared<AnimatorController>("brawler");
    c->addFloat("Forward");
    const int base = c->addLayer("Base Layer");
    c->addState(base, AnimatorState::blendTree2D("Grounded", "Forward", "Forward",
                                                 {{{0.f, 0.f}, idleClip()}, {{1.f, 1.f}, walkClip()}}));
    return c;
}

// Plain pointers to objects that live in the scene, so a Rig must not be used after its scene is
// gone. The transforms are kept for reading world positions and local rotations after a frame.
struct Rig {
    GameObject* root;
    AnimationController* anim;
    Transform *head, *upperR, *lowerR, *handR, *upperL, *lowerL, *handL;
};

/// A standing brawler: chest at 1.4 m, head above it, arms hanging from the shoulders.
Rig brawler(Scene& s, const char* name = "Brawler", bool rigged = true, bool asTemplate = false) {
    auto& root = asTemplate ? s.createTemplate(name) : s.createObject(name);
    auto& chest = s.createObject("chest", &root);
    chest.transform().setLocalPosition({0.f, 1.4f, 0.f});
    auto& head = s.createObject("head", &chest);
    head.transform().setLocalPosition({0.f, 0.35f, 0.f});
    Rig rig{&root, nullptr, &head.transform(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    for (const char* side : {"R", "L"}) {
        const float x = side[0] == 'R' ? 0.3f : -0.3f;
        auto& upper = s.createObject(std::string("upperArm.") + side, &chest);
        upper.transform().setLocalPosition({x, 0.2f, 0.f});
        auto& lower = s.createObject(std::string("lowerArm.") + side, &upper);
        // The elbow sits 2 cm behind the line of the upper arm, so the resting arm is slightly
        // bent and has a side to fold toward. The bones are about 0.30 and 0.28 m long, which
        // gives a reach of about 0.58 m; the goals in the tests are chosen around that.
        lower.transform().setLocalPosition({0.f, -0.3f, -0.02f});
        auto& hand = s.createObject(std::string("hand.") + side, &lower);
        hand.transform().setLocalPosition({0.f, -0.28f, 0.04f});
        (side[0] == 'R' ? rig.upperR : rig.upperL) = &upper.transform();
        (side[0] == 'R' ? rig.lowerR : rig.lowerL) = &lower.transform();
        (side[0] == 'R' ? rig.handR : rig.handL) = &hand.transform();
    }
    auto& anim = root.addComponent<AnimationController>();
    anim.controller = brawlerController();
    anim.animateOffscreen = true;
    // An unrigged brawler plays the same clips with no IK bones assigned, which makes it the
    // reference for what the pose is without IK.
    if (rigged) {
        anim.ikHead = &head;
        anim.ikUpperArmR = &rig.upperR->gameObject();
        anim.ikLowerArmR = &rig.lowerR->gameObject();
        anim.ikHandR = &rig.handR->gameObject();
        anim.ikUpperArmL = &rig.upperL->gameObject();
        anim.ikLowerArmL = &rig.lowerL->gameObject();
        anim.ikHandL = &rig.handL->gameObject();
    }
    rig.anim = &anim;
    return rig;
}

struct Fixture {
    HeadlessWorld w;
    Fixture() { w.world.addSystem(std::make_unique<AnimationSystem>()); }
};

/// Rotations equal up to float noise (and sign).
bool same(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, so one of a - b and a + b is near zero
    // and the product of their lengths is too. The dot product hardly changes for small angles and
    // would let about 0.16° through; the length product grows in step with the angle and catches
    // far smaller differences.
    return std::abs(std::abs(glm::dot(a, b)) - 1.f) < 1e-6f && glm::length(a - b) * glm::length(a + b) < 1e-5f;
}

// Stops at the first part that differs and records a failure naming it and the angle, so the
// caller's assertion comes with the detail. Just local rotations are compared; the two rigs may
// stand anywhere.
bool sameLocalRotations(const Rig& a, const Rig& b) {
    for (auto [x, y] : {std::pair{a.head, b.head},
                        {a.upperR, b.upperR},
                        {a.lowerR, b.lowerR},
                        {a.handR, b.handR},
                        {a.upperL, b.upperL},
                        {a.lowerL, b.lowerL}})
        if (!same(x->localRotation(), y->localRotation())) {
            ADD_FAILURE() << x->gameObject().name() << " is " << angleBetween(x->localRotation(), y->localRotation())
                          << "° off";
            return false;
        }
    return true;
}

TEST(AnimationControllerRootMotion, IsReportedInTheObjectsAndTheWorldsFrameWhetherOrNotItIsApplied) {
    Fixture f;
    Rig rig = brawler(*f.w.scene);
    // A yaw of 90° takes the object's +Z to world +X. The same step therefore shows up in z in the
    // object's frame and in x in the world's.
    rig.root->transform().setEulerAngles({0.f, 90.f, 0.f});  // facing world +X
    rig.anim->setFloat("Forward", 1.f);
    f.w.frames(1);
    for (bool apply : {false, true}) {
        rig.anim->applyRootMotion = apply;
        // Taken inside the loop because the applied pass moves the object, and each pass measures
        // its own frame alone.
        const Vec3 before = rig.root->transform().position();
        f.w.frames(1, 0.02);
        EXPECT_NEAR(rig.anim->rootMotion().deltaPosition.z, 0.03f, 1e-4f) << apply;  // 1.5 m/s for 0.02 s
        EXPECT_NEAR(rig.anim->rootMotionDelta().x, 0.03f, 1e-4f) << apply;
        EXPECT_NEAR(rig.anim->rootMotionVelocity().x, 1.5f, 1e-3f) << apply;
        EXPECT_NEAR(rig.anim->rootMotionVelocity().z, 0.f, 1e-3f) << apply;
        const float moved = rig.root->transform().position().x - before.x;
        EXPECT_NEAR(moved, apply ? 0.03f : 0.f, 1e-4f) << apply;
    }
    // The animator reads the same switch the component has.
    EXPECT_TRUE(rig.anim->animator().applyRootMotion());
    // With no time passed, dividing the step by the frame time would be 0 / 0, so the velocity has
    // to come out as exactly zero instead.
    f.w.frames(1, 0.0);
    EXPECT_EQ(rig.anim->rootMotionVelocity(), Vec3(0.f));  // a paused frame moves nothing
}

TEST(AnimationControllerIk, WeightZeroLeavesTheClipsPoseUntouched) {
    Fixture f;
    Rig ik = brawler(*f.w.scene, "WithGoals");
    Rig plain = brawler(*f.w.scene, "Plain", false);
    // Goals are set but no weight is, so this also pins down that weights start at zero.
    ik.anim->setLookAtPosition({5.f, 1.8f, 0.f});
    ik.anim->setIKPosition(IkGoal::RightHand, {0.3f, 1.5f, 0.4f});
    ik.anim->setIKPosition(IkGoal::LeftHand, {-0.3f, 1.5f, 0.4f});
    for (int i = 0; i < 10; ++i) {
        f.w.frames(1);
        // Both rigs run through the same frames in one world, so their clips are at the same phase
        // and any difference comes from the IK.
        ASSERT_TRUE(sameLocalRotations(ik, plain)) << i;
    }
}

TEST(AnimationControllerIk, HandsReachTheirGoalsEveryFrameAndLetGoWithoutDrift) {
    Fixture f;
    Rig ik = brawler(*f.w.scene, "WithGoals");
    Rig plain = brawler(*f.w.scene, "Plain", false);
    // From shoulders at (±0.3, 1.6, 0) these are about 0.41 and 0.55 m away, inside the 0.58 m
    // reach even when the chest bobs by 2 cm.
    const Vec3 right(0.45f, 1.45f, 0.35f), left(-0.2f, 1.3f, 0.45f);
    ik.anim->setIKPosition(IkGoal::RightHand, right);
    ik.anim->setIKPositionWeight(IkGoal::RightHand, 1.f);
    ik.anim->setIKPosition(IkGoal::LeftHand, left);
    ik.anim->setIKPositionWeight(IkGoal::LeftHand, 1.f);
    // The clip swings the upper arms all the while; the hands stay on their goals.
    for (int i = 0; i < 30; ++i) {
        f.w.frames(1);
        ASSERT_LT(glm::length(ik.handR->position() - right), 0.01f) << i;
        ASSERT_LT(glm::length(ik.handL->position() - left), 0.01f) << i;
    }
    // Out of reach: the arm points straight at the goal.
    const Vec3 far(3.f, 3.f, 3.f);
    // About 4.3 m from the shoulder, far beyond the arm's length.
    ik.anim->setIKPosition(IkGoal::RightHand, far);
    f.w.frames(1);
    const Vec3 shoulder = ik.upperR->position();
    const Vec3 aim = glm::normalize(far - shoulder);
    EXPECT_NEAR(glm::dot(glm::normalize(ik.handR->position() - shoulder), aim), 1.f, 1e-4f);
    // The hand being on the line would also allow a bent arm. With the elbow on it as well, the
    // arm has to be straight.
    EXPECT_NEAR(glm::dot(glm::normalize(ik.lowerR->position() - shoulder), aim), 1.f, 1e-4f);
    // Let go: the next frame is the clips' pose again, the lower arms (no clip moves them)
    // back at rest.
    ik.anim->setIKPositionWeight(IkGoal::RightHand, 0.f);
    ik.anim->setIKPositionWeight(IkGoal::LeftHand, 0.f);
    f.w.frames(1);
    // The reference rig has played the same number of frames, so a match means nothing of the IK's
    // turns is left over.
    EXPECT_TRUE(sameLocalRotations(ik, plain));
    EXPECT_TRUE(same(ik.lowerR->localRotation(), Quat(1.f, 0.f, 0.f, 0.f)));
}

TEST(AnimationControllerIk, HeadLooksAtThePointWithinItsConeAndDoesNotWindUp) {
    Fixture f;
    Rig ik = brawler(*f.w.scene);
    ik.anim->setLookAtWeight(1.f);
    // The head rests at 1.4 + 0.35 = 1.75 m. The chest bobs, so the checks below aim from the
    // head's current position and not from this point.
    const Vec3 eye = Vec3(0.f, 1.75f, 0.f);
    const Vec3 aside = eye + Vec3(2.f, 0.5f, 2.f);  // about 45° right and a little up
    ik.anim->setLookAtPosition(aside);
    f.w.frames(2);
    EXPECT_NEAR(glm::dot(ik.head->forward(), glm::normalize(aside - ik.head->position())), 1.f, 1e-4f);
    // Behind: the head turns its 70° and no more, frame after frame.
    ik.anim->setLookAtPosition(eye + Vec3(1.f, 0.f, -3.f));
    // The goal is about 162° away from straight ahead, well outside the cone. If each frame's turn
    // were added to the last frame's, the angle would climb past 70° within these ten frames.
    for (int i = 0; i < 10; ++i) {
        f.w.frames(1);
        ASSERT_NEAR(angleBetween(ik.head->forward(), Vec3(0.f, 0.f, 1.f)), 70.f, 0.05f) << i;
    }
    // The body turns: the cone goes with it, the goal stays where it is in the world.
    ik.root->transform().setEulerAngles({0.f, 180.f, 0.f});
    f.w.frames(1);
    const Vec3 behind = eye + Vec3(1.f, 0.f, -3.f);
    EXPECT_NEAR(glm::dot(ik.head->forward(), glm::normalize(behind - ik.head->position())), 1.f, 1e-4f);
    ik.anim->setLookAtWeight(0.f);
    f.w.frames(1);
    // No clip turns the head, so nothing but the IK pass's own clean-up can bring it back to rest.
    EXPECT_TRUE(same(ik.head->localRotation(), Quat(1.f, 0.f, 0.f, 0.f)));
}

TEST(AnimationControllerIk, ReachHappensAfterTheRootMotionMovedTheBody) {
    Fixture f;
    Rig ik = brawler(*f.w.scene);
    ik.anim->applyRootMotion = true;
    ik.anim->setFloat("Forward", 1.f);
    // About 0.54 m from the shoulder at the start, so it is within reach from the first frame and
    // comes closer as the body walks.
    const Vec3 car(0.3f, 1.4f, 0.5f);
    ik.anim->setIKPosition(IkGoal::RightHand, car);
    ik.anim->setIKPositionWeight(IkGoal::RightHand, 1.f);
    for (int i = 0; i < 10; ++i) {
        f.w.frames(1);
        ASSERT_LT(glm::length(ik.handR->position() - car), 0.01f) << i;  // walking up to it
    }
    // More than 0.2 m in ten frames is over 2 cm a frame, twice the tolerance above. Solving the
    // arm before moving the body would carry the hand off its goal by that much.
    EXPECT_GT(ik.root->transform().position().z, 0.2f);
}

TEST(AnimationControllerIk, ARigThatIsNotAChainIsReportedOnceAndSkipped) {
    Fixture f;
    LogCapture log;
    Rig ik = brawler(*f.w.scene);
    // The head hangs from the chest, not from the upper arm, so the three assigned objects no
    // longer form a parent-to-child chain.
    ik.anim->ikLowerArmR = &ik.head->gameObject();
    ik.anim->setIKPosition(IkGoal::RightHand, {0.4f, 1.4f, 0.4f});
    ik.anim->setIKPositionWeight(IkGoal::RightHand, 1.f);
    f.w.frames(5);
    int lines = 0;
    for (const std::string& l : log.lines()) lines += l.find("not upper arm > lower arm > hand") != std::string::npos;
    // Five frames ran with the broken rig, so a warning repeated per frame would count five.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(same(ik.lowerR->localRotation(), Quat(1.f, 0.f, 0.f, 0.f)));
}

TEST(AnimationControllerIk, CopiesOfARiggedTemplateReachWithTheirOwnArms) {
    Fixture f;
    Rig tmpl = brawler(*f.w.scene, "Brawler", true, true);
    const Quat restUpper = tmpl.upperR->localRotation();
    GameObject& a = f.w.scene->instantiate(*tmpl.root);
    GameObject& b = f.w.scene->instantiate(*tmpl.root);
    // The copies stand 5 m apart, and each goal is within reach of one copy's arm alone. A copy
    // that solved with another's bones would miss its goal.
    b.transform().setPosition({5.f, 0.f, 0.f});
    const Vec3 goalA(0.4f, 1.4f, 0.4f), goalB(5.2f, 1.7f, 0.45f);
    for (auto [copy, goal] : {std::pair{&a, goalA}, std::pair{&b, goalB}}) {
        auto* anim = copy->getComponent<AnimationController>();
        ASSERT_NE(anim, nullptr);
        // The template's component refers to the template's own bones. Instantiating has to
        // redirect such references to the matching objects in the copy, or the copies would move
        // the template's arm.
        ASSERT_EQ(anim->ikHandR.get(), &copy->transform().find("chest/upperArm.R/lowerArm.R/hand.R")->gameObject());
        anim->setIKPosition(IkGoal::RightHand, goal);
        anim->setIKPositionWeight(IkGoal::RightHand, 1.f);
    }
    f.w.frames(3);
    EXPECT_LT(glm::length(a.transform().find("chest/upperArm.R/lowerArm.R/hand.R")->position() - goalA), 0.01f);
    EXPECT_LT(glm::length(b.transform().find("chest/upperArm.R/lowerArm.R/hand.R")->position() - goalB), 0.01f);
    EXPECT_EQ(tmpl.upperR->localRotation(), restUpper) << "the template never moves";
}

}  // namespace
}  // namespace ws
