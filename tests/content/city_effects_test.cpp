// The city's effect templates: each is a stored template with its emitters; copies burst, die
// down on their own and leave only what is meant to stay — a car's wreck fire that holds a
// small, steady number of particles however long it burns, a drum fire that has faded when it
// is taken away at 8 s, and building dust sized to its building and gone within its 3 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/CityEffects.h"
#include "content/CityProps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/ParticleSystem.h"
#include "rampage/Building.h"
#include "support/HeadlessWorld.h"

namespace {
using ws::Vec3;

int liveParticles(const ws::GameObject& root) {
    int n = 0;
    for (const ws::ParticleSystem* p : root.getComponentsInChildren<ws::ParticleSystem>())
        n += int(p->particles().size());
    return n;
}

int objectsIn(const ws::Transform& t) {
    int n = 1;
    for (int i = 0; i < int(t.childCount()); ++i) n += objectsIn(t.child(i));
    return n;
}

const ws::Quat kTurned = ws::quatFromEuler({0.f, 35.f, 0.f});

TEST(CityEffects, EachIsAStoredTemplateWithItsEmitters) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    const struct {
        ws::GameObject& made;
        const char* name;
        int emitters;  // at least
    } cases[] = {
        {city_fx::makeGasCylinderTemplate(s), "GasCyclinder", 4},
        {city_fx::makeFireTemplate(s), "fire", 3},
        {city_fx::makeCarExplosionTemplate(s), "CarExpolosion", 8},
        {city_fx::makeBuildingExplosionTemplate(s), "BuildingExplosionEffect", 4},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.made.isTemplate()) << c.name;
        EXPECT_EQ(c.made.name(), c.name);
        EXPECT_EQ(s.findTemplate(c.name), &c.made) << c.name;
        EXPECT_GE(int(c.made.getComponentsInChildren<ws::ParticleSystem>(true).size()), c.emitters) << c.name;
        // A template shows nothing by itself.
        EXPECT_EQ(s.find(c.name), nullptr) << c.name;
    }
}

TEST(CityEffects, ACarExplosionBurstsThenSettlesToASmallSteadyFire) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    ws::GameObject& wreck = city::makeCarWreck(s, {10.f, 0.f, -4.f}, 35.f);
    ws::GameObject& blast = s.instantiate(city_fx::makeCarExplosionTemplate(s), wreck.transform().position(), kTurned);
    blast.transform().setParent(&wreck.transform(), true);

    int peak = 0;
    for (int i = 0; i < 100; ++i) {  // the first 2 s
        w.frames(1);
        peak = std::max(peak, liveParticles(blast));
    }
    w.frames(500);  // 12 s in: the blast, the blaze and the smoke column are over
    const int objectsAtRest = objectsIn(blast.transform());
    int most = 0, least = 1 << 30;
    for (int i = 0; i < 1500; ++i) {  // half a minute more
        w.frames(1);
        const int n = liveParticles(blast);
        most = std::max(most, n);
        least = std::min(least, n);
    }
    EXPECT_GE(peak, 80) << "a blast worth the name";
    EXPECT_LE(most, 30) << "a wreck's fire costs a few particles, twenty wrecks at once";
    EXPECT_GT(least, 3) << "it keeps burning";
    EXPECT_EQ(objectsIn(blast.transform()), objectsAtRest) << "nothing is added while it burns on";
    EXPECT_LE(objectsAtRest, 4) << "the burst's emitters and the thrown parts are gone";
    EXPECT_EQ(blast.transform().parent(), &wreck.transform());
}

TEST(CityEffects, TheDrumFireHasDiedDownWhenItIsTakenAwayAndTheBurntDrumStays) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    const Vec3 at{-3.f, 0.14f, 6.f};
    ws::GameObject& drum = s.instantiate(city_fx::makeGasCylinderTemplate(s), at, kTurned);
    ws::GameObject& fire = s.instantiate(city_fx::makeFireTemplate(s), at, kTurned);
    fire.transform().setParent(&drum.transform(), true);
    w.world.remove(fire, 8.0);  // as the barrel does

    w.frames(150);  // 3 s: burning
    EXPECT_GT(liveParticles(fire), 15);
    // The thrown plates came down on the street and lie there, none under it.
    const auto pieces = drum.getComponentsInChildren<FlyingPiece>();
    ASSERT_FALSE(pieces.empty());
    for (const FlyingPiece* p : pieces) {
        const float y = p->transform().position().y;
        EXPECT_GE(y, at.y) << p->gameObject().name();
        EXPECT_LT(y, at.y + 0.3f) << p->gameObject().name() << " still in the air";
    }
    w.frames(248);  // 7.96 s: the last moment before the fire is removed
    EXPECT_EQ(liveParticles(fire), 0) << "flames would vanish at once";
    w.frames(5);
    EXPECT_EQ(drum.transform().find("fire"), nullptr);
    // What is left for good: the burnt drum and its scorch mark, nothing flying or burning.
    w.frames(100);
    EXPECT_TRUE(drum.getComponentsInChildren<FlyingPiece>().empty());
    EXPECT_EQ(liveParticles(drum), 0);
    EXPECT_NE(drum.transform().find("Burnt Drum"), nullptr);
}

TEST(CityEffects, BuildingDustFitsItsBuildingAndIsGoneWithinItsThreeSeconds) {
    for (int k = 0; k < city::kBuildingKinds; ++k) {
        HeadlessWorld w;
        ws::Scene& s = *w.scene;
        const auto kind = city::BuildingKind(k);
        const Vec3 at{20.f, 0.f, 30.f};
        ws::GameObject& building = city::makeBuilding(s, at, 90.f, kind, k);
        building.addComponent<Building>();
        // Another building down the street is not the one that fell.
        city::makeBuilding(s, at + Vec3(30.f, 0.f, 0.f), 0.f, city::BuildingKind::Office, 9).addComponent<Building>();
        ws::GameObject& dust = s.instantiate(city_fx::makeBuildingExplosionTemplate(s), at, kTurned);
        w.world.remove(dust, 3.0);  // as the building does

        const Vec3 size = city::buildingSize(kind);
        const Vec3 fitted = dust.getComponent<BuildingDustFit>()->fitted;
        // Turned a quarter: its footprint's sides swap.
        EXPECT_NEAR(fitted.x + fitted.z, size.x + size.z, 3.f) << k;
        EXPECT_NEAR(fitted.y, size.y, 2.f) << k;

        int peak = 0;
        float highest = 0.f;
        for (int i = 0; i < 149; ++i) {  // up to 2.98 s
            w.frames(1);
            peak = std::max(peak, liveParticles(dust));
            for (const ws::ParticleSystem* p : dust.getComponentsInChildren<ws::ParticleSystem>())
                for (const ws::Particle& q : p->particles()) highest = std::max(highest, q.position.y);
        }
        EXPECT_GE(peak, 80) << k;
        EXPECT_LE(peak, 250) << k << ": the software renderer pays for every big puff";
        EXPECT_GT(highest, size.y * 0.4f) << k << ": the plume rises up the walls";
        EXPECT_EQ(liveParticles(dust), 0) << k << ": dust would vanish at once when it is taken away";
    }
}

}  // namespace
