/*
 * Checks how a ragdoll changes between animated and limp, using the jointed dummy. While it is
 * animated the bone bodies are kinematic and follow the parts; takeOver makes them dynamic and the
 * parts then follow the bodies, until giveBack reverses it. The tests compare pose and speed
 * across the change, watch a fall step by step for joints that stretch or bend too far, hand the
 * figure back to its animation, and check that a template copy has bodies of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/vector_angle.hpp>

#include "RagdollDummy.h"

namespace {

ws::PhysicsWorld& physics(PhysicsScene& s) {
    return s.world.system<ws::PhysicsSystem>()->physicsWorld();
}

bool finite(const ws::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

TEST(Ragdoll, TakingOverKeepsThePoseAndTheMotionTheModelHad) {
    struct Case {
        const char* what;
        ws::Vec3 velocity;  // of the whole model, m/s
        float turn;         // about the vertical, degrees per second
        float timeScale;
        float physicsStep;  // game seconds
    } cases[] = {{"running at 3 m/s", {3, 0, 0}, 0.f, 1.f, 0.02f},
                 {"turning on the spot", {0, 0, 0}, 90.f, 1.f, 0.02f},
                 {"running in slow motion, five steps to a frame", {3, 0, 0}, 0.f, 0.05f, 0.0002f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsScene s;
        s.box("Ground", {0, -0.5f, 0}, {60, 1, 60});
        RagdollDummy d(s, {0, 0, 0}, true);
        s.world.clock().timeScale = c.timeScale;
        s.world.clock().fixedDeltaTime = c.physicsStep;
        // In the slow motion case this is 0.02 × 0.05 = 0.001 s, which holds five physics steps of
        // 0.0002 s.
        const float frame = 0.02f * c.timeScale;  // game seconds of each 0.02 s frame
        // Half a game second in each case: about 25 frames at full speed and about 500 in slow
        // motion.
        for (int i = 0; i < int(0.5f / frame); ++i) {
            // The animation moves the model once a frame, whatever the physics steps.
            const ws::Transform& t = d.root->transform();
            // The model is moved by its transform alone and nobody tells the ragdoll a speed, so
            // the speeds expected below have to come from this motion.
            d.root->transform().setPositionAndRotation(
                t.position() + c.velocity * frame,
                glm::angleAxis(glm::radians(c.turn * frame), ws::Vec3(0, 1, 0)) * t.rotation());
            s.frames(1);
        }
        ASSERT_FALSE(d.ragdoll->isLimp());
        ws::PhysicsWorld& w = physics(s);
        std::vector<ws::Vec3> centres, positions;
        std::vector<ws::Quat> rotations;
        for (size_t i = 0; i < d.parts.size(); ++i) {
            // Pose and body centres are saved before the takeover, as the reference for everything
            // compared after it.
            centres.push_back(d.centreOf(i));
            positions.push_back(d.parts[i]->transform().position());
            rotations.push_back(d.parts[i]->transform().rotation());
            EXPECT_TRUE(w.isKinematic(d.ragdoll->boneBody(i))) << "animated: kinematic";
        }
        // No frame runs between this message and the checks on the bodies, so pose and speed must
        // be right at once, not after a step of settling.
        d.root->sendMessage("takeOver");
        ASSERT_TRUE(d.ragdoll->isLimp());
        EXPECT_FALSE(d.pose->enabled()) << "the animation is switched off";
        EXPECT_FALSE(d.capsule->enabled());
        const ws::Vec3 spin = glm::radians(c.turn) * ws::Vec3(0, 1, 0);
        const ws::Vec3 pivot = d.root->transform().position();
        for (size_t i = 0; i < d.parts.size(); ++i) {
            const ws::BodyId b = d.ragdoll->boneBody(i);
            ASSERT_EQ(w.bodyType(b), ws::BodyType::Dynamic);
            EXPECT_LT(glm::length(w.position(b) - centres[i]), 1e-3f) << d.parts[i]->name();
            // A quaternion and its negative are the same rotation, hence the absolute value. A dot
            // product of 0.99999 allows a difference of about half a degree.
            EXPECT_GT(std::abs(glm::dot(w.rotation(b), rotations[i])), 0.99999f);
            // A point of a turning model moves with spin × (point - axis).
            const ws::Vec3 expected = c.velocity + glm::cross(spin, centres[i] - pivot);
            EXPECT_LT(glm::length(w.linearVelocity(b) - expected), 0.1f) << d.parts[i]->name();
            EXPECT_LT(glm::length(w.angularVelocity(b) - spin), 0.05f) << d.parts[i]->name();
        }
        s.frames(1);
        for (size_t i = 0; i < d.parts.size(); ++i) {
            // A straight step of speed times frame time. Gravity is left out: in one 0.02 s frame
            // it adds only about 4 mm, which the 0.02 m tolerance covers.
            const ws::Vec3 moved = positions[i] + (c.velocity + glm::cross(spin, positions[i] - pivot)) * frame;
            EXPECT_LT(glm::length(d.parts[i]->transform().position() - moved), 0.02f)
                << d.parts[i]->name() << " carried on where it was going";
        }
    }
}

TEST(Ragdoll, KnockedDownItFallsAndComesToRestWithinItsJoints) {
    PhysicsScene s;
    s.box("Ground", {0, -0.5f, 0}, {60, 1, 60});
    RagdollDummy d(s, {0, 0, 0}, false);
    s.frames(10);
    const ws::Vec3 feet = d.root->transform().position();
    EXPECT_NEAR(feet.y, 0.f, 0.02f) << "the kinematic limbs do not lift or push their own capsule";
    EXPECT_NEAR(feet.x, 0.f, 0.01f);
    EXPECT_NEAR(feet.z, 0.f, 0.01f);

    // What the test holds the joints to: each part's distance from its parent and its
    // turn away from its rest pose relative to the parent.
    const size_t n = d.parts.size();
    std::vector<float> reach(n, 0.f);
    std::vector<ws::Quat> rest(n);
    for (size_t i = 0; i < n; ++i) {
        const int p = d.ragdoll->bones[i].parent;
        // The hips have no parent bone, so their entries keep their initial values; the loop below
        // skips them in the same way and does not read them.
        if (p < 0) continue;
        const ws::Transform& pt = d.parts[size_t(p)]->transform();
        reach[i] = glm::length(d.parts[i]->transform().position() - pt.position());
        // The part's rotation as seen from its parent, so that a turn of the whole figure cancels
        // out and only the bend of the joint is left.
        rest[i] = glm::inverse(pt.rotation()) * d.parts[i]->transform().rotation();
    }
    const ws::Vec3 chest = d.centreOf(RagdollDummy::Spine);
    // For a figure of 70 kg, 120 N·s amounts to about 1.7 m/s towards positive z.
    d.ragdoll->takeOver({0, 0, 120}, chest);  // a blow from behind, N·s
    ws::PhysicsWorld& w = physics(s);
    int restedAt = -1;
    float lowestHips = 10.f;
    // Ends as soon as every body sleeps. The 500 frames of 0.02 s are the 10 s it is given at
    // most.
    for (int step = 0; step < 500 && restedAt < 0; ++step) {
        s.frames(1);
        for (size_t i = 0; i < n; ++i) {
            const ws::Transform& t = d.parts[i]->transform();
            // Tested first, because comparisons with a position that is not finite would say
            // nothing about the joints.
            ASSERT_TRUE(finite(t.position())) << d.parts[i]->name() << " at step " << step;
            ASSERT_GT(t.position().y, -0.1f) << d.parts[i]->name() << " sank into the ground";
            const int p = d.ragdoll->bones[i].parent;
            if (p < 0) continue;
            const ws::Transform& pt = d.parts[size_t(p)]->transform();
            ASSERT_LT(glm::length(t.position() - pt.position()), reach[i] + 0.05f)
                << d.parts[i]->name() << " pulled away from its parent at step " << step;
            const ws::RagdollBone& bone = d.ragdoll->bones[i];
            // An upper bound for the whole bend, in degrees: for a hinge the larger of its two
            // directions, which is 110 for a knee with low 0 and high 110, and for other joints
            // the wider swing plus the twist.
            const float limit = bone.joint == ws::JointType::Hinge ? std::max(-bone.low, bone.high)
                                                                   : std::max({bone.swingY, bone.swingZ}) + bone.twist;
            // Takes the rest rotation out of the present one, both relative to the parent. A part
            // still in its rest pose gives the identity, an angle of 0.
            const ws::Quat bend = glm::inverse(rest[i]) * (glm::inverse(pt.rotation()) * t.rotation());
            ASSERT_LT(glm::degrees(glm::angle(bend)), limit + 15.f) << d.parts[i]->name() << " at step " << step;
            if (bone.joint == ws::JointType::Hinge) {
                // A knee turns about its X axis, and only the way it bends.
                const ws::Quat q = bend.w < 0.f ? -bend : bend;
                const float about = glm::degrees(2.f * std::atan2(q.x, q.w));
                ASSERT_GT(about, bone.low - 8.f) << d.parts[i]->name() << " at step " << step;
                ASSERT_LT(about, bone.high + 8.f) << d.parts[i]->name() << " at step " << step;
                ASSERT_LT(std::abs(q.y) + std::abs(q.z), 0.05f) << d.parts[i]->name() << " turned off its hinge axis";
            }
        }
        lowestHips = std::min(lowestHips, d.parts[RagdollDummy::Hips]->transform().position().y);
        bool asleep = true;
        // A single body that is still awake keeps the figure from counting as at rest.
        for (size_t i = 0; i < n; ++i) asleep = asleep && w.isSleeping(d.ragdoll->boneBody(i));
        if (asleep) restedAt = step;
    }
    EXPECT_GE(restedAt, 0) << "comes to rest within 10 s";
    EXPECT_LT(lowestHips, 0.4f) << "it fell down";
    EXPECT_GT(d.parts[RagdollDummy::Head]->transform().position().z, 0.5f) << "forwards, the way it was struck";
}

TEST(Ragdoll, GivenBackTheAnimationPosesItAgainAndTheLimbsFollow) {
    PhysicsScene s;
    s.box("Ground", {0, -0.5f, 0}, {60, 1, 60});
    RagdollDummy d(s, {0, 0, 0}, true);
    s.frames(5);
    d.ragdoll->takeOver();
    s.frames(60);
    // The hips start at 1.02 m, so this makes sure the figure has really left its rest pose;
    // otherwise the checks after giveBack would prove nothing.
    ASSERT_LT(d.parts[RagdollDummy::Hips]->transform().position().y, 0.6f) << "lying down";
    const int animatedFrames = d.pose->frames;
    s.frames(5);
    EXPECT_EQ(d.pose->frames, animatedFrames) << "no animation while limp";

    d.root->sendMessage("giveBack");
    EXPECT_FALSE(d.ragdoll->isLimp());
    EXPECT_TRUE(d.pose->enabled());
    EXPECT_TRUE(d.capsule->enabled());
    EXPECT_TRUE(d.body->enabled());
    // Gives the pose component time to write the parts again and the kinematic bodies time to
    // follow them.
    s.frames(3);
    ws::PhysicsWorld& w = physics(s);
    for (size_t i = 0; i < d.parts.size(); ++i) {
        EXPECT_LT(glm::length(d.parts[i]->transform().localPosition() - d.pose->positions[i]), 1e-4f)
            << d.parts[i]->name() << " posed by the animation again";
        const ws::BodyId b = d.ragdoll->boneBody(i);
        EXPECT_TRUE(w.isKinematic(b));
        EXPECT_LT(glm::length(w.position(b) - d.centreOf(i)), 1e-3f) << d.parts[i]->name() << " body follows it";
    }
    d.ragdoll->takeOver();
    EXPECT_TRUE(d.ragdoll->isLimp()) << "and it can go limp again";
}

TEST(Ragdoll, TemplateCopiesGetLimbsOfTheirOwn) {
    PhysicsScene s;
    s.box("Ground", {0, -0.5f, 0}, {60, 1, 60});
    RagdollDummy d(s, {0, 0, 0}, true);
    ws::GameObject& copy = s.scene->instantiate(*d.root, ws::Vec3(5, 0, 0), ws::Quat(1, 0, 0, 0));
    s.frames(2);
    auto* r = copy.getComponent<ws::Ragdoll>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->bones.size(), d.parts.size());
    EXPECT_NE(r->bones[0].part.get(), d.parts[0]) << "the copy's bones name the copy's parts";
    // Being different from the original's part is not enough: the part must also hang below the
    // copy's own root.
    EXPECT_TRUE(r->bones[0].part->transform().isChildOf(copy.transform()));
    // Only the copy goes limp. Bodies shared between the two figures would take the original down
    // with it.
    r->takeOver();
    EXPECT_TRUE(r->isLimp());
    EXPECT_FALSE(d.ragdoll->isLimp());
    EXPECT_NE(r->boneBody(0), d.ragdoll->boneBody(0));
    // A round trip: the body of bone 2, the head, must lead back to the copy's own head part.
    EXPECT_EQ(r->partOfBody(r->boneBody(2)), r->bones[2].part.get());
}
