// The aggressive animal and the player, and predators hunting prey.
#include <gtest/gtest.h>

#include "MeadowFixture.h"
#include "creatures/DamageCharacter.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/Log.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/CharacterController.h"

namespace {
// The pointers stay null until openWithBear has run, so each test calls it first. There is no
// SetUp because the predator size differs from test to test.
struct Hunt : SeededMeadow {
    AIGorilla* bear = nullptr;
    ws::GameObject* player = nullptr;
    ws::Ref<DamageCharacter> health;
    // Bear and player start 35 m apart (z 10 and z -25), so a test that wants them to meet goes on
    // to call walkUp.
    void openWithBear(int predatorSize) {
        open([&](ws::Scene& s) {
            meadow::addGround(s);
            meadow::addPredator(s, AnimalKind::Bear, "Bear", {0, 0, 10}, predatorSize, true);
            meadow::addPlayer(s, {0, 0, -25}, 0.f);
        });
        bear = animal("Bear");
        player = &object("Player");
        health = player->getComponent<DamageCharacter>();
        frames(1);
    }
    /// The player walks up to the bear (wherever it has wandered) until it is inside its
    /// senses, then stands.
    void walkUp() {
        auto* cc = player->getComponent<ws::CharacterController>();
        // The distance is read afresh each frame because the bear may wander. At 0.02 s a frame,
        // 1000 frames are 20 s of walking, at most 60 m; when they run out the loop simply ends,
        // so the caller's own checks have to show that the two met.
        for (int f = 0; f < 1000 && flatDistance(player->transform().position(), bear->transform().position()) > 5.f;
             ++f) {
            ws::Vec3 to = bear->transform().position() - player->transform().position();
            to.y = 0.f;
            face(*player, bear->transform().position());
            // One frame's walk is 0.06 m, with a small downward push alongside. The loop runs only
            // while the two are more than 5 m apart, so the vector being normalized is never zero.
            cc->move(glm::normalize(to) * 3.f * 0.02f + ws::Vec3(0, -0.05f, 0));
            frames(1);
        }
    }
    /// The player turns its back on the bear.
    void turnAway() {
        const ws::Vec3 p = player->transform().position();
        // The point faced is the bear's position mirrored through the player: with the bear at z
        // 10 and the player at z 5, the player looks towards z 0.
        face(*player, p + (p - bear->transform().position()));
    }
};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Hunt, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Hunt, TheAggressiveAnimalHuntsAndStrikesThePlayerWhoDiesOnTheTwentiethStrike) {
    openWithBear(3);
    walkUp();
    ASSERT_TRUE(runUntil(2.f, [&] { return bear->huntMode; })) << "the player in its senses starts a hunt";
    EXPECT_EQ(bear->currentAnimal.get(), player);
    EXPECT_FLOAT_EQ(bear->navMeshAgent->speed(), bear->runSpeed);

    // Strikes are counted as the health falls; the one that takes it to 0 kills.
    int strikes = 0;
    // A strike is counted for each frame in which health is lower than the last value seen. The
    // gap is overwritten each time, so it ends up as the distance at the final strike.
    float last = health->currentHealth;
    bool died = false;
    float gap = 0.f;
    runUntil(80.f, [&] {
        face(*player, bear->transform().position());
        if (health->currentHealth < last) {
            ++strikes;
            last = health->currentHealth;
            gap = flatDistance(bear->transform().position(), player->transform().position());
        }
        // Read after the counting above, so that the killing strike is counted before the run
        // stops.
        died = health->PlayerDied;
        return died;
    });
    ASSERT_TRUE(died) << "strikes so far: " << strikes;
    EXPECT_EQ(strikes, 20) << "100 health at 5 a strike";
    EXPECT_FLOAT_EQ(health->currentHealth, 0.f);
    EXPECT_TRUE(ws::Log::contains("PlayerDied"));
    EXPECT_LT(gap, 5.f) << "it strikes from beside the player";
    EXPECT_TRUE(ws::Log::contains("Attack Player") || ws::Log::contains("attack running"));
}

TEST_P(Hunt, StandingStrikesComeOncePerAttackTimePlusTheClipLength) {
    openWithBear(3);
    walkUp();
    // Waiting until health is down to 90 means the bear has already landed its opening strikes,
    // and the measurement starts on the frame of a strike.
    ASSERT_TRUE(runUntil(10.f, [&] { return health->currentHealth <= 90.f; }));
    const float from = health->currentHealth;
    const float cycle = bear->attackTime + bear->anim->length(bear->attackAnimation1);
    seconds(cycle * 5.f + 0.01f);
    // Lost health divided by the damage of one strike gives the number of strikes: 25 lost at 5
    // each is 5. One more or less is accepted, since the window may open or close on either side
    // of a strike.
    EXPECT_NEAR((from - health->currentHealth) / bear->attackDamage, 5.f, 1.f);
}

TEST_P(Hunt, OnlyAPredatorSizeOfThreeHuntsThePlayer) {
    openWithBear(2);
    walkUp();
    seconds(6.f);
    EXPECT_FALSE(bear->huntMode);
    EXPECT_FLOAT_EQ(health->currentHealth, health->TotalHealth);
}

TEST_P(Hunt, AHuntThatCannotReachItsTargetTimesOutAndTheAnimalGoesHomeToCoolDown) {
    openWithBear(3);
    walkUp();
    ASSERT_TRUE(runUntil(2.f, [&] { return bear->huntMode; }));
    // The player keeps 12 m ahead of it, out of reach however it runs.
    auto* cc = player->getComponent<ws::CharacterController>();
    // Counts only from the moment the hunt was seen to start, while the bear's own timer may
    // already have been running. That is why the check below is an upper bound.
    float chased = 0.f;
    ASSERT_TRUE(runUntil(20.f, [&] {
        chased += 0.02f;
        const ws::Vec3 b = bear->transform().position();
        ws::Vec3 away = player->transform().position() - b;
        away.y = 0.f;
        // The player is put back on the line from the bear through itself, at the bear's height:
        // bear at z 10 and player at z 5 puts it at z -2. The small move after it makes the
        // controller take up the new place.
        player->transform().setPosition(b + glm::normalize(away) * 12.f);
        cc->move(ws::Vec3(0, -0.01f, 0));
        face(*player, b);
        return bear->isCoolingDown;
    }));
    EXPECT_LE(chased, bear->huntSeconds + 0.05f) << "five seconds out of reach (the walk-up counted too) end the hunt";
    EXPECT_FALSE(bear->huntMode);
    // The timer is left standing at its limit when the hunt times out.
    EXPECT_FLOAT_EQ(bear->huntTimer, bear->huntSeconds);
    EXPECT_LT(flatDistance(bear->navMeshAgent->destination(), bear->startPosition), 1.f) << "back to where it lives";
}

TEST_P(Hunt, ABearMaulingThePlayerFromBehindKeepsAtItUnseenAndSwitchesOffOnlyOnceItGivesUp) {
    openWithBear(3);
    health->currentHealth = 10000.f;  // a player who outlasts the mauling: this is about the bear
    walkUp();
    ASSERT_TRUE(runUntil(10.f, [&] { return health->currentHealth < 10000.f; })) << "the first strike";

    // The player turns its back: the bear is out of view, and goes on striking.
    turnAway();
    bool everSeen = false;
    // This run is meant to use up its whole 25 s and return false. The player turns again each
    // frame because the bear moves while it attacks.
    const bool switchedOff = runUntil(25.f, [&] {
        turnAway();
        everSeen = everSeen || bear->objectsRender->isVisible();

        return !bear->systemOn;
    });
    EXPECT_FALSE(everSeen) << "the bear was behind the player all along";
    EXPECT_FALSE(switchedOff) << "an animal at the player stays on out of view";
    const float before = health->currentHealth;
    seconds(5.f);
    EXPECT_LT(health->currentHealth, before) << "still striking after half a minute unseen";

    // The player gets away, still not looking: the hunt times out, the bear goes home, and
    // 15 s unseen after that it switches off as any animal does.
    const ws::Vec3 far = bear->startPosition + ws::Vec3(0, 0, -45);
    player->transform().setPosition(ws::Vec3(far.x, player->transform().position().y, far.z));
    player->getComponent<ws::CharacterController>()->move(ws::Vec3(0, -0.05f, 0));
    // Negative means the hunt is still on. The clock is advanced before it is started, so the
    // frame in which the hunt ends counts as 0 and the next as 0.02.
    float sinceGivingUp = -1.f;
    ASSERT_TRUE(runUntil(40.f, [&] {
        turnAway();
        if (sinceGivingUp >= 0.f) sinceGivingUp += 0.02f;
        if (sinceGivingUp < 0.f && !bear->huntMode) sinceGivingUp = 0.f;
        return !bear->systemOn;
    })) << "it switches off at last";
    EXPECT_GT(sinceGivingUp, 14.f);
    EXPECT_LT(sinceGivingUp, 16.1f);
    EXPECT_FALSE(bear->huntMode);
}

namespace {
struct Prey : SeededMeadow {};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Prey, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Prey, AWolfHuntsAnExhaustedDeerOfItsSizeAndKillsItIntoItsCorpse) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        meadow::addDeer(s, "Doe", {6, 0, 10}, false);
        meadow::addPredator(s, AnimalKind::Wolf, "Wolf", {0, 0, 10}, 2, true);
        meadow::addPlayer(s, {0, 0, -25}, 0.f);
    });
    AIGorilla* wolf = animal("Wolf");
    AIGorilla* doe = animal("Doe");
    doe->isExhausted = true;  // too tired to notice the wolf
    // This and the graze length far outlast the 30 s allowed below, so the doe neither recovers
    // nor lifts its head during the test.
    doe->coolDownSeconds = 1000;
    doe->grazeLength = 1000;  // and it keeps its head down
    frames(2);
    EXPECT_TRUE(wolf->huntMode);
    EXPECT_EQ(wolf->currentAnimal.get(), &doe->gameObject());
    EXPECT_FALSE(doe->isFrozen);
    EXPECT_TRUE(doe->currentHealth > 0);
    ws::Vec3 fell{0.f};
    ASSERT_TRUE(runUntil(30.f, [&] {
        // The doe is looked up by name each frame because its object goes away when it dies, and
        // the earlier pointer must not be used after that. The last position recorded is where it
        // fell.
        if (AIGorilla* d = animal("Doe")) fell = d->transform().position();
        return animal("Doe") == nullptr;
    })) << "three strikes of 5 take its 15 health";
    ws::GameObject* body = scene().find("Deer Corpse");
    ASSERT_NE(body, nullptr) << "its corpse lies where it fell";
    EXPECT_LT(flatDistance(body->transform().position(), fell), 0.5f);
    frames(5);
    EXPECT_FALSE(wolf->huntMode) << "its prey gone, the wolf ends the hunt";
}
