// Herds: forming over two meetings, the member's place beside its leader and its calm
// after grazing, following the leader in flight, a new leader when the leader dies.
#include <gtest/gtest.h>

#include "MeadowFixture.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/CharacterController.h"

namespace {
/// Lets the meadow's deer graze until their leader lists all four others.
bool formHerdIn(MeadowFixture& m, AIGorilla*& lead, float& took) {
    took = 0.f;
    return m.runUntil(240.f, [&] {
        took += 0.02f;
        lead = m.animal("Deer 1 (Alpha)");
        return lead && lead->herdList.count() == 4;
    });
}
void warp(AIGorilla& a, const ws::Vec3& to) {
    a.navMeshAgent->warp(to);
}

struct Herd : SeededMeadow {};

/// A leader and a stray far apart in the meadow, in view of the player.
struct Pair : SeededMeadow {
    AIGorilla* lead = nullptr;
    AIGorilla* stray = nullptr;
    void SetUp() override {
        open([](ws::Scene& s) {
            meadow::addGround(s);
            meadow::addDeer(s, "Lead", {-20, 0, 10}, true);
            meadow::addDeer(s, "Stray", {20, 0, 10}, false);
            meadow::addPlayer(s, {0, 0, -30}, 0.f);
        });
        lead = animal("Lead");
        stray = animal("Stray");
    }
    /// The two meet, part and meet again: the stray joins and is listed.
    void formHerd() {
        warp(*stray, lead->transform().position() + ws::Vec3(3, 0, 0));
        frames(3);
        warp(*stray, lead->transform().position() + ws::Vec3(25, 0, 0));
        frames(3);
        warp(*stray, lead->transform().position() + ws::Vec3(3, 0, 0));
        frames(3);
    }
};
}  // namespace
INSTANTIATE_TEST_SUITE_P(Seeds, Herd, ::testing::ValuesIn(kSeeds), seedName);
INSTANTIATE_TEST_SUITE_P(Seeds, Pair, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Pair, AHerdFormsOverTwoMeetings) {
    frames(2);
    ASSERT_TRUE(lead->systemOn && stray->systemOn);
    EXPECT_FALSE(stray->inHerd);

    // First meeting: the stray attaches to the leader, who is named as one.
    warp(*stray, lead->transform().position() + ws::Vec3(3, 0, 0));
    frames(3);
    EXPECT_TRUE(stray->inHerd);
    EXPECT_EQ(stray->animalToFollow.get(), &lead->gameObject());
    EXPECT_EQ(lead->gameObject().name(), "Lead (Alpha)");
    const bool listedAtOnce = lead->herdList.contains(stray->gameObject());

    // Apart and together again: now the leader lists it.
    warp(*stray, lead->transform().position() + ws::Vec3(25, 0, 0));
    frames(3);
    warp(*stray, lead->transform().position() + ws::Vec3(3, 0, 0));
    frames(3);
    EXPECT_TRUE(lead->herdList.contains(stray->gameObject()));
    EXPECT_TRUE(stray->markInPack);
    EXPECT_TRUE(lead->hasPack);
    EXPECT_EQ(lead->herdList.count(), 1) << "listed once";
    EXPECT_FALSE(listedAtOnce) << "the leader lists a member only when they meet again";
}

TEST_P(Pair, AfterEachGrazeTheMemberGoesToItsPlaceBesideTheLeaderAndDoesNotWander) {
    // Its place: offSetHerdX + 5 to the leader's east and offSetHerdZ to its south. Fixed
    // offsets make the place one known spot: 3 + 5 = 8 m east, 4 m south.
    stray->offSetHerdXMin = stray->offSetHerdXMax = 3.f;
    stray->offSetHerdZMin = stray->offSetHerdZMax = 4.f;
    frames(2);
    formHerd();
    ASSERT_TRUE(stray->inHerd && lead->herdList.contains(stray->gameObject()));
    const ws::Vec3 wanderedTo = stray->destination;

    int grazes = 0;
    bool wasGrazing = stray->isGrazing;
    runUntil(40.f, [&] {
        const bool grazeOver = wasGrazing && !stray->isGrazing && stray->timer == 0.f;
        wasGrazing = stray->isGrazing;
        if (!grazeOver) return false;
        ++grazes;
        const ws::Vec3 place = lead->transform().position() + ws::Vec3(8, 0, -4);
        EXPECT_LT(flatDistance(stray->navMeshAgent->destination(), place), 0.5f)
            << "graze " << grazes << ": to its place by the leader";
        EXPECT_EQ(stray->destination, wanderedTo) << "graze " << grazes << ": a member draws no wander target";
        return false;
    });
    EXPECT_GE(grazes, 3) << "graze, follow, graze...";
    EXPECT_GT(flatDistance(stray->transform().position(), stray->startPosition), 20.f)
        << "it lives by its leader now, not round where it was placed 40 m away";
}

TEST_P(Herd, TheHerdFollowsItsLeaderWhenItFlees) {
    open();
    AIGorilla* lead = nullptr;
    float took = 0.f;
    ASSERT_TRUE(formHerdIn(*this, lead, took))
        << took << " the meadow's five deer meet again and again as they graze: a herd";
    EXPECT_TRUE(lead->herdFull) << "a leader of four is full";

    // The player steps out beside the leader: it notices and alarms its herd.
    ws::GameObject& player = object("Player");
    const ws::Vec3 leadFrom = lead->transform().position();
    player.transform().setPosition(leadFrom + ws::Vec3(0, 0, -4));
    player.getComponent<ws::CharacterController>()->move(ws::Vec3(0, -0.01f, 0));
    face(player, leadFrom);
    ASSERT_TRUE(runUntil(1.f, [&] { return lead->isFrozen; }));
    const ws::Vec3 threat = player.transform().position();
    // Each member's distance from the leader when the alarm came, and how much of a graze
    // it still had ahead then: only an animal that flees itself lifts its head at once, so
    // a member grazing at the alarm finishes its graze (walking after the herd) first.
    std::vector<float> apart, grazeLeft;
    for (int i = 2; i <= 5; ++i) {
        AIGorilla* m = animal("Deer " + std::to_string(i));
        apart.push_back(flatDistance(m->transform().position(), leadFrom));
        grazeLeft.push_back(m->isGrazing ? float(m->grazeLength) - m->timer : 0.f);
    }
    seconds(2.5f);
    const ws::Vec3 leadAt = lead->transform().position();
    EXPECT_GT(flatDistance(leadAt, threat), 12.f) << "the leader gets away";
    auto runsWithTheLeader = [&](int i, bool keptUp) {
        AIGorilla* m = animal("Deer " + std::to_string(i));
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isFleeing) << i;
        EXPECT_FALSE(m->isGrazing) << i;
        EXPECT_EQ(m->animalToFollow.get(), &lead->gameObject()) << i;
        const ws::Vec3 at = lead->transform().position();
        EXPECT_LT(flatDistance(m->navMeshAgent->destination(), at), 19.f)
            << "member " << i << " heads for its place by the leader";
        if (keptUp) {
            EXPECT_LT(flatDistance(m->transform().position(), at), std::max(20.f, apart[size_t(i - 2)]))
                << "member " << i << " keeps with the leader";
        }
        EXPECT_FLOAT_EQ(m->navMeshAgent->speed(), m->runSpeed) << i;
    };
    float lastGraze = 0.f;
    for (int i = 2; i <= 5; ++i) {
        const float left = grazeLeft[size_t(i - 2)];
        if (left < 2.f) runsWithTheLeader(i, true);
        lastGraze = std::max(lastGraze, left);
    }
    // The late ones, once their graze is over.
    seconds(std::max(0.f, lastGraze - 2.5f) + 0.5f);
    for (int i = 2; i <= 5; ++i)
        if (grazeLeft[size_t(i - 2)] >= 2.f) runsWithTheLeader(i, false);
}

TEST_P(Herd, KillingTheLeaderHandsTheHerdToAMember) {
    open();
    AIGorilla* lead = nullptr;
    float took = 0.f;
    ASSERT_TRUE(formHerdIn(*this, lead, took));
    HerdList shared = lead->herdList;  // a copy: it stays as it was
    lead->Damage(100.f);
    frames(2);
    EXPECT_EQ(animal("Deer 1 (Alpha)"), nullptr) << "the leader is gone";
    EXPECT_NE(scene().find("Deer Corpse"), nullptr);
    AIGorilla* next = nullptr;
    int leaders = 0;
    for (int i = 2; i <= 5; ++i) {
        AIGorilla* m = animal("Deer " + std::to_string(i));
        ASSERT_NE(m, nullptr);
        if (m->isAlpha == 1) {
            next = m;
            ++leaders;
        }
    }
    ASSERT_EQ(leaders, 1);
    EXPECT_EQ(next->herdList.count(), 3) << "the successor left the list it took over";
    EXPECT_FALSE(next->herdList.contains(next->gameObject()));
    for (int i = 0; i < next->herdList.count(); ++i) {
        AIGorilla* m = next->herdList.at(i)->getComponent<AIGorilla>();
        EXPECT_EQ(m->animalToFollow.get(), &next->gameObject());
        EXPECT_TRUE(m->inHerd);
    }
    seconds(3.f);
    for (int i = 0; i < next->herdList.count(); ++i)
        EXPECT_TRUE(next->herdList.at(i)->getComponent<AIGorilla>()->inHerd) << "they stay in the herd";
}

TEST_P(Herd, ALeaderWhoseMembersAreAllGoneDiesWithoutASuccessor) {
    open();
    AIGorilla* lead = nullptr;
    float took = 0.f;
    ASSERT_TRUE(formHerdIn(*this, lead, took));
    for (int i = 2; i <= 5; ++i) game->world().remove(object("Deer " + std::to_string(i)));
    frames(1);
    lead->alphaWaitForHerd = true;
    lead->hasPack = true;
    lead->isFleeing = true;
    frames(1);  // waiting for a herd that is gone is no fault
    lead->Damage(100.f);
    frames(2);
    EXPECT_EQ(animal("Deer 1 (Alpha)"), nullptr) << "it died, drawing no successor from empty places";
    EXPECT_NE(scene().find("Deer Corpse"), nullptr);
}
