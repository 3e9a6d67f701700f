// The bullet's flight rules and the hit zones: what the swept test hits and in which order,
// zone damage, the damage message, sounds and marks, and the presets' reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "support/Probe.h"
#include "weapon/RangeFixture.h"
#include "weapon/bullet/Hit_Body.h"
#include "weapon/bullet/Hit_Head.h"
#include "weapon/bullet/Hit_Normal.h"
#include "weapon/bulletcam/AS_ActionCamera.h"

namespace {

/// Receives the damage message like a health component does, and notes who got it.
class DamageRecorder : public ws::Component {
    WS_COMPONENT(DamageRecorder)
    WS_OPERATIONS
  public:
    static inline std::vector<std::string> journal;
    void ApplyDamage(float amount) { journal.push_back(gameObject().name() + ":" + std::to_string(int(amount))); }
};
WS_DEFINE_OPERATIONS(DamageRecorder, t.add("ApplyDamage", &DamageRecorder::ApplyDamage);)

/// A headless world with physics and a bullet template flying along +Z from the origin.
struct Lane {
    HeadlessWorld w;
    ws::GameObject* bulletTemplate = nullptr;

    Lane() {
        DamageRecorder::journal.clear();
        w.world.addSystem(std::make_unique<ws::PhysicsSystem>());
        ws::GameObject& b = w.scene->createTemplate("Bullet");
        b.setTag("Bullet");
        b.addComponent<ws::Rigidbody>().useGravity = false;
        b.addComponent<AS_Bullet>().setEnabled(false);
        bulletTemplate = &b;
    }
    AS_Bullet& flight() { return *bulletTemplate->getComponent<AS_Bullet>(); }
    ws::GameObject& box(const std::string& name, float z, const char* tag = nullptr, float depth = 0.2f) {
        ws::GameObject& o = w.scene->createObject(name);
        if (tag) o.setTag(tag);
        o.transform().setPosition({0.f, 0.f, z});
        o.addComponent<ws::BoxCollider>().size = {2.f, 2.f, depth};
        o.addComponent<DamageRecorder>();
        return o;
    }
    /// Fires a copy of the template from the origin along +Z.
    ws::GameObject& fire() {
        ws::GameObject& b = w.scene->instantiate(*bulletTemplate, ws::Vec3(0.f), ws::Quat(1.f, 0.f, 0.f, 0.f));
        b.getComponent<AS_Bullet>()->setEnabled(true);
        return b;
    }
};

}  // namespace

TEST(Bullet, StretchStrikesAllItMeetsNearestFirstAndPassesPlayers) {
    // 15.8 m per step: the player, the near zone, the wall and the far zone lie in two
    // stretches; everything in the stretch is struck in order, even past the wall, and the
    // bullet goes at the end of that frame.
    Lane lane;
    lane.box("Friend", 25.f, "Player").addComponent<Hit_Body>();
    lane.box("Far", 40.f).addComponent<Hit_Body>();
    lane.box("Near", 35.f).addComponent<Hit_Body>();
    lane.box("Wall", 36.f, "scene");
    ws::Ref<ws::GameObject> bullet = &lane.fire();
    lane.w.frames(10);
    EXPECT_EQ(DamageRecorder::journal, (std::vector<std::string>{"Near:10", "Far:10"}));
    EXPECT_FALSE(bullet);
}

TEST(Bullet, EachColliderOnceNothingBehindTheMuzzle) {
    // A slow bullet (1 m per step) tests 2 m behind it each step, so each stretch overlaps
    // the last; frames of five steps keep it alive past its first hit.
    Lane lane;
    lane.flight().MuzzleVelocity = 50.f;
    lane.flight().DestroyWhenHit = false;
    for (auto [name, z] : {std::pair{"Second", 26.5f}, std::pair{"First", 26.f}, std::pair{"Behind", -0.5f}})
        lane.box(name, z).addComponent<Hit_Body>();
    lane.fire();
    for (int i = 0; i < 8; ++i) lane.w.frames(1, 0.1);
    EXPECT_EQ(DamageRecorder::journal, (std::vector<std::string>{"First:10", "Second:10"}));
}

TEST(Bullet, LaunchTestReachesTwentyMetres) {
    for (auto [z, atLaunch] : {std::pair{12.f, true}, std::pair{19.5f, true}, std::pair{24.f, false}}) {
        SCOPED_TRACE(z);
        Lane lane;
        lane.box("Target", z).addComponent<Hit_Body>();
        ws::Ref<ws::GameObject> bullet = &lane.fire();
        lane.w.frames(1);
        AS_Bullet* flight = bullet ? bullet->getComponent<AS_Bullet>() : nullptr;
        EXPECT_EQ(!bullet, atLaunch) << "a launch hit removes the bullet at the end of that frame";
        if (flight) {
            EXPECT_FALSE(flight->firsthited);
        }
        lane.w.frames(5);
        EXPECT_EQ(DamageRecorder::journal.size(), 1u);
    }
}

TEST(Bullet, LifetimeEndsAMiss) {
    Lane lane;
    ws::Ref<ws::GameObject> bullet = &lane.fire();
    lane.w.frames(145);
    EXPECT_TRUE(bullet);
    lane.w.frames(10);
    EXPECT_FALSE(bullet) << "removed LifeTime (3) game seconds after launch";
}

TEST(HitZone, DamageByZone) {
    struct Case {
        const char* zone;
        float mult;
        int damage;
        int expected;
        int kind;
    };
    for (const Case& c : {Case{"head", 0.f, 10, 30, 2}, Case{"body", 0.f, 10, 10, 0}, Case{"body", 2.5f, 7, 17, 0}}) {
        SCOPED_TRACE(std::string(c.zone) + " x" + std::to_string(c.mult));
        HeadlessWorld w;
        ws::GameObject& animal = w.scene->createObject("Deer");
        auto& health = animal.addComponent<DamageManager>();
        for (int i = 0; i < 3; ++i) health.deadbody.emplace_back(&w.scene->createTemplate("Dead" + std::to_string(i)));
        health.hp = c.expected;  // exactly enough: the hit kills and shows which body it places
        ws::GameObject& part = w.scene->createObject("Part", &animal);
        AS_BulletHiter* zone = nullptr;
        if (std::string(c.zone) == "head") {
            zone = &part.addComponent<Hit_Head>();
        } else {
            auto& b = part.addComponent<Hit_Body>();
            if (c.mult > 0.f) b.DamageMult = c.mult;
            zone = &b;
        }
        auto& shooter = w.scene->createObject("Bullet").addComponent<AS_Bullet>();
        shooter.setEnabled(false);  // not flying: only its figures are read
        shooter.Damage = c.damage;
        shooter.pointShoot = {0.f, 0.f, -50.f};
        w.frames(1);
        EXPECT_EQ(zone->RootObject.get(), &animal) << "a zone belongs to its topmost parent";
        zone->OnHit({{0.f, 0.f, 0.f}, {0.f, 0.f, -1.f}, nullptr, {}, {}}, shooter);
        EXPECT_EQ(health.hp, 0);
        EXPECT_FLOAT_EQ(health.distancedamage, 50.f);
        EXPECT_EQ(DamageManager::KilledAnimal, 1);
        EXPECT_NE(w.scene->find("Dead" + std::to_string(c.kind)), nullptr) << "dead body variant = hit kind";
        EXPECT_NE(w.scene->find("SoundHit"), nullptr);
        w.frames(200);
        EXPECT_EQ(w.scene->find("SoundHit"), nullptr) << "the hit sound object goes after 3 s";
        EXPECT_EQ(w.scene->find("Deer"), nullptr) << "the animal goes a second after it died";
        DamageManager::KilledAnimal = 0;
        Gun::temp = 0;
    }
}

TEST(HitZone, DamageMessageGoesByName) {
    // A template naming "Damage" reaches that operation instead of the standard one.
    Lane lane;
    lane.flight().DamageMethodName = "Damage";
    ws::GameObject& target = lane.box("Target", 30.f);
    ws::GameObject& part = lane.w.scene->createObject("Antler", &target);
    part.transform().setLocalPosition({0.f, 0.f, -0.5f});
    part.addComponent<ws::BoxCollider>().size = {2.f, 2.f, 0.2f};
    part.addComponent<Hit_Normal>();
    Probe& variant = target.addComponent<Probe>();
    lane.fire();
    lane.w.frames(5);
    EXPECT_FLOAT_EQ(variant.lastFloat, 10.f) << "sent up from the struck zone to its parent";
    EXPECT_TRUE(DamageRecorder::journal.empty());
}

TEST(Presets, RedMarkerShotWhoseLineMeetsAHeadGetsTheDetection) {
    RangeFixture r;
    r.aimAt(r.head("Target100"));
    r.aiming().simpleAim->color = camRAy::kOffTarget;  // the marker lags a frame behind the aim
    r.fire();
    EXPECT_FALSE(follow::followChk);
    float slowest = 1.f;
    bool viewStayed = true;
    ASSERT_TRUE(r.until(
        [&] {
            slowest = std::min(slowest, ws::Time::timeScale());
            viewStayed = viewStayed && r.mainCamera().enabled();
            return !r.gun().bullet;
        },
        5000));
    EXPECT_TRUE(viewStayed) << "no bullet camera";
    EXPECT_NEAR(slowest, 0.04f, 1e-3f) << "the closing ray's slow motion";
    EXPECT_EQ(GlobalScripts::HeadShots, 1);
    EXPECT_EQ(r.health("Target100").hp, 70);
}

TEST(Presets, DroppedFollowStillHitsAndTheViewComesBack) {
    RangeFixture r;
    // Bullets without a preset: a follow preset would take the follow up again as soon as
    // its own look-ahead saw the zone.
    r.get<AS_ActionCamera>("ActionCamera").ActionPresets.clear();
    r.aimAt(r.head("Target100"));
    r.fire();
    ws::Ref<ws::GameObject> bullet = r.gun().bullet;
    ASSERT_TRUE(r.until([&] { return bullet->getComponent<bulletRayHit>()->firstDetecte; }, 100));
    // Someone steps into the line of fire: the bullet passes players, the camera lets go.
    ws::GameObject& friendly = r.scene().createObject("Friend");
    friendly.setTag("Player");
    friendly.transform().setPosition(r.mainCamera().transform().position() +
                                     0.5f * (r.head("Target100") - r.mainCamera().transform().position()));
    friendly.addComponent<ws::SphereCollider>().radius = 0.5f;
    ASSERT_TRUE(r.until([&] { return !follow::followChk; }, 20000));
    r.frames(1);
    EXPECT_TRUE(r.mainCamera().enabled()) << "the view is back the frame after the drop";
    EXPECT_TRUE(bullet) << "the bullet flies on";
    ASSERT_TRUE(r.until([&] { return !bullet; }, 20000));
    EXPECT_EQ(r.health("Target100").hp, 70);
    EXPECT_EQ(GlobalScripts::HeadShots, 0) << "no reward once the follow was dropped";
}
