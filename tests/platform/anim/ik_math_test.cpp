// The reach and look-at solves the animation controller's IK pass applies.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/anim/LookAt.h"
#include "platform/anim/TwoBoneIk.h"

namespace ws::anim {
namespace {

// A right arm hanging down with the elbow a little back, bones of 0.3 and 0.28 m.
const TwoBoneChain kArm{{0.f, 0.f, 0.f}, {0.f, -0.3f, -0.02f}, {0.f, -0.56f, 0.08f}};
const glm::vec3 kBack{0.f, 0.f, -1.f};

float distanceToLine(const glm::vec3& p, const glm::vec3& a, const glm::vec3& dir) {
    const glm::vec3 d = glm::normalize(dir);
    const glm::vec3 v = p - a;
    return glm::length(v - d * glm::dot(v, d));
}

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(TwoBoneIk, ReachableTargetsAreReachedWithBoneLengthsKept) {
    const float upperLen = glm::length(kArm.joint - kArm.root);
    const float lowerLen = glm::length(kArm.end - kArm.joint);
    for (const glm::vec3 target :
         {glm::vec3(0.f, -0.3f, 0.3f), glm::vec3(0.2f, 0.1f, 0.35f), glm::vec3(-0.3f, -0.2f, 0.1f),
          glm::vec3(0.f, 0.2f, -0.3f), glm::vec3(0.1f, -0.05f, 0.05f)}) {
        const TwoBoneTurns turns = solveTwoBoneIk(kArm, target, kBack);
        const TwoBoneChain out = applyTwoBoneTurns(kArm, turns);
        EXPECT_TRUE(turns.reached);
        EXPECT_LT(glm::length(out.end - target), 0.01f) << target.x << ", " << target.y << ", " << target.z;
        EXPECT_LT(glm::length(out.end - target), 1e-4f);
        EXPECT_NEAR(glm::length(out.joint - out.root), upperLen, 1e-5f);
        EXPECT_NEAR(glm::length(out.end - out.joint), lowerLen, 1e-5f);
    }
}

TEST(TwoBoneIk, OutOfReachStretchesStraightTowardTheTargetAndTooCloseFoldsAllTheWay) {
    const float upperLen = glm::length(kArm.joint - kArm.root);
    const float lowerLen = glm::length(kArm.end - kArm.joint);
    for (const glm::vec3 target : {glm::vec3(2.f, 1.f, 3.f), glm::vec3(0.f, -5.f, 0.f), glm::vec3(0.f, 0.f, 0.6f)}) {
        const TwoBoneTurns turns = solveTwoBoneIk(kArm, target, kBack);
        const TwoBoneChain out = applyTwoBoneTurns(kArm, turns);
        EXPECT_FALSE(turns.reached);
        ASSERT_TRUE(finite(out.joint) && finite(out.end));
        EXPECT_LT(distanceToLine(out.joint, kArm.root, target), 1e-4f);
        EXPECT_LT(distanceToLine(out.end, kArm.root, target), 1e-4f);
        EXPECT_GT(glm::dot(out.end - kArm.root, target - kArm.root), 0.f);  // toward it, not away
        EXPECT_NEAR(glm::length(out.end - kArm.root), upperLen + lowerLen, 1e-4f);
    }
    // Closer than the bones can fold: as close as they get, on the line toward the target.
    const glm::vec3 near(0.f, -0.005f, 0.005f);
    const TwoBoneChain folded = applyTwoBoneTurns(kArm, solveTwoBoneIk(kArm, near, kBack));
    ASSERT_TRUE(finite(folded.end));
    EXPECT_NEAR(glm::length(folded.end - kArm.root), std::abs(upperLen - lowerLen), 1e-4f);
}

TEST(TwoBoneIk, TheElbowKeepsItsSideAndFoldsAboutItsOwnHinge) {
    const glm::vec3 hinge = glm::normalize(glm::cross(kArm.end - kArm.root, kArm.joint - kArm.root));
    for (const glm::vec3 target :
         {glm::vec3(0.f, -0.2f, 0.35f), glm::vec3(0.25f, 0.f, 0.3f), glm::vec3(-0.2f, 0.2f, 0.2f)}) {
        const TwoBoneTurns turns = solveTwoBoneIk(kArm, target, kBack);
        const TwoBoneChain out = applyTwoBoneTurns(kArm, turns);
        // The bend plane is carried rigidly by the upper bone: its normal is the old one
        // turned with the upper arm, so the lower arm only swings about the elbow's hinge.
        const glm::vec3 hinge2 = glm::normalize(glm::cross(out.end - out.root, out.joint - out.root));
        EXPECT_NEAR(glm::dot(turns.upper * hinge, hinge2), 1.f, 1e-4f);
        const glm::vec3 lowerAxis = glm::axis(turns.lower);
        if (glm::angle(turns.lower) > 1e-3f) {
            EXPECT_NEAR(std::abs(glm::dot(lowerAxis, hinge2)), 1.f, 1e-3f);
        }
    }
    // A target in the arm's own plane keeps the elbow in that plane, on the side it had.
    const TwoBoneChain flat = applyTwoBoneTurns(kArm, solveTwoBoneIk(kArm, {0.f, -0.1f, 0.4f}, kBack));
    EXPECT_NEAR(flat.joint.x, 0.f, 1e-5f);
    const glm::vec3 aim = glm::normalize(glm::vec3(0.f, -0.1f, 0.4f));
    const glm::vec3 oldAim = glm::normalize(kArm.end - kArm.root);
    const glm::vec3 oldSide = (kArm.joint - kArm.root) - oldAim * glm::dot(kArm.joint - kArm.root, oldAim);
    const glm::vec3 newSide = (flat.joint - flat.root) - aim * glm::dot(flat.joint - flat.root, aim);
    EXPECT_GT(glm::dot(glm::cross(oldAim, oldSide), glm::cross(aim, newSide)), 0.f);
}

TEST(TwoBoneIk, StraightChainsZeroBonesAndZeroWeightStayFinite) {
    const TwoBoneChain straight{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.3f}, {0.f, 0.f, 0.6f}};
    // Fully stretched onto the target, and bent from straight (toward the hint) to reach a nearer one.
    for (const glm::vec3 target : {glm::vec3(0.f, 0.f, 0.6f), glm::vec3(0.f, 0.f, 0.45f), glm::vec3(0.3f, 0.f, 0.3f)}) {
        const TwoBoneTurns turns = solveTwoBoneIk(straight, target, {0.f, -1.f, 0.f});
        const TwoBoneChain out = applyTwoBoneTurns(straight, turns);
        ASSERT_TRUE(finite(out.joint) && finite(out.end));
        EXPECT_LT(glm::length(out.end - target), 1e-4f);
    }
    const TwoBoneChain bent =
        applyTwoBoneTurns(straight, solveTwoBoneIk(straight, {0.f, 0.f, 0.45f}, {0.f, -1.f, 0.f}));
    EXPECT_LT(bent.joint.y, -0.1f);  // the elbow went the hinted way

    const TwoBoneChain noUpper{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 0.3f}};
    const TwoBoneChain noLower{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.3f}, {0.f, 0.f, 0.3f}};
    for (const TwoBoneChain& c : {noUpper, noLower}) {
        const TwoBoneTurns turns = solveTwoBoneIk(c, {1.f, 1.f, 1.f}, kBack);
        EXPECT_EQ(turns.upper, glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_EQ(turns.lower, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    const float nan = std::nanf("");
    for (const glm::vec3 bad : {glm::vec3(nan, 0.f, 0.f), glm::vec3(0.f, INFINITY, 0.f)}) {
        EXPECT_EQ(solveTwoBoneIk(kArm, bad, kBack).upper, glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_EQ(lookAtTurn({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, bad, 70.f, 1.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    const TwoBoneTurns none = solveTwoBoneIk(kArm, {0.3f, 0.f, 0.3f}, kBack, 0.f);
    EXPECT_EQ(none.upper, glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(none.lower, glm::quat(1.f, 0.f, 0.f, 0.f));
    // Half weight lands the hand between where it was and the target.
    const glm::vec3 target(0.3f, 0.f, 0.3f);
    const TwoBoneChain half = applyTwoBoneTurns(kArm, solveTwoBoneIk(kArm, target, kBack, 0.5f));
    EXPECT_LT(glm::length(half.end - target), glm::length(kArm.end - target));
    EXPECT_GT(glm::length(half.end - target), 0.01f);
}

TEST(LookAt, FacesThePointInsideTheConeAndStopsAtItsEdge) {
    const glm::vec3 eye(0.f, 1.6f, 0.f);
    const glm::vec3 ahead(0.f, 0.f, 1.f);
    struct Row {
        glm::vec3 target;
        float expectedDegrees;  // between the new facing and the old
        bool faces;             // the new facing points right at the target
    };
    const std::vector<Row> rows = {
        {eye + glm::vec3(std::sin(0.5f), 0.f, std::cos(0.5f)) * 4.f, glm::degrees(0.5f), true},  // 28.6° right
        {eye + glm::vec3(-1.f, 1.f, 1.f), 54.7356f, true},                                       // up and left
        {eye + glm::vec3(3.f, 0.f, -1.f), 70.f, false},                                          // behind the shoulder
        {eye + glm::vec3(0.f, 0.f, -5.f), 70.f, false},                                          // straight behind
    };
    for (const Row& r : rows) {
        const glm::quat q = lookAtTurn(eye, ahead, r.target, 70.f, 1.f);
        const glm::vec3 f = q * ahead;
        EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(f, ahead), -1.f, 1.f))), r.expectedDegrees, 1e-2f);
        const glm::vec3 to = glm::normalize(r.target - eye);
        if (r.faces) {
            EXPECT_NEAR(glm::dot(f, to), 1.f, 1e-5f);
        }
        // Always turned toward the target, in the plane of facing and target.
        EXPECT_GT(glm::dot(f, to), glm::dot(ahead, to) - 1e-6f);
    }
    // Straight behind, the head turns about the up axis: it stays level.
    EXPECT_NEAR((lookAtTurn(eye, ahead, eye + glm::vec3(0.f, 0.f, -5.f), 70.f, 1.f) * ahead).y, 0.f, 1e-5f);
}

TEST(LookAt, WeightBlendsTheTurnAndDegenerateTargetsLeaveThePose) {
    const glm::vec3 eye(0.f, 1.6f, 0.f);
    const glm::vec3 ahead(0.f, 0.f, 1.f);
    const glm::vec3 right = eye + glm::vec3(1.f, 0.f, 0.f);  // 90°, beyond a 70° cone
    const glm::quat none(1.f, 0.f, 0.f, 0.f);
    EXPECT_EQ(lookAtTurn(eye, ahead, right, 70.f, 0.f), none);
    EXPECT_EQ(lookAtTurn(eye, ahead, eye, 70.f, 1.f), none);
    EXPECT_EQ(lookAtTurn(eye, glm::vec3(0.f), right, 70.f, 1.f), none);
    EXPECT_NEAR(glm::degrees(glm::angle(lookAtTurn(eye, ahead, right, 70.f, 0.5f))), 35.f, 1e-2f);
    EXPECT_NEAR(glm::degrees(glm::angle(lookAtTurn(eye, ahead, right, 120.f, 1.f))), 90.f, 1e-2f);
}

}  // namespace
}  // namespace ws::anim
