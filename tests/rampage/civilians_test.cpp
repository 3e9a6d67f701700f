// Civilians on a street through the real physics, navigation and scheduler: walking the
// route round and round, running from the animal and calling for help, knocked limp by a
// blow and back at the start of the route ten seconds later.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "CivilianFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/Attack_on_Civillian.h"
#include "rampage/StairDismount.h"
#include "state/Globalscript.h"

using civilians_test::CivilianFixture;
using civilians_test::flat;

TEST(Civilians, WalkTheRouteInOrderAndWrapAtItsEnd) {
    CivilianFixture f;
    NavMeshMovement& man = f.civilian("Male", f.point(0) + ws::Vec3(1.f, 0.f, 0.f));
    std::vector<int> taken;
    float nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    // Sixty seconds of 50 frames each. Recording a point only when it changes leaves the list of
    // points headed for, in order.
    for (int i = 0; i < 60 * 50; ++i) {
        f.frames(1);
        if (taken.empty() || taken.back() != man.pointCount) taken.push_back(man.pointCount);
        for (int p = 0; p < 4; ++p) nearest[p] = std::min(nearest[p], flat(man.transform().position(), f.point(p)));
    }
    // Six entries hold five changes, so on a four-point route the wrap from 3 to 0 is among them.
    ASSERT_GE(taken.size(), 6u) << "walked on round the corners";
    for (size_t i = 1; i < taken.size(); ++i) EXPECT_EQ(taken[i], (taken[i - 1] + 1) % 4) << "in order, 3 wraps to 0";
    for (int p = 0; p < 4; ++p) EXPECT_LT(nearest[p], man.targetSwitchDistance + 0.5f) << "came up to point " << p;
    EXPECT_TRUE(man.increment) << "nobody frightened it";
}

TEST(Civilians, FleeFivePointsAheadRoundTheEndOfTheRoute) {
    CivilianFixture f;
    NavMeshMovement& woman = f.civilian("Female", f.point(0) + ws::Vec3(1.f, 0.f, 0.f));
    f.seconds(1.f);
    // Read before the fright, because the flight is counted from the point it was walking to.
    const int walkingTo = woman.pointCount;
    f.animal->transform().setPosition(woman.transform().position() + ws::Vec3(2.f, 0.f, 0.f));
    f.frames(1);
    EXPECT_FALSE(woman.increment);
    EXPECT_EQ(woman.incremented, 1);
    // Walking to point 1, for example, it would flee to (1 + 5) % 4, which is point 2.
    const ws::Vec3 away = f.point((walkingTo + 5) % 4);
    EXPECT_LT(flat(woman.getComponent<ws::NavMeshAgent>()->destination(), away), 0.5f)
        << "a four-point route has no point five ahead: the flight runs on from the route's start";
    EXPECT_FLOAT_EQ(woman.getComponent<ws::NavMeshAgent>()->speed(), 5.f);
}

TEST(Civilians, TheFirstToNoticeCallsForHelpUntilTheyCalmDown) {
    CivilianFixture f;
    NavMeshMovement& man = f.civilian("Male", {-14.f, 0.f, -10.f});
    NavMeshMovement& woman = f.civilian("Female", {-14.f, 0.f, -6.f});
    for (NavMeshMovement* c : {&man, &woman}) c->LookRadius = 60.f;  // they stay frightened as they run
    f.animal->transform().setPosition({200.f, 0.f, 200.f});
    f.frames(2);
    EXPECT_EQ(f.audio->played.size(), 0u);

    f.animal->transform().setPosition({-16.f, 0.f, -8.f});
    // Both notice in the same frame, so this also shows that a single call answers for the two of
    // them.
    f.frames(1);
    EXPECT_TRUE(NavMeshMovement::Range);
    EXPECT_FALSE(Globalscript::Civilliansound) << "taken by the caller";
    EXPECT_EQ(f.audio->played["PlayHelp"], 1) << "the first to notice calls";
    EXPECT_EQ(f.audio->played["PlayFemaleSound"], 0) << "one caller for both";
    EXPECT_FALSE(man.Helpsound);
    EXPECT_TRUE(woman.Helpsound);
    EXPECT_TRUE(ws::Log::contains("Help"));
    // The first call came at once and the next follow at 1, 2 and 3 s, which makes four; the extra
    // 0.1 s keeps the last one clear of the edge.
    f.seconds(3.1f);
    EXPECT_EQ(f.audio->played["PlayHelp"], 4) << "again every AIsoundDelay seconds";
    EXPECT_EQ(f.audio->played["PlayFemaleSound"], 0);

    f.animal->transform().setPosition({200.f, 0.f, 200.f});
    f.frames(1);
    EXPECT_FALSE(NavMeshMovement::Range) << "calmed down";
    EXPECT_TRUE(man.increment);
    EXPECT_TRUE(man.Helpsound);
    // Long enough both for three more calls, had they gone on, and for the 3 s before it walks
    // again.
    f.seconds(3.1f);
    EXPECT_EQ(f.audio->played["PlayHelp"], 4) << "the calls stopped with the calm";
    EXPECT_FLOAT_EQ(man.getComponent<ws::NavMeshAgent>()->speed(), 3.f) << "walking again 3 s later";
    EXPECT_TRUE(man.canMove);
}

TEST(Civilians, ABlowKnocksItLimpAndItComesBackAtTheRouteStart) {
    CivilianFixture f;
    NavMeshMovement& man = f.civilian("Male", {-14.f, 0.f, 0.f}, true);
    f.frames(2);
    // Standing still, it cannot walk out of the way of a head aimed at one place.
    man.PauseMovement();
    f.frames(10);
    const ws::Vec3 stands = man.transform().position();

    // The animal's head swings in from the side at chest height.
    ws::GameObject& head = f.scene->createObject("Brawler Head");
    head.setTag("Head");
    head.transform().setPosition(stands + ws::Vec3(3.f, 1.2f, 0.f));
    head.transform().lookAt(stands + ws::Vec3(0.f, 1.2f, 0.f));
    auto& body = head.addComponent<ws::Rigidbody>();
    body.useGravity = false;
    body.mass = 200.f;
    head.addComponent<ws::SphereCollider>().radius = 0.35f;
    auto& attack = head.addComponent<Attack_on_Civillian>();
    attack.forcedirection = ForceDirection::Up_Farward;
    attack.pushForce = 100.f;
    const ws::Vec3 forward = head.transform().forward();
    // Up_Farward adds half the push upwards to the full push forwards, so 100 gives 100 along
    // forward and 50 along up.
    EXPECT_LT(glm::distance(attack.blow(), forward * 100.f + head.transform().up() * 50.f), 1e-3f);
    f.frames(1);
    // At 12 m/s the 3 m are covered in about 0.25 s, well inside the second allowed below.
    body.setVelocity(forward * 12.f);

    ASSERT_TRUE(f.runUntil(1.f, [&] { return !man.gameObject().activeSelf(); })) << "knocked down";
    EXPECT_TRUE(ws::Log::contains("Attack"));
    EXPECT_TRUE(ws::Log::contains("Direction :Up_Farward"));
    EXPECT_FALSE(man.IsLive);
    ws::GameObject* limp = man.tempPedsRagdoll.get();
    ASSERT_NE(limp, nullptr);
    EXPECT_LT(flat(limp->transform().position(), stands), 0.05f) << "the limp body lies down where it stood";
    ASSERT_TRUE(limp->getComponent<ws::Ragdoll>()->isLimp());
    ws::GameObject* spine = limp->getComponent<StairDismount>()->spineobj.get();
    // Measured from the limp body's own start, and below only along the blow, so that merely
    // sinking to the ground does not count.
    const ws::Vec3 spineAt = spine->transform().position();
    f.seconds(0.3f);
    EXPECT_GT(glm::dot(spine->transform().position() - spineAt, forward), 0.1f) << "thrown the way the blow went";

    // Now 8.3 s after the knock-down: past the 8 s of the limp body, short of the 10 s of the
    // return.
    f.seconds(8.f);
    // Asked through the civilian's own reference, since limp may point at an object that no longer
    // exists.
    EXPECT_EQ(man.tempPedsRagdoll.get(), nullptr) << "the limp body is taken away after 8 s";
    EXPECT_FALSE(man.gameObject().activeSelf()) << "still down";
    // Brings the count to 10.1 s, just past the ten.
    f.seconds(1.8f);
    ASSERT_TRUE(man.gameObject().activeSelf()) << "back 10 s after the knock-down";
    EXPECT_LT(flat(man.transform().position(), f.point(0)), 0.1f) << "at the start of its route";
    f.frames(3);
    EXPECT_LT(flat(man.transform().position(), f.point(0)), 0.5f) << "and it stays there, not back where it fell";
    EXPECT_FALSE(man.IsLive) << "stays cleared";

    // Frightened again, it runs but never calls: it is no longer the live civilian.
    man.ResumeMovement();
    f.animal->transform().setPosition(man.transform().position() + ws::Vec3(2.f, 0.f, 0.f));
    // Two seconds would bring several calls from a live civilian.
    f.seconds(2.f);
    EXPECT_TRUE(NavMeshMovement::Range);
    EXPECT_EQ(f.audio->played["PlayHelp"], 0);
}

TEST(Civilians, WithoutARouteOrACallGapNothingRunsAway) {
    CivilianFixture f;
    NavMeshMovement& man = f.civilian("Male", {0.f, 0.f, -10.f});
    // An empty route leaves no next point, and pointCount has to stay 0 rather than be wrapped
    // round a length of zero.
    man.MovingPoints = {};
    man.AIsoundDelay = 0.f;
    f.frames(5);
    EXPECT_LT(flat(man.transform().position(), {0.f, 0.f, -10.f}), 0.1f) << "no route: it stands";
    EXPECT_EQ(man.pointCount, 0);
    f.animal->transform().setPosition({2.f, 0.f, -10.f});
    f.seconds(1.f);
    EXPECT_GE(f.audio->played["PlayHelp"], 5) << "it calls";
    // Ten calls in the second plus the one at once make the 11 allowed; a call every frame would
    // make about 50.
    EXPECT_LE(f.audio->played["PlayHelp"], 11) << "a zero gap calls ten times a second, not every frame";
}

TEST(Civilians, OneCalmingDownWhileAnotherStillRunsKeepsTheCallsComing) {
    CivilianFixture f;
    NavMeshMovement& man = f.civilian("Male", {-14.f, 0.f, -10.f});
    NavMeshMovement& woman = f.civilian("Female", {-14.f, 0.f, -6.f});
    man.LookRadius = 60.f;  // still frightened from across the street
    woman.LookRadius = 6.f;
    f.animal->transform().setPosition({-16.f, 0.f, -8.f});
    f.frames(1);
    ASSERT_FALSE(man.increment);
    ASSERT_FALSE(woman.increment);
    EXPECT_EQ(f.audio->played["PlayHelp"], 1);
    // The beast backs off: she calms down, he still runs.
    f.animal->transform().setPosition({-16.f, 0.f, 30.f});
    // She is now about 36 m from it, beyond her 6 m, and he about 40 m, within his 60.
    f.frames(1);
    EXPECT_TRUE(woman.increment);
    EXPECT_FALSE(man.increment);
    EXPECT_TRUE(NavMeshMovement::Range) << "somebody still runs";
    // One call at the start and two more after 1 and 2 s make three.
    f.seconds(2.1f);
    EXPECT_EQ(f.audio->played["PlayHelp"], 3) << "the calls go on";
    f.animal->transform().setPosition({200.f, 0.f, 200.f});
    f.frames(1);
    EXPECT_FALSE(NavMeshMovement::Range) << "the last one calmed down";
    f.seconds(2.1f);
    EXPECT_EQ(f.audio->played["PlayHelp"], 3) << "and the calls stopped";
}

TEST(Civilians, AStrikingPartsTriggerKnocksDownOnceNotAgainForItsAnimal) {
    CivilianFixture f;
    NavMeshMovement& woman = f.civilian("Female", {-14.f, 0.f, 0.f}, true);
    f.frames(2);
    woman.PauseMovement();
    f.frames(5);
    const ws::Vec3 stands = woman.transform().position();
    // An animal with a body blow of its own and a foot whose trigger sweeps in at knee height.
    ws::GameObject& beast = f.scene->createObject("Beast");
    beast.transform().setPosition(stands + ws::Vec3(6.f, 1.2f, 0.f));
    beast.transform().lookAt(stands + ws::Vec3(0.f, 1.2f, 0.f));
    auto& body = beast.addComponent<ws::Rigidbody>();
    body.useGravity = false;
    body.mass = 600.f;
    beast.addComponent<ws::SphereCollider>().radius = 0.4f;
    beast.addComponent<Attack_on_Civillian>().pushForce = 50.f;
    // The foot has no rigidbody of its own, so its trigger belongs to the beast's body, and the
    // blow on the beast could answer to the same contact as the blow on the foot.
    ws::GameObject& foot = f.scene->createObject("Foot", &beast);
    // That is 3 m ahead of the beast and 1.2 - 0.7, or 0.5 m, above the ground she stands on.
    foot.transform().setLocalPosition({0.f, -0.7f, 3.f});
    auto& trigger = foot.addComponent<ws::BoxCollider>();
    trigger.size = ws::Vec3(0.6f);
    trigger.isTrigger = true;
    auto& kick = foot.addComponent<Attack_on_Civillian>();
    kick.forcedirection = ForceDirection::Up;
    kick.pushForce = 300.f;
    f.frames(1);
    // At 4 m/s the foot, half way to her already, arrives in under a second with the body still
    // about 3 m behind.
    body.setVelocity(beast.transform().forward() * 4.f);
    ASSERT_TRUE(f.runUntil(1.f, [&] { return !woman.gameObject().activeSelf(); })) << "the foot's trigger struck";
    int attacks = 0;
    // Counts only lines that are exactly Attack, each adding 1.
    for (const std::string& line : ws::Log::captured()) attacks += line == "Attack";
    EXPECT_EQ(attacks, 1) << "the animal's own blow did not strike again through the foot's trigger";
    EXPECT_EQ(ws::Log::contains("Direction :Up"), true) << "the foot's blow, not the body's";
    // The two blows were given different forces, 50 and 300, so the number tells which of them
    // landed.
    EXPECT_FLOAT_EQ(woman.getforce, 300.f);
}
