// The fifteen hunted species as the hunting scene gets them: named and ordered as the
// objectives read them, wired so a shot counts and leaves the right corpse, and each
// meeting the player with its own temperament.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "content/HuntingAnimals.h"
#include "content/TestMeadowScene.h"
#include "content/sounds/SoundSynth.h"
#include "creatures/animals/AIGorilla.h"
#include "hunting/DamageManager.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/scene/Collider.h"
#include "support/GameFixture.h"
#include "weapon/bullet/Hit_Body.h"
#include "weapon/bullet/Hit_Head.h"

namespace {

// The position in this list is the child number that meet() and the case tables use, so 0 is the
// deer, 11 the rhino and 14 the hyena. Moving an entry means renumbering those cases as well.
const char* const kNames[huntinganimals::kSpecies] = {"Deer",    "Moose", "Boar", "Fox",      "Elk",
                                                      "Bison",   "Goat",  "Lion", "Elephant", "Wolf",
                                                      "Leopard", "Rhino", "Bear", "Gorilla",  "Hyena"};

/// The first part under `root` (itself excluded) with this tag.
ws::GameObject* tagged(ws::GameObject& root, const std::string& tag) {
    // Goes depth first: a child's own tag is tested, then everything below that child, then the
    // next sibling. A match deep under the first child therefore wins over a direct child further
    // along.
    for (ws::Transform* c : root.transform().children()) {
        if (c->gameObject().tag() == tag) return &c->gameObject();
        if (ws::GameObject* g = tagged(c->gameObject(), tag)) return g;
    }
    return nullptr;
}

/// The game with a flat piece of the meadow open: its ground, the player and the hunting
/// templates, and the species to try placed as the level controller places them.
struct Hunt : ::testing::Test, GameFixture {
    // Null until meet() runs, and set again by each call, so it belongs to the scene opened last.
    ws::GameObject* player = nullptr;

    /// Opens the ground with the player at the origin facing +Z and a copy of template
    /// `child` `metres` ahead; returns the copy.
    ws::GameObject& meet(int child, float metres) {
        // The ground, player, templates and copy are all put in before the scene is opened,
        // because std::move hands the scene away and leaves `s` empty. Tests that call this in a
        // loop fetch the animal and its components afresh after each call.
        ws::GameObject* copy = nullptr;
        auto s = game->world().makeScene("Hunt", 50);
        meadow::addGround(*s);
        player = &meadow::addPlayer(*s, {0, 0, -40}, 0.f);
        ws::GameObject& targets = huntinganimals::addTemplates(*s);
        // The distance is measured from where the player's transform really is, and the animal
        // takes the player's height and sideways position.
        const ws::Vec3 feet = player->transform().position() + ws::Vec3(0, 0, metres);
        // Facing away from the player, as a grazing animal is caught unaware.
        copy = &s->instantiate(targets.transform().child(size_t(child)).gameObject(), feet, ws::Quat(1, 0, 0, 0));
        game->world().openScene(std::move(s));
        return *copy;
    }
    // Steps one frame at a time and asks `done` after each, so a condition that already holds
    // still costs one frame. Returns false if the time runs out first.
    bool runUntil(float seconds, const std::function<bool()>& done) {
        // Counts frames of 0.02 s, so 4 s is 200 frames. The added half rounds to the nearest
        // whole number; without it a quotient of 199.99 would be cut to 199.
        for (int f = 0; f < int(seconds / 0.02f + 0.5f); ++f) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
};

}  // namespace

TEST(HuntingAnimals, FifteenSpeciesInChildOrderNamedAsTheObjectiveShowsThem) {
    GameFixture g;
    auto s = g.game->world().makeScene("Templates", 50);
    ws::GameObject& targets = huntinganimals::addTemplates(*s);
    EXPECT_EQ(targets.name(), "Targets");
    EXPECT_FALSE(targets.activeSelf()) << "the templates themselves never play";
    // Stops the test here on a wrong count, since the loop below indexes the children up to
    // kSpecies.
    ASSERT_EQ(targets.transform().childCount(), size_t(huntinganimals::kSpecies));
    for (int i = 0; i < huntinganimals::kSpecies; ++i) {
        EXPECT_STREQ(huntinganimals::name(i), kNames[i]);
        EXPECT_EQ(targets.transform().child(size_t(i)).gameObject().name(), kNames[i]);
    }
    EXPECT_STREQ(huntinganimals::name(0), "Deer");
    EXPECT_STREQ(huntinganimals::name(9), "Wolf");
    EXPECT_STREQ(huntinganimals::name(12), "Bear");
    // One step outside either end of 0 to 14 gives an empty string. A null pointer would fail
    // here, as EXPECT_STREQ tells null from "".
    EXPECT_STREQ(huntinganimals::name(-1), "");
    EXPECT_STREQ(huntinganimals::name(15), "");
}

// Walks the templates themselves without opening the scene, so this checks the wiring that each
// copy starts from and no behaviour. A failed ASSERT ends the whole test, leaving the later
// species unchecked.
TEST(HuntingAnimals, EveryTemplateIsWiredForTheHunt) {
    GameFixture g;
    auto s = g.game->world().makeScene("Templates", 50);
    ws::GameObject& targets = huntinganimals::addTemplates(*s);
    const std::vector<std::string> sounds = SoundSynth::clipNames();
    auto known = [&sounds](const std::string& n) { return std::find(sounds.begin(), sounds.end(), n) != sounds.end(); };
    for (ws::Transform* t : targets.transform().children()) {
        ws::GameObject& a = t->gameObject();
        // Adds the animal's name to each failure in this pass, as the same checks run for every
        // species.
        SCOPED_TRACE(a.name());
        auto* ai = a.getComponent<AIGorilla>();
        auto* health = a.getComponent<DamageManager>();
        ASSERT_NE(ai, nullptr);
        ASSERT_NE(health, nullptr);

        // Predators are the animals that come for the player; the rest are its prey.
        EXPECT_EQ(a.tag(), ai->aggression == 3 ? "Predator" : "Huntable");
        EXPECT_EQ(ai->animalNameType, a.name()) << "only its own kind joins its herd";
        ASSERT_TRUE(ai->deadObject);
        EXPECT_TRUE(ai->deadObject->isTemplate());
        EXPECT_GT(ai->startingHealth, float(health->hp)) << "the hunting health decides the death";

        // One corpse for each kind of hit; the corpse test below kills with kinds 0 and 2 and
        // looks for the matching body.
        ASSERT_EQ(health->deadbody.size(), 3u);
        // A set drops repeated pointers, so three entries are left only if the three slots hold
        // three different objects.
        std::set<const ws::GameObject*> corpses;
        for (const auto& body : health->deadbody) {
            ASSERT_TRUE(body);
            EXPECT_TRUE(body->isTemplate());
            corpses.insert(body.get());
        }
        EXPECT_EQ(corpses.size(), 3u) << "three different falls";
        EXPECT_GT(health->hp, 0);
        EXPECT_GT(health->Score, 0);

        ws::GameObject* head = tagged(a, "Head");
        ws::GameObject* body = tagged(a, "Body");
        ASSERT_NE(head, nullptr);
        ASSERT_NE(body, nullptr);
        EXPECT_NE(head->getComponent<ws::Collider>(), nullptr);
        EXPECT_NE(body->getComponent<ws::Collider>(), nullptr);
        ASSERT_NE(head->getComponent<Hit_Head>(), nullptr);
        ASSERT_NE(body->getComponent<Hit_Body>(), nullptr);
        // Both hit parts must report to the health on this same animal. A part tied to another
        // animal's DamageManager would pass a plain null check yet hurt the wrong one.
        EXPECT_EQ(head->getComponent<Hit_Head>()->damageManage.get(), health);
        EXPECT_EQ(body->getComponent<Hit_Body>()->damageManage.get(), health);
        EXPECT_EQ(head->getComponent<Hit_Head>()->RootObject.get(), &a);

        // Every clip and sound the behaviour asks for is there to play.
        auto* anim = a.getComponent<ws::Animation>();
        ASSERT_NE(anim, nullptr);
        for (const std::string& clip : {ai->idleAnimation, ai->idleBattleAnimation, ai->graze1Animation,
                                        ai->walkAnimation, ai->runAnimation, ai->attackAnimation1, ai->hitAnimation})
            EXPECT_TRUE(anim->has(clip)) << clip;
        for (const std::string& sound : {ai->attackSound, ai->getHitSound, ai->fleeSound, ai->runSound})
            EXPECT_TRUE(known(sound)) << sound;
        for (const std::string& sound : head->getComponent<Hit_Head>()->Sounds) EXPECT_TRUE(known(sound)) << sound;
        EXPECT_TRUE(ai->useAttackSound && ai->useHitSound && ai->useRunSound);
    }
}

// Calls ApplyDamage directly instead of firing a bullet, so only the step from a deadly hit to the
// right corpse is tried. The last argument is the kind of hit, and it picks the corpse.
TEST_F(Hunt, AHeadShotLeavesTheHeadShotCorpseAndABodyShotTheBodyShotOne) {
    for (const auto& [child, kind] : {std::pair{0, 2}, std::pair{12, 0}, std::pair{8, 2}}) {
        ws::GameObject& a = meet(child, 30.f);
        // Copied before the kill, because the name is needed for the messages afterwards, when the
        // animal may be gone.
        const std::string name = a.name();
        frames(2);
        // The counter is static and carries over from one pass to the next, so the test compares
        // it with its value before the shot and not with a fixed number.
        const int before = DamageManager::KilledAnimal;
        auto* health = a.getComponent<DamageManager>();
        // Damage equal to the remaining health must already kill; nothing has to be left over.
        health->ApplyDamage(health->hp, {0, 0, 1}, 30.f, kind);
        frames(2);
        EXPECT_EQ(DamageManager::KilledAnimal, before + 1) << name;
        // The corpse is found by name: the deer hit with kind 2 must leave "Deer Dead 2", the bear
        // with kind 0 "Bear Dead 0".
        const std::string corpse = name + " Dead " + std::to_string(kind);
        EXPECT_NE(scene().find(corpse), nullptr) << corpse << " lies where the " << name << " fell";
    }
}

TEST_F(Hunt, EachSpeciesMeetsThePlayerWithItsTemperament) {
    enum Meets { Flees, Hunts, Ignores };
    // Each distance belongs to its species and decides the outcome: the rhino charges at 8 m here
    // but is expected to graze on at 20 m in the last test.
    const struct {
        int child;
        float metres;
        Meets meets;
    } cases[] = {
        {0, 15.f, Flees},    // deer
        {1, 14.f, Flees},    // moose
        {2, 12.f, Hunts},    // boar
        {3, 11.f, Flees},    // fox
        {4, 15.f, Flees},    // elk
        {5, 12.f, Ignores},  // bison: too big to run, too calm to charge
        {6, 15.f, Flees},    // goat
        {7, 25.f, Hunts},    // lion, from afar
        {8, 15.f, Ignores},  // elephant
        {9, 25.f, Hunts},    // wolf, from afar
        {10, 18.f, Hunts},   // leopard
        {11, 8.f, Hunts},    // rhino, only this close
        {12, 18.f, Hunts},   // bear
        {13, 14.f, Hunts},   // gorilla
        {14, 22.f, Hunts},   // hyena
    };
    for (const auto& c : cases) {
        ws::GameObject& a = meet(c.child, c.metres);
        const std::string name = a.name();
        // The reference `ai` cannot tell whether its animal still exists, so the wait below tests
        // this handle first and reads `ai` only if it holds.
        ws::Ref<ws::GameObject> animal = &a;
        AIGorilla& ai = *a.getComponent<AIGorilla>();
        const ws::Vec3 start = a.transform().position();
        // Ends at the first sign of either mood, or after 200 frames with neither. The cases below
        // then check that it was the right one.
        const bool met = runUntil(4.f, [&] { return animal && (ai.huntMode || ai.isFleeing); });
        switch (c.meets) {
            case Flees:
                ASSERT_TRUE(met && ai.isFleeing) << name << " should flee the player";
                // The condition is never true, so this simply lets 100 frames pass for the animal
                // to run.
                runUntil(2.f, [] { return false; });
                // The gap must grow by more than 3 m: a goat met at 15 m has to end up beyond 18
                // m. Turning away or shuffling on the spot is not enough.
                EXPECT_GT(glm::distance(a.transform().position(), player->transform().position()),
                          glm::distance(start, player->transform().position()) + 3.f)
                    << name << " runs away";
                break;
            case Hunts:
                ASSERT_TRUE(met && ai.huntMode) << name << " should come for the player";
                // Hunting alone does not say whom, so the target must be the player as well.
                EXPECT_EQ(ai.currentAnimal.get(), player) << name;
                break;
            case Ignores:
                EXPECT_FALSE(met) << name << " should neither flee nor charge";
                break;
        }
    }
}

TEST_F(Hunt, TheRhinoLeavesAPlayerAloneWhoKeepsHisDistance) {
    ws::GameObject& rhino = meet(11, 20.f);
    AIGorilla& ai = *rhino.getComponent<AIGorilla>();
    // The result is not needed: the wait ends early if the rhino charges, and the check below then
    // fails.
    runUntil(4.f, [&] { return ai.huntMode; });
    EXPECT_FALSE(ai.huntMode) << "at 20 m it grazes on";
}
