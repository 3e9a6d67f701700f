// The smaller creatures: the calm animal that turns aggressive, the guard dog, the free
// wanderer, its spawner, and the corpse components.
#include <gtest/gtest.h>

#include "MeadowFixture.h"
#include "content/AnimalModels.h"
#include "creatures/animals/ChangeAi.h"
#include "creatures/animals/DestroyObject.h"
#include "creatures/animals/Enemy.h"
#include "creatures/animals/PrisonDogcontroller.h"
#include "creatures/animals/SpawnerEnemy.h"
#include "creatures/animals/dinoDie.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/Log.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"

namespace {
/// The creatures that draw from the game's random source, under every seed.
struct Creatures : SeededMeadow {};
}  // namespace
// Runs each TEST_P of Creatures once per seed in kSeeds, so what those tests assert has to hold
// for every seed and not for one lucky draw.
INSTANTIATE_TEST_SUITE_P(Seeds, Creatures, ::testing::ValuesIn(kSeeds), seedName);

TEST_P(Creatures, ACalmAnimalTurnsAggressiveOnceThePlayerComesWithin25m) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        // The aggressive gorilla is first built as an ordinary object and then moved under the
        // template. The path looked up later, "Angry Gorilla Template/Angry Gorilla", depends on
        // this nesting and on the copy keeping the template's name.
        ws::GameObject& angry = meadow::addPredator(s, AnimalKind::Gorilla, "Angry Gorilla", {0, 0, 0}, 3, true);
        ws::GameObject& tmpl = s.createTemplate("Angry Gorilla Template");
        angry.transform().setParent(&tmpl.transform(), false);  // the aggressive version, stored
        ws::GameObject& calm = AnimalModels::create(s, AnimalKind::Gorilla, "Calm Gorilla", false);
        calm.transform().setPosition({0, 1.5f, 10});
        calm.addComponent<ChangeAi>().AggrasiveModel = &tmpl;
        meadow::addPlayer(s, {0, 0, -40}, 0.f);
    });
    ws::GameObject& player = object("Player");
    frames(2);
    EXPECT_NE(scene().find("Calm Gorilla"), nullptr) << "50 m away: still calm";
    player.transform().setPosition({0, 2, -14.5f});  // 24.5 m
    // Moving the player takes two steps: the position is written to the transform, then the
    // controller makes a 1 cm move down from there. Dog::put does the same.
    player.getComponent<ws::CharacterController>()->move(ws::Vec3(0, -0.01f, 0));
    frames(1);
    EXPECT_EQ(scene().find("Calm Gorilla"), nullptr);
    EXPECT_NE(scene().find("Angry Gorilla Template/Angry Gorilla"), nullptr) << "its aggressive self stands there";
    frames(5);
    // The player has stayed within range for five more frames, so a change that repeated itself
    // would log its line again and push the count above 1.
    int lines = 0;
    for (const auto& l : ws::Log::captured()) lines += l == "Its Working Change";
    EXPECT_EQ(lines, 1) << "it changes once";
}

namespace {
// A guard dog at the origin with a separate trigger volume for its bite, and the player 40 m away.
// The tests move the player with put() and read the dog's own fields to see how it responds.
struct Dog : MeadowFixture {
    PrisonDogcontroller* dog = nullptr;
    ws::GameObject* player = nullptr;
    ws::CapsuleCollider* bite = nullptr;
    void SetUp() override {
        open([](ws::Scene& s) {
            meadow::addGround(s);
            ws::GameObject& d = AnimalModels::create(s, AnimalKind::Dog, "Guard Dog", false);
            d.transform().setPosition({0, 1.5f, 0});
            ws::GameObject& jaws = s.createObject("Jaws", &d);
            jaws.transform().setLocalPosition({0, 0.5f, 0.6f});
            auto& c = jaws.addComponent<ws::CapsuleCollider>();
            c.isTrigger = true;
            // The bite volume starts switched off, so finding it enabled later means that the
            // controller turned it on.
            c.setEnabled(false);
            auto& ctl = d.addComponent<PrisonDogcontroller>();
            ctl.enemycol = &c;
            ctl.punchRate = 0.5f;
            meadow::addPlayer(s, {0, 0, -40}, 0.f);
        });
        dog = object("Guard Dog").getComponent<PrisonDogcontroller>();
        player = &object("Player");
        bite = object("Guard Dog/Jaws").getComponent<ws::CapsuleCollider>();
        // One frame passes before each test body, so the tests read the dog's fields after its
        // components have begun to run.
        frames(1);
    }
    void put(const ws::Vec3& at) {
        player->transform().setPosition(at);
        player->getComponent<ws::CharacterController>()->move(ws::Vec3(0, -0.01f, 0));
    }
};
}  // namespace

TEST_F(Dog, OutOfRangeItStaysBackInRangeItChasesAndBites) {
    // The player goes through three distances: 40 m (ignored), 15 m (chased) and at last far away
    // again. The resting place is recorded first, because staying put is judged by the flat
    // distance from it.
    const ws::Vec3 home = dog->transform().position();
    seconds(2.f);
    EXPECT_LT(flatDistance(dog->transform().position(), home), 0.1f) << "40 m away: it stays";
    put({0, 2, -15});
    ASSERT_TRUE(runUntil(10.f, [&] { return dog->navAgent->hasArrived(); })) << "it runs up to the player";
    // The dog halts at its own stopping distance, which is not yet close enough for this test's
    // bite, so the player has to close the gap.
    EXPECT_NEAR(dog->distance, dog->navstopdistance, 0.5f);
    // The player steps up to it: in bite range.
    ws::Vec3 to = dog->transform().position() - player->transform().position();
    // Height is dropped so that the player slides along the ground. Moving by the flat length less
    // 1.2 leaves 1.2 m between them: from 3 m apart, the player moves 1.8 m towards the dog.
    to.y = 0.f;
    put(player->transform().position() + glm::normalize(to) * (glm::length(to) - 1.2f));
    ASSERT_TRUE(runUntil(1.f, [&] { return dog->canPunch; }));
    bool bitten = false;
    // The volume is polled and the result latched, because it need not stay on once a bite is
    // over. The return value can be ignored, since bitten holds the answer.
    runUntil(3.f, [&] {
        bitten = bitten || bite->enabled();
        return bitten;
    });
    EXPECT_TRUE(bitten) << "the bite volume comes on during a bite";
    put({0, 2, -55});
    // The dog gets two seconds to come to rest before its place is recorded. Without them, the end
    // of its run would count as movement.
    seconds(2.f);
    const ws::Vec3 stood = dog->transform().position();
    seconds(3.f);
    EXPECT_LT(flatDistance(dog->transform().position(), stood), 0.1f) << "out of range again, it stands";
    EXPECT_FALSE(dog->canPunch);
}

TEST_F(Dog, ADeadDogStandsStill) {
    put({0, 2, -15});
    // A second of chasing comes first, so that death has to stop a dog that is already after the
    // player.
    seconds(1.f);
    dog->dead = true;
    frames(1);
    EXPECT_FALSE(dog->navAgent->enabled());
    const ws::Vec3 at = dog->transform().position();
    seconds(2.f);
    // The comparison is exact, with no tolerance: even a small drift of a dead dog fails.
    EXPECT_EQ(dog->transform().position(), at);
}

TEST_P(Creatures, TheWandererPicksFarTargetsAndFallsUnderItsGravity) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        ws::GameObject& e = s.createObject("Wanderer");
        e.setTag("Enemy");
        // It starts 12 m up, so ending below 4 m can only come from falling. Downward speed is
        // negative, hence the check that fallvelocity is below zero.
        e.transform().setPosition({0, 12, 0});
        auto& cc = e.addComponent<ws::CharacterController>();
        cc.center = {0, 1, 0};
        e.addComponent<Enemy>();
    });
    Enemy* e = object("Wanderer").getComponent<Enemy>();
    seconds(3.f);
    EXPECT_LT(object("Wanderer").transform().position().y, 4.f) << "it fell to the ground";
    EXPECT_LT(e->fallvelocity, 0.f);
    int spread = 0;
    for (int i = 0; i < 30; ++i) {
        // Setting timethink to 0 makes the creature choose again on the next frame, so 30 frames
        // give 30 choices. Each must also draw a new waiting time from 100 to 499.
        e->timethink = 0;
        frames(1);
        EXPECT_GE(e->targetPosition.x, -200.f);
        EXPECT_LT(e->targetPosition.x, 200.f);
        EXPECT_GE(e->timethink, 100);
        EXPECT_LT(e->timethink, 500);
        spread += std::abs(e->targetPosition.x) > 60.f ? 1 : 0;
    }
    // If x is drawn evenly from -200 to 200, about 70% of the targets lie beyond 60, or some 21 of
    // 30. Asking for more than 5 leaves a wide margin for every seed.
    EXPECT_GT(spread, 5) << "targets lie anywhere on the map, not around the creature";
}

TEST_P(Creatures, TheSpawnerTopsUpThePopulationOnePerInterval) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        ws::GameObject& tmpl = s.createTemplate("Critter");
        // Copies inherit this tag and so count towards the population. The template itself does
        // not: the first count is 3, the existing objects alone.
        tmpl.setTag("Enemy");
        for (int i = 0; i < 3; ++i) s.createObject("Existing").setTag("Enemy");
        ws::GameObject& sp = s.createObject("Spawner");
        sp.addComponent<ws::MeshRenderer>().setShapes({ws::box({1, 1, 1}, {0, 0, 0}, {1, 0, 0, 1})});
        auto& spawner = sp.addComponent<SpawnerEnemy>();
        spawner.ObjectSpawn = &tmpl;
        spawner.ObjectCount = 5;
        spawner.TimeSpawn = 2;
        spawner.Radiun = 10;
    });
    frames(1);
    EXPECT_FALSE(object("Spawner").getComponent<ws::MeshRenderer>()->enabled()) << "the spawn point is invisible";
    auto count = [&] { return scene().findAllWithTag("Enemy").size(); };
    EXPECT_EQ(count(), 3u);
    // With an interval of 2 s, the fourth enemy is there just after 2 s, still alone just after 3
    // s, and joined by the fifth just after 4 s. The last 6 s would fit three more if the limit of
    // 5 did not hold.
    seconds(2.05f);
    EXPECT_EQ(count(), 4u);
    seconds(1.f);
    EXPECT_EQ(count(), 4u);
    seconds(1.1f);
    EXPECT_EQ(count(), 5u);
    seconds(6.f);
    EXPECT_EQ(count(), 5u) << "five is enough";
    for (ws::GameObject* o : scene().findAllWithTag("Enemy")) {
        // The three existing objects share the tag but were not placed by the spawner, so only the
        // copies, known by the template's name, are checked for place and size.
        if (o->name() != "Critter") continue;
        const ws::Vec3 p = o->transform().position();
        EXPECT_NEAR(p.y, 20.f, 1e-3f);
        EXPECT_LE(std::abs(p.x), 10.f);
        const float size = o->transform().localScale().x;
        EXPECT_GE(size, 5.f);
        EXPECT_LT(size, 20.f);
    }
}

TEST_F(MeadowFixture, CorpsesFallAndAreClearedAfterFiveSeconds) {
    open([](ws::Scene& s) {
        meadow::addGround(s);
        meadow::corpse(s, AnimalKind::Deer);
        meadow::corpse(s, AnimalKind::Dinosaur);
        meadow::addPlayer(s, {0, 0, -20}, 0.f);
    });
    ws::GameObject& deer =
        scene().instantiate(*scene().findTemplate("Deer Corpse"), {0, 1.5f, 0}, ws::Quat(1, 0, 0, 0));
    ws::GameObject& dino =
        scene().instantiate(*scene().findTemplate("Dinosaur Corpse"), {5, 1.5f, 0}, ws::Quat(1, 0, 0, 0));
    frames(1);
    EXPECT_TRUE(deer.getComponent<ws::Animation>()->isPlaying("deer_died"));
    EXPECT_TRUE(dino.getComponent<ws::Animation>()->isPlaying("Death"));
    EXPECT_FLOAT_EQ(dino.getComponent<ws::Animation>()->speed("Death"), 0.5f) << "a slow, heavy fall";
    // The first frame and 4.8 s stay short of five seconds, and another 0.3 s goes past them, so
    // the two checks enclose the moment of removal.
    seconds(4.8f);
    EXPECT_NE(scene().find("Deer Corpse"), nullptr);
    seconds(0.3f);
    // Removal is checked by name, because the references deer and dino end with their objects.
    EXPECT_EQ(scene().find("Deer Corpse"), nullptr);
    EXPECT_EQ(scene().find("Dinosaur Corpse"), nullptr);
}
