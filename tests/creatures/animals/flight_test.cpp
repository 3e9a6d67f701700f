// A shy deer and the player: the startle, the flight to fleeRadius, the hops after it
// (and a way out of a corner), the end of a flight, the first second of the first
// flight, and exhaustion.
#include <gtest/gtest.h>

#include <algorithm>

#include "MeadowFixture.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/CharacterController.h"

namespace {
struct Flight : SeededMeadow {
    AIGorilla* deer = nullptr;
    ws::GameObject* player = nullptr;
    void SetUp() override { place({0, 0, 10}, 0.f, {0, 0, -20}); }
    /// A lone deer at `deerAt` facing `deerYaw`, and the player at `playerAt` facing it.
    void place(const ws::Vec3& deerAt, float deerYaw, const ws::Vec3& playerAt) {
        open([&](ws::Scene& s) {
            meadow::addGround(s);
            meadow::addDeer(s, "Doe", deerAt, false).transform().setEulerAngles({0, deerYaw, 0});
            face(meadow::addPlayer(s, playerAt, 0.f), deerAt);
        });
        deer = animal("Doe");
        player = &object("Player");
        frames(1);
    }
    /// Puts the player at `at` (its controller takes the new place on its next move).
    void teleport(const ws::Vec3& at) {
        player->transform().setPosition(at);
        player->getComponent<ws::CharacterController>()->move(ws::Vec3(0, -0.01f, 0));
    }
    /// The player walks towards the deer at `speed` m/s for up to `seconds`, until `done`.
    bool walkIn(float speed, float seconds, const std::function<bool()>& done) {
        return runUntil(seconds, [&] {
            step(speed, 1.f);
            return done();
        });
    }
    /// One frame's walk of the player at `speed` m/s towards the deer, up to `keep` metres off.
    void step(float speed, float keep) {
        ws::Vec3 to = deer->transform().position() - player->transform().position();
        to.y = 0.f;
        face(*player, deer->transform().position());
        if (glm::length(to) > keep)
            player->getComponent<ws::CharacterController>()->move(glm::normalize(to) * speed * 0.02f +
                                                                  ws::Vec3(0, -0.05f, 0));
    }
};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Flight, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Flight, WalkingIntoItsSensesStartlesItThenItFleesToFleeRadiusAndHops) {
    ASSERT_TRUE(deer->systemOn) << "in view from the first frame";
    ASSERT_TRUE(walkIn(3.f, 20.f, [&] { return deer->isFrozen; })) << "the player got into its trigger volume";
    const ws::Vec3 threat = player->transform().position();
    EXPECT_FALSE(deer->isFleeing) << "startled first";
    EXPECT_TRUE(deer->calculateFlee);
    EXPECT_GE(deer->freezeSecondsTotal, 0.25f);
    EXPECT_LE(deer->freezeSecondsTotal, 1.f);
    EXPECT_EQ(deer->fleeTarget.get(), player);

    // The player stops; the startle lasts its drawn time, then the flight is on.
    float frozenFor = 0.f;
    ASSERT_TRUE(runUntil(2.f, [&] {
        frozenFor += 0.02f;
        return deer->isFleeing;
    }));
    EXPECT_NEAR(frozenFor, deer->freezeSecondsTotal, 0.05f);
    EXPECT_TRUE(deer->currentlyBeingPursued);

    // First leg: to the point fleeRadius from where the player stands, on the deer's side.
    ASSERT_TRUE(runUntil(10.f, [&] { return deer->distantFlee; }));
    const float away = flatDistance(deer->transform().position(), threat);
    EXPECT_NEAR(away, float(deer->fleeRadius), deer->stoppingDistance + 0.5f);
    EXPECT_FLOAT_EQ(deer->navMeshAgent->speed(), deer->runSpeed);

    // Then hops: 50 m on ahead of it, again whenever it gets there.
    frames(2);
    const ws::Vec3 hop = deer->destination;
    EXPECT_NEAR(flatDistance(hop, deer->transform().position()), 50.f, 2.f);
    EXPECT_GT(flatDistance(hop, threat), flatDistance(deer->transform().position(), threat))
        << "ahead is away from the player";
    seconds(3.f);
    EXPECT_GT(flatDistance(deer->transform().position(), threat), away + 10.f) << "it runs on";
    EXPECT_TRUE(deer->isFleeing);
}

namespace {
/// The deer stands near the meadow's north-east corner facing into it, and the player
/// comes at it from the open meadow: its flight leads into the corner, where a hop
/// straight on ends on the spot it stands on.
struct Cornered : Flight {
    void SetUp() override { place({50, 0, 50}, 45.f, {38, 0, 38}); }
};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Cornered, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Cornered, ADeerFleeingIntoACornerTakesAnotherWayOutAndGetsAway) {
    // The player walks at it and presses on to 4 m: cornered, the deer stays in its senses.
    ASSERT_TRUE(runUntil(10.f, [&] {
        step(3.f, 4.f);
        return deer->isFrozen;
    }));
    const ws::Vec3 from = deer->transform().position();
    float standing = 0.f, longestStand = 0.f;
    const bool gotAway = runUntil(30.f, [&] {
        step(3.f, 4.f);
        const ws::Vec3 v = deer->navMeshAgent->velocity();
        standing = deer->isFleeing && glm::dot(v, v) < 0.05f ? standing + 0.02f : 0.f;
        longestStand = std::max(longestStand, standing);
        return !deer->isFleeing && !deer->isFrozen;
    });
    ASSERT_TRUE(gotAway) << "its flight ended; it stands at " << deer->transform().position().x << ", "
                         << deer->transform().position().z;
    EXPECT_FALSE(deer->isExhausted) << "it did not run itself out on the spot";
    EXPECT_LT(longestStand, 1.f) << "in flight it never stands";
    EXPECT_GT(flatDistance(deer->transform().position(), from), 20.f) << "out of the corner";
    EXPECT_GT(flatDistance(deer->transform().position(), player->transform().position()), 10.f)
        << "and away from the player";
}

// In the first second of its first flight the main update steers the flight once more. It
// steers to the same point the flight step after it steers to each frame, so nothing of
// the deer's run shows it: what can be checked is when it counts, and that it counts once.
TEST_P(Flight, OnlyTheFirstSecondOfItsFirstFlightIsSteeredOnceMoreByItsMainUpdate) {
    ASSERT_TRUE(walkIn(3.f, 20.f, [&] { return deer->isFleeing; }));
    float fled = 0.f;
    ASSERT_TRUE(runUntil(3.f, [&] {
        fled += 0.02f;
        return deer->rotateFlee;
    }));
    EXPECT_NEAR(fled, 1.f, 0.05f) << "its first second of flight is counted, no more";
    EXPECT_TRUE(deer->isFleeing);
    const float counted = deer->rotateTimer;
    EXPECT_NEAR(counted, 1.f, 0.05f);
    seconds(1.f);
    EXPECT_FLOAT_EQ(deer->rotateTimer, counted) << "the rest of the flight is not";

    // Calm again, then a second flight: it is not counted at all.
    ASSERT_TRUE(runUntil(30.f, [&] { return !deer->isFleeing; }));
    ASSERT_TRUE(walkIn(3.f, 60.f, [&] { return deer->isFleeing; })) << "the player startles it again";
    seconds(1.5f);
    EXPECT_FLOAT_EQ(deer->rotateTimer, counted);
    EXPECT_TRUE(deer->rotateFlee);
}

TEST_P(Flight, TheFlightEndsExtraFleeSecondsAfterThePlayerLeftItsSenses) {
    ASSERT_TRUE(walkIn(3.f, 20.f, [&] { return deer->isFrozen; }));
    // The player stands; the deer gets away and the player drops out of its senses. As
    // the startled deer turns, its senses may sweep over the player again: that startles
    // it anew, and the flight ends extraFleeSeconds after the player last left them.
    float sinceExit = -1.f;
    bool fled = false;
    ASSERT_TRUE(runUntil(20.f, [&] {
        fled = fled || deer->isFleeing;
        if (fled && !deer->isFleeing) {
            sinceExit += 0.02f;
            return true;
        }
        if (!deer->threatIsOutOfTigger)
            sinceExit = -1.f;
        else if (sinceExit >= 0.f)
            sinceExit += 0.02f;
        else
            sinceExit = 0.f;
        return false;
    }));
    EXPECT_NEAR(sinceExit, deer->extraFleeSeconds, 0.1f);
    EXPECT_FALSE(deer->calculateFlee);
    EXPECT_FALSE(deer->distantFlee);
    EXPECT_FALSE(deer->currentlyBeingPursued);
    EXPECT_FALSE(deer->isExhausted);
    EXPECT_GT(deer->chaseTimer, 1.f) << "the flight time counts towards tiring";
}

TEST_P(Flight, SixtySecondsOfFlightExhaustItAndThenItIgnoresThePlayer) {
    // The player keeps up (a stand-in for a chase on foot): always 6 m behind it.
    float fled = 0.f;
    const bool tired = runUntil(90.f, [&] {
        teleport(deer->transform().position() - deer->transform().forward() * 4.f);
        face(*player, deer->transform().position());
        if (deer->isFleeing) fled += 0.02f;
        return deer->isExhausted;
    });
    ASSERT_TRUE(tired);
    EXPECT_NEAR(fled, float(deer->chaseSeconds), 0.1f);
    EXPECT_FALSE(deer->isFleeing);
    EXPECT_FALSE(deer->calculateFlee);
    EXPECT_FLOAT_EQ(deer->chaseTimer, 0.f);

    // Exhausted: it walks, and the player close by no longer startles it.
    seconds(1.f);
    EXPECT_FLOAT_EQ(deer->navMeshAgent->speed(), deer->walkSpeed);
    teleport(deer->transform().position() + ws::Vec3(9, 0, 0));
    frames(1);
    teleport(deer->transform().position() + ws::Vec3(3, 0, 0));
    face(*player, deer->transform().position());
    seconds(2.f);
    EXPECT_FALSE(deer->isFrozen);
    EXPECT_FALSE(deer->isFleeing);
    // After coolDownSeconds it is fresh again.
    ASSERT_TRUE(runUntil(deer->coolDownSeconds, [&] {
        face(*player, deer->transform().position());
        return !deer->isExhausted;
    }));
}
