// Health of enemy targets and of the playable animals, in a bare scene.
#include <gtest/gtest.h>

#include <memory>

#include "creatures/DamageCharacter.h"
#include "creatures/DamageManagerPlayer.h"
#include "hunting/ObjectiveHandler.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/scene/AnimationController.h"
#include "support/HeadlessWorld.h"

namespace {
/// An enemy with a bar in a container, a sound source and a death template.
DamageCharacter& enemy(ws::Scene& s, const char* name, bool withDeathObject = true) {
    ws::GameObject& e = s.createObject(name);
    e.setTag("Enemy");
    auto& health = e.addComponent<DamageCharacter>();
    // The bar gets a parent of its own because the tests check that this container is shown on a
    // hit, apart from the bar itself.
    ws::GameObject& container = s.createObject("BarFrame", &e);
    health.HealthBar = &s.createObject("Bar", &container).addComponent<ws::Image>();
    health.audioSource = &e.addComponent<ws::AudioSource>();
    health.deadSound = "wolf_howl";
    // The template is named after the enemy, "Poacher" giving "Poacher_Dead", so a test can find
    // the body left behind by name.
    if (withDeathObject) health.DeathObject = &s.createTemplate(std::string(name) + "_Dead");
    return health;
}

/// Stands in for the brawler's controller: the class health hands a death to by name.
class MyThirdPersonCharacter : public ws::Component {
    WS_COMPONENT(MyThirdPersonCharacter)
    WS_OPERATIONS
  public:
    bool dead = false;
    void die() { dead = true; }
};
// Lists die under its name. Health knows this class only by name, so without the entry the call
// would not reach it.
WS_DEFINE_OPERATIONS(MyThirdPersonCharacter, t.add("die", &MyThirdPersonCharacter::die);)
}  // namespace

TEST(EnemyHealth, DeathLeavesItsBodyAndCountsTheKill) {
    HeadlessWorld w;
    auto& objective = w.scene->createObject("Objective").addComponent<ObjectiveHandler>();
    // Both counts start at 3. One kill lowers Enemies to 2 and leaves TotalEnemies as it was,
    // which gives the text "1/3".
    objective.Enemies = objective.TotalEnemies = 3;
    objective.counterText = &w.scene->createObject("Counter").addComponent<ws::Text>();
    DamageCharacter& health = enemy(*w.scene, "Poacher");
    w.frames(1);
    health.ApplyDamage(60.f);
    EXPECT_TRUE(health.HealthBar->transform().parent()->gameObject().activeSelf());
    // The reference is taken before the fatal hit, so that it can show afterwards that the object
    // has gone. The kill is counted within ApplyDamage itself, before another frame runs.
    ws::Ref<ws::GameObject> poacher = &health.gameObject();
    health.ApplyDamage(40.f);  // the body goes at the end of the next frame
    EXPECT_EQ(objective.KilledEnem, 1);
    EXPECT_EQ(objective.Enemies, 2);
    EXPECT_EQ(objective.counterText->text, "1/3");
    w.frames(1);
    EXPECT_FALSE(poacher);
    EXPECT_NE(w.scene->find("Poacher_Dead"), nullptr);
}

TEST(EnemyHealth, NoKillCounterNoReport) {
    HeadlessWorld w;
    // The scene holds no ObjectiveHandler, so the death has nobody to report to and must still run
    // to its end.
    DamageCharacter& health = enemy(*w.scene, "Poacher");
    w.frames(1);
    health.ApplyDamage(100.f);
    w.frames(1);
    EXPECT_EQ(w.scene->find("Poacher"), nullptr) << "the death template still takes its place";
}

TEST(EnemyHealth, MissingBarOrSourceMeansNoHit) {
    HeadlessWorld w;
    DamageCharacter& health = enemy(*w.scene, "Poacher");
    // With the sound source gone the whole hit is dropped, not just its sound: a blow of 100
    // leaves health at 100.
    health.audioSource.reset();
    w.frames(1);
    health.ApplyDamage(100.f);
    EXPECT_FLOAT_EQ(health.currentHealth, 100.f);
}

TEST(EnemyHealth, VariantHitMakesALionFlinch) {
    for (const char* name : {"Lion_02", "Wolf"}) {
        SCOPED_TRACE(name);
        HeadlessWorld w;
        DamageCharacter& health = enemy(*w.scene, name);
        auto& animator = health.gameObject().addComponent<ws::AnimationController>();
        auto controller = std::make_shared<ws::AnimatorController>();
        // Both animals get the same trigger, so a wolf that does not flinch is not simply lacking
        // the parameter. The controller has no transition to use the trigger up, so getBool can
        // still read it after the hit.
        controller->addTrigger("Hit");
        animator.controller = controller;
        w.frames(1);
        health.ApplyDamage(10.f);
        EXPECT_FALSE(animator.getBool("Hit")) << "the standard hit has no reaction";
        health.Damage(10.f);
        EXPECT_EQ(animator.getBool("Hit"), std::string(name) == "Lion_02");
        // Both kinds of hit take their points, whatever the animal: 100 - 10 - 10 = 80.
        EXPECT_FLOAT_EQ(health.currentHealth, 80.f);
    }
}

TEST(AnimalPoints, DeathAtZeroAndNotAfter) {
    HeadlessWorld w;
    ws::GameObject& brawler = w.scene->createObject("Brawler");
    auto& points = brawler.addComponent<DamageManagerPlayer>();
    points.HealthBar = &w.scene->createObject("Bar").addComponent<ws::Image>();
    auto& controller = brawler.addComponent<MyThirdPersonCharacter>();
    w.frames(1);
    EXPECT_EQ(points.hp, 100);
    points.ApplyDamage(40);
    EXPECT_FLOAT_EQ(points.HealthBar->fillAmount, 0.6f);
    points.ApplyDamage(60);
    EXPECT_TRUE(controller.dead) << "exactly 0 points is dead, and the controller takes over";
    // The flag is cleared between hits so that each check shows whether that very hit called
    // die(). The points run 100, 60, 0, -5; a hit counts as long as they are not below 0 when it
    // lands.
    controller.dead = false;
    points.ApplyDamage(5);
    EXPECT_EQ(points.hp, -5) << "0 still takes hits";
    EXPECT_TRUE(controller.dead);
    controller.dead = false;
    points.ApplyDamage(5);
    EXPECT_EQ(points.hp, -5) << "below 0 hits are ignored";
    EXPECT_FALSE(controller.dead);
}

TEST(AnimalPoints, DeathEffectHidesOrRemoves) {
    for (bool canDestroy : {false, true}) {
        SCOPED_TRACE(canDestroy);
        HeadlessWorld w;
        ws::GameObject& effect = w.scene->createTemplate("Blast");
        // The effect is turned by 90 degrees and the tank by 30, so the angle of the blast tells
        // which of the two rotations was used.
        effect.transform().setEulerAngles({0.f, 90.f, 0.f});
        ws::GameObject& tank = w.scene->createObject("Tank");
        tank.transform().setEulerAngles({0.f, 30.f, 0.f});
        auto& points = tank.addComponent<DamageManagerPlayer>();
        points.Effect = &effect;
        points.UseRotationOf = canDestroy ? EffectRotations::Self : EffectRotations::Effect;
        points.CanDestroy = canDestroy;
        w.frames(1);
        points.ApplyDamage(100);
        w.frames(1);
        ws::GameObject* blast = w.scene->find("Blast");
        ASSERT_NE(blast, nullptr);
        EXPECT_NEAR(blast->transform().eulerAngles().y, canDestroy ? 30.f : 90.f, 1e-3f);
        // Only the hidden tank may be read through its reference. In the other case the object has
        // been destroyed, so it is looked up by name.
        if (canDestroy)
            EXPECT_EQ(w.scene->find("Tank"), nullptr);
        else
            EXPECT_FALSE(tank.activeSelf());
    }
}

TEST(AnimalPoints, ShowingAgainRefillsExceptThePlayer) {
    for (const char* tag : {"Untagged", "Player"}) {
        SCOPED_TRACE(tag);
        HeadlessWorld w;
        ws::GameObject& o = w.scene->createObject("Animal");
        o.setTag(tag);
        auto& points = o.addComponent<DamageManagerPlayer>();
        w.frames(1);
        points.ApplyDamage(30);
        // No frame runs between hiding and showing, so the refill must happen as the object is
        // shown. The untagged animal goes from 70 back to 100, while the player keeps 70.
        o.setActive(false);
        o.setActive(true);
        EXPECT_EQ(points.hp, std::string(tag) == "Player" ? 70 : 100);
    }
}
