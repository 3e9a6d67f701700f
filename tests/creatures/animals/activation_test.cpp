// Animals switch themselves off out of view and on again when seen; they graze and
// wander around where they were placed.
#include <gtest/gtest.h>

#include "MeadowFixture.h"
#include "platform/anim/scene/Animation.h"
#include "platform/nav/scene/NavMeshAgent.h"

namespace {
// One deer about 35 units ahead of the player and a little to the side, in view from the start.
// The base class seeds the random source in its constructor, before this opens the scene, so the
// deer's first draws already follow the seed.
struct Lone : SeededMeadow {
    AIGorilla* deer = nullptr;
    ws::GameObject* player = nullptr;
    void SetUp() override {
        open([](ws::Scene& s) {
            meadow::addGround(s);
            meadow::addDeer(s, "Doe", {5, 0, 10}, false);
            meadow::addPlayer(s, {0, 0, -25}, 0.f);
        });
        deer = animal("Doe");
        player = &object("Player");
    }
    // Half a turn puts the deer behind the player; the player itself stays where it is.
    void lookAway() { player->transform().setEulerAngles({0, 180, 0}); }
    void lookBack() { player->transform().setEulerAngles({0, 0, 0}); }
};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Lone, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Lone, GrazesAndWandersAroundWhereItWasPlaced) {
    frames(1);
    ASSERT_TRUE(deer->systemOn);
    EXPECT_GE(deer->grazeLength, 2);
    EXPECT_LE(deer->grazeLength, 5);
    const int length = deer->grazeLength;
    const ws::Vec3 home = deer->startPosition;
    float grazing = 0.f, longest = 0.f, run = 0.f, farthest = 0.f;
    int wanders = 0;
    ws::Vec3 last = deer->destination;
    bool grazeClipSeen = false;
    // 3000 frames of 0.02 s.
    for (int f = 0; f < 3000; ++f) {  // a minute
        frames(1);
        if (deer->isGrazing) {
            grazing += 0.02f;
            run += 0.02f;
            longest = std::max(longest, run);
            grazeClipSeen = grazeClipSeen || deer->anim->dominantClip() == "graze";
        } else {
            run = 0.f;
        }
        // A new destination is how a wander is noticed. Each lies in a square around home: with a
        // range of 20, at most 10 away along x and along z.
        if (deer->destination != last) {
            ++wanders;
            last = deer->destination;
            EXPECT_LE(std::abs(last.x - home.x), deer->wanderRange / 2.f + 1e-3f);
            EXPECT_LE(std::abs(last.z - home.z), deer->wanderRange / 2.f + 1e-3f);
        }
        farthest = std::max(farthest, flatDistance(deer->transform().position(), home));
    }
    EXPECT_GE(wanders, 4) << "graze, wander, graze...";
    EXPECT_GT(grazing, 10.f);
    // The slack of 0.05 s allows for two frames of counting.
    EXPECT_LE(longest, float(length) + 0.05f) << "every graze lasts its fixed length";
    EXPECT_EQ(deer->grazeLength, length);
    EXPECT_TRUE(grazeClipSeen) << "head down in the grass";
    EXPECT_GT(farthest, 2.f);
    // A corner of that square is about 0.71 of the range from home, so 0.75 leaves a small margin:
    // for a range of 20, 14.1 against 15.
    EXPECT_LT(farthest, deer->wanderRange * 0.75f) << "it stays round its home";
}

TEST_P(Lone, OutOfViewFor15SecondsItSwitchesOffAndSeenAgainItIsBackWithinASecond) {
    frames(1);
    ASSERT_TRUE(deer->systemOn);
    lookAway();
    float off = 0.f;
    ASSERT_TRUE(runUntil(20.f, [&] {
        off += 0.02f;
        return !deer->systemOn;
    }));
    // Counted from the turn away, the switch may come up to about a second either side of 15 s.
    EXPECT_NEAR(off, 15.f, 1.05f);
    EXPECT_FALSE(deer->navMeshAgent->enabled());
    EXPECT_FALSE(deer->anim->isPlaying());
    const ws::Vec3 parked = deer->transform().position();
    seconds(10.f);
    EXPECT_EQ(deer->transform().position(), parked) << "an inactive animal does not move";

    lookBack();
    float back = 0.f;
    ASSERT_TRUE(runUntil(2.f, [&] {
        back += 0.02f;
        return deer->systemOn;
    }));
    EXPECT_LE(back, 1.05f);
    EXPECT_TRUE(deer->navMeshAgent->enabled());
}

TEST_P(Lone, AGlanceEveryFewSecondsKeepsItAwake) {
    frames(1);
    // The four absences add up to 40 s, far over the 15 that switch it off, so it is still awake
    // only if each glance starts the count afresh. The 1.1 s look is a little longer than the
    // second it may take to be noticed.
    for (int i = 0; i < 4; ++i) {
        lookAway();
        seconds(10.f);
        lookBack();
        seconds(1.1f);
    }
    EXPECT_TRUE(deer->systemOn);
}

namespace {
// Kept apart from Lone because its test opens a scene of its own, with the animal out of view from
// the first frame.
struct Unseen : SeededMeadow {};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Unseen, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Unseen, AnAnimalPlacedOutOfViewStaysInactiveUntilSeen) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        // The player stands at z -25 facing +z, so this deer is 15 units behind its back: near,
        // but unseen.
        meadow::addDeer(s, "Behind", {0, 0, -40}, false);
        meadow::addPlayer(s, {0, 0, -25}, 0.f);
    });
    AIGorilla* deer = animal("Behind");
    const ws::Vec3 start = deer->transform().position();
    seconds(20.f);
    EXPECT_FALSE(deer->systemOn);
    EXPECT_LT(flatDistance(deer->transform().position(), start), 0.01f);
    object("Player").transform().setEulerAngles({0, 180, 0});
    // The player turned round without moving, so being seen, not being approached, is what wakes
    // the animal.
    ASSERT_TRUE(runUntil(1.1f, [&] { return deer->systemOn; }));
}
