// The weapons' projectiles reach both kinds of health through the damage message.
#include <gtest/gtest.h>

#include "creatures/DamageCharacter.h"
#include "creatures/DamageManagerPlayer.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/projectiles/ProjectileLauncher.h"
#include "support/HeadlessWorld.h"

TEST(ProjectileDamage, ReachesFloatHealthAndWholePointsOfWhatItHits) {
    HeadlessWorld w;
    // The physics system joins the world before any collider is created, so the shots have
    // something to hit.
    w.world.addSystem(std::make_unique<ws::PhysicsSystem>());
    // An enemy straight ahead and a playable animal to the right, each hit on a child part.
    ws::GameObject& enemy = w.scene->createObject("Enemy");
    auto& health = enemy.addComponent<DamageCharacter>();
    health.HealthBar = &w.scene->createObject("Bar", &enemy).addComponent<ws::Image>();
    // The sound source is needed even though nothing is heard: an enemy without one ignores its
    // hits.
    health.audioSource = &enemy.addComponent<ws::AudioSource>();
    ws::GameObject& torso = w.scene->createObject("Torso", &enemy);
    // The colliders sit on child objects while the health sits on the parent, so a hit has to find
    // its way up from the part it struck.
    torso.transform().setPosition({0, 1, 15});
    torso.addComponent<ws::BoxCollider>().size = {1, 2, 1};

    ws::GameObject& animal = w.scene->createObject("Animal");
    auto& points = animal.addComponent<DamageManagerPlayer>();
    ws::GameObject& flank = w.scene->createObject("Flank", &animal);
    flank.transform().setPosition({15, 1, 0});
    flank.addComponent<ws::BoxCollider>().size = {1, 2, 1};

    ws::GameObject& gun = w.scene->createObject("Gun");
    gun.transform().setPosition({0, 1, 0});
    auto& launcher = gun.addComponent<ws::ProjectileLauncher>();
    launcher.damage = 7.9f;
    w.frames(1);
    gun.sendMessage("Fire");
    w.frames(30);
    EXPECT_FLOAT_EQ(health.currentHealth, 100.f - 7.9f);

    // A quarter turn about the vertical axis swings the barrel from +z to +x, where the flank
    // stands 15 m away.
    gun.transform().setEulerAngles({0, 90, 0});
    w.frames(15);
    gun.sendMessage("Fire");
    w.frames(30);
    EXPECT_EQ(points.hp, 100 - 7) << "whole points: the float damage truncated";
    // The enemy still has 92.1, so the second shot reached the animal alone, which is left with
    // 93.
    EXPECT_FLOAT_EQ(health.currentHealth, 100.f - 7.9f);
}
