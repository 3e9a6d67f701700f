// A shy deer and the player: the startle, the flight to fleeRadius, the hops after it,
// the end of a flight and exhaustion.
#include <gtest/gtest.h>

#include "MeadowFixture.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/CharacterController.h"

namespace {
struct Flight : MeadowFixture {
    AIGorilla* deer = nullptr;
    ws::GameObject* player = nullptr;
    void SetUp() override {
        open([](ws::Scene& s) {
            meadow::addGround(s);
            meadow::addDeer(s, "Doe", {0, 0, 10}, false);
            meadow::addPlayer(s, {0, 0, -20}, 0.f);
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
            ws::Vec3 to = deer->transform().position() - player->transform().position();
            to.y = 0.f;
            face(*player, deer->transform().position());
            if (glm::length(to) > 1.f)
                player->getComponent<ws::CharacterController>()->move(glm::normalize(to) * speed * 0.02f +
                                                                      ws::Vec3(0, -0.05f, 0));
            return done();
        });
    }
};
}  // namespace

TEST_F(Flight, WalkingIntoItsSensesStartlesItThenItFleesToFleeRadiusAndHops) {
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

TEST_F(Flight, TheFlightEndsExtraFleeSecondsAfterThePlayerLeftItsSenses) {
    ASSERT_TRUE(walkIn(3.f, 20.f, [&] { return deer->isFrozen; }));
    // The player stands; the deer gets away and the player drops out of its senses.
    float sinceExit = -1.f;
    bool fled = false;
    ASSERT_TRUE(runUntil(20.f, [&] {
        if (sinceExit >= 0.f)
            sinceExit += 0.02f;
        else if (deer->threatIsOutOfTigger)
            sinceExit = 0.f;
        fled = fled || deer->isFleeing;
        return fled && !deer->isFleeing;
    }));
    EXPECT_NEAR(sinceExit, deer->extraFleeSeconds, 0.1f);
    EXPECT_FALSE(deer->calculateFlee);
    EXPECT_FALSE(deer->distantFlee);
    EXPECT_FALSE(deer->currentlyBeingPursued);
    EXPECT_FALSE(deer->isExhausted);
    EXPECT_GT(deer->chaseTimer, 1.f) << "the flight time counts towards tiring";
}

TEST_F(Flight, SixtySecondsOfFlightExhaustItAndThenItIgnoresThePlayer) {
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
