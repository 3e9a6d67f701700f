// Herds: forming over two meetings, following the leader in flight, a new leader when
// the leader dies.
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
}  // namespace

TEST_F(MeadowFixture, AHerdFormsOverTwoMeetings) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        meadow::addDeer(s, "Lead", {-20, 0, 10}, true);
        meadow::addDeer(s, "Stray", {20, 0, 10}, false);
        meadow::addPlayer(s, {0, 0, -30}, 0.f);
    });
    AIGorilla* lead = animal("Lead");
    AIGorilla* stray = animal("Stray");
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

TEST_F(MeadowFixture, TheHerdFollowsItsLeaderWhenItFlees) {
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
    std::vector<float> apart;  // each member's distance from the leader when the flight began
    for (int i = 2; i <= 5; ++i)
        apart.push_back(flatDistance(object("Deer " + std::to_string(i)).transform().position(), leadFrom));
    seconds(2.5f);
    const ws::Vec3 leadAt = lead->transform().position();
    EXPECT_GT(flatDistance(leadAt, threat), 12.f) << "the leader gets away";
    for (int i = 2; i <= 5; ++i) {
        AIGorilla* m = animal("Deer " + std::to_string(i));
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isFleeing) << i;
        EXPECT_EQ(m->animalToFollow.get(), &lead->gameObject()) << i;
        EXPECT_LT(flatDistance(m->navMeshAgent->destination(), leadAt), 19.f)
            << "member " << i << " heads for its place by the leader";
        EXPECT_LT(flatDistance(m->transform().position(), leadAt), std::max(20.f, apart[size_t(i - 2)]))
            << "member " << i << " keeps with the leader";
        EXPECT_FLOAT_EQ(m->navMeshAgent->speed(), m->runSpeed) << i;
    }
}

TEST_F(MeadowFixture, KillingTheLeaderHandsTheHerdToAMember) {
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

TEST_F(MeadowFixture, ALeaderWhoseMembersAreAllGoneDiesWithoutASuccessor) {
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
