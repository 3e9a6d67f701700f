/*
 * Strikes city props and a building with tagged bodies and triggers, then checks the score,
 * movement, sound, effects and tally that follow. One table of cases names the tag each kind
 * answers to and one it ignores, and four tests run through it with a fresh CityFixture for each
 * case. Score and RampageTally are static, so the checks rely on the score being zero when a
 * fixture starts, and the tests that read the tally reset it before the first strike. BuildingCase
 * adds a house to the same fixture and throws heads at it, three of which bring it down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/physics/TriangleMesh.h"
#include "platform/physics/scene/Collider.h"
#include "rampage/Barrel.h"
#include "rampage/Building.h"
#include "rampage/Cars.h"
#include "rampage/CityFixture.h"
#include "rampage/CityProps.h"
#include "rampage/RampageTally.h"
#include "rampage/wallHited.h"
#include "state/Globalscript.h"

namespace {

using Source = ws::Ref<ws::AudioSource> AudioScript::*;

/// One kind of city object struck once by a body of the tag it answers to.
struct StrikeCase {
    const char* kind;
    /// Puts the component (and its templates) on the prop.
    std::function<void(ws::GameObject&, ws::Scene&)> equip;
    const char* tag;
    /// A tag it must ignore.
    const char* wrongTag;
    bool startsKinematic;
    // Points expected from a single strike. With 0 the object still counts as destroyed in the
    // tally, but not as an object hit.
    float score;
    /// Pushed along its forward; hidden objects cannot be measured.
    enum Push { Pushed, NotPushed, Hidden } push;
    // A pointer to member, so that one table entry can be read from the AudioScript of whichever
    // fixture the case builds.
    Source sound;  ///< nullptr: it has none
    // Names of the templates that equip creates; a strike must leave one copy of each.
    std::vector<const char*> effects;
};

// Builds an equip function that adds a T and then runs set on it. T has to be named at the call,
// as it cannot be deduced from a lambda.
template <class T>
std::function<void(ws::GameObject&, ws::Scene&)> with(std::function<void(T&)> set = {}) {
    return [set](ws::GameObject& o, ws::Scene&) {
        T& c = o.addComponent<T>();
        // Calling an empty std::function throws, so a kind without settings skips it.
        if (set) set(c);
    };
}

// The table behind the four strike tests. Where equip sets no score, the number is what the class
// gives by itself, such as 0.1 for StreetLightpole and 1 for Cars. wallHited stands twice because
// it answers to two tags.
std::vector<StrikeCase> strikeCases() {
    return {
        {"WoodFence",
         with<WoodFence>([](auto& c) { c.score = 2.f; }),
         "Player",
         "Head",
         true,
         2.f,
         StrikeCase::Pushed,
         &AudioScript::MetalFenceSource,
         {}},
        {"MetalFence",
         with<MetalFence>([](auto& c) { c.score = 1.5f; }),
         "Player",
         "Head",
         true,
         1.5f,
         StrikeCase::Pushed,
         &AudioScript::MetalFenceSource,
         {}},
        {"StreetLightpole",
         with<StreetLightpole>(),
         "Player",
         "Head",
         true,
         0.1f,
         StrikeCase::Pushed,
         &AudioScript::PoleSource,
         {}},
        {"Tree",
         with<Tree>([](auto& c) { c.score = 3.f; }),
         "Player",
         "Head",
         true,
         3.f,
         StrikeCase::Pushed,
         nullptr,
         {}},
        {"Electricitypole", with<Electricitypole>(), "Player", "Tail", true, 0.f, StrikeCase::Pushed, nullptr, {}},
        {"GasPipeline", with<GasPipeline>(), "Player", "Head", true, 0.f, StrikeCase::Pushed, nullptr, {}},
        {"Busstop", with<Busstop>(), "Player", "Head", false, 0.f, StrikeCase::Pushed, nullptr, {}},
        {"Embralla", with<Embralla>(), "Player", "Head", false, 0.f, StrikeCase::Pushed, nullptr, {}},
        {"Box",
         with<Box>([](auto& c) { c.score = 4.f; }),
         "Player",
         "Head",
         false,
         4.f,
         StrikeCase::Pushed,
         &AudioScript::Gascylindersource,
         {}},
        {"Barrel",
         [](ws::GameObject& o, ws::Scene& s) {
             auto& b = o.addComponent<Barrel>();
             b.score = 5.f;
             // The templates live in the prop's own scene, where their copies are counted by name.
             // The template itself does not count, as the wrong-tag test expects 0 while it
             // exists.
             b.GasCyclinder = ws::Ref<ws::GameObject>(&s.createTemplate("BurstCylinder"));
             b.fire = ws::Ref<ws::GameObject>(&s.createTemplate("BarrelFire"));
         },
         "Player",
         "Head",
         false,
         5.f,
         StrikeCase::Hidden,
         &AudioScript::Gascylindersource,
         {"BurstCylinder", "BarrelFire"}},
        {"wallHited by the body",
         with<wallHited>([](auto& c) { c.Score = 2.f; }),
         "Player",
         "Head",
         true,
         2.f,
         StrikeCase::NotPushed,
         &AudioScript::BrickWallCollisionSource,
         {}},
        {"wallHited by the tail",
         with<wallHited>([](auto& c) { c.Score = 2.f; }),
         "Tail",
         "Male",
         true,
         2.f,
         StrikeCase::NotPushed,
         &AudioScript::BrickWallCollisionSource,
         {}},
        {"Cars",
         [](ws::GameObject& o, ws::Scene& s) {
             auto& c = o.addComponent<Cars>();
             c.ExplodedCar = ws::Ref<ws::GameObject>(&s.createTemplate("Wreck"));
             c.CarExpolosion = ws::Ref<ws::GameObject>(&s.createTemplate("CarBlast"));
         },
         "Head",
         "Player",
         false,
         1.f,
         StrikeCase::Hidden,
         &AudioScript::CarsoundSource,
         {"Wreck", "CarBlast"}},
    };
}

const ws::Vec3 kAt{0.f, 5.f, 0.f};

/// Throws a `tag` body at the prop and waits for the contact to have done its work; then
/// takes the thrower away so it cannot strike twice.
void strike(CityFixture& city, ws::GameObject& prop, const char* tag, int frames = 30) {
    ws::GameObject& ball = city.striker(tag, kAt);
    auto* body = prop.getComponent<ws::Rigidbody>();
    const bool kinematic = body->isKinematic;
    city.until(
        [&] {
            // Any one sign ends the wait, because no single one fits all kinds: Busstop scores
            // nothing, stays shown and starts free, so only its speed gives the strike away. When
            // nothing answers, the frame limit ends the wait.
            return Globalscript::Score != 0.f || !prop.activeSelf() || body->isKinematic != kinematic ||
                   glm::length(body->velocity()) > 0.05f;
        },
        frames);
    city.frames(1);
    ball.getComponent<ws::Rigidbody>()->setVelocity(ws::Vec3(0.f));
    ball.transform().setPosition({0.f, 5.f, -50.f});
    city.frames(1);
}

TEST(CityObjects, EachKindStruckByItsTagScoresMovesSoundsAndLeavesItsEffects) {
    for (const StrikeCase& c : strikeCases()) {
        SCOPED_TRACE(c.kind);
        CityFixture city;
        ws::GameObject& prop = city.prop("Prop", kAt, c.startsKinematic);
        c.equip(prop, *city.scene);
        // Gives the new component a frame to start before something hits it.
        city.frames(1);
        strike(city, prop, c.tag);

        EXPECT_FLOAT_EQ(Globalscript::Score, c.score);
        auto* body = prop.getComponent<ws::Rigidbody>();
        EXPECT_FALSE(body->isKinematic) << "the body is handed to the physics";
        // The part of the velocity that points along the prop's forward: negative when it is
        // pushed back, near zero when it only falls or moves sideways.
        const float along = glm::dot(body->velocity(), prop.transform().forward());
        if (c.push == StrikeCase::Pushed) {
            EXPECT_GT(along, 0.1f) << "pushed along its forward";
        }
        if (c.push == StrikeCase::NotPushed) {
            EXPECT_LT(std::abs(along), 0.05f);
        }
        EXPECT_EQ(prop.activeSelf(), c.push != StrikeCase::Hidden);
        if (c.sound != nullptr) {
            EXPECT_TRUE(CityFixture::sounding(city.audio->*c.sound));
        }
        for (const char* effect : c.effects) EXPECT_EQ(city.copies(effect), 1) << effect;
    }
}

/// The tally's kind of each case's class.
std::string tallyKind(const std::string& kind) {
    static const std::map<std::string, std::string> kinds = {{"WoodFence", "fence"},
                                                             {"MetalFence", "fence"},
                                                             {"StreetLightpole", "street_light"},
                                                             {"Tree", "tree"},
                                                             {"Electricitypole", "pole"},
                                                             {"GasPipeline", "gas_pipe"},
                                                             {"Busstop", "bus_stop"},
                                                             {"Embralla", "umbrella"},
                                                             {"Box", "box"},
                                                             {"Barrel", "barrel"},
                                                             {"Cars", "car"}};
    const auto it = kinds.find(kind);
    // Both wallHited entries carry labels that are not class names, so they miss the map and come
    // out as a wall. A new kind has to be entered in the map, or it would be taken for a wall too.
    return it != kinds.end() ? it->second : "wall";
}

/// A striking part as the animal's are: a trigger tagged `tag` riding on a kinematic body,
/// moved into the prop; it pushes nothing, it only comes in.
void strikeWithTrigger(CityFixture& city, ws::GameObject& prop, const char* tag) {
    ws::GameObject& part = city.scene->createObject(std::string("Striking ") + tag);
    part.setTag(tag);
    part.transform().setPosition(kAt - ws::Vec3(3.f, 0.f, 0.f));
    auto& box = part.addComponent<ws::BoxCollider>();
    box.size = ws::Vec3(0.6f);
    box.isTrigger = true;
    part.addComponent<ws::Rigidbody>().isKinematic = true;
    city.frames(2);
    // The box is 0.6 m wide, so with its centre 0.6 m off it covers 0.3 to 0.9 m from the prop's
    // centre and reaches into its side.
    part.transform().setPosition(kAt - ws::Vec3(0.6f, 0.f, 0.f));
    city.frames(3);
    // Out again and back in: a second strike of the same part.
    part.transform().setPosition(kAt - ws::Vec3(3.f, 0.f, 0.f));
    // Time for the contact to end; without it the part would not count as coming in again.
    city.frames(3);
    if (prop.activeSelf()) {
        part.transform().setPosition(kAt - ws::Vec3(0.6f, 0.f, 0.f));
        // The first strike freed the body and may have pushed it away, so it is stopped and put
        // back for the part to meet it again.
        if (auto* body = prop.getComponent<ws::Rigidbody>()) body->setVelocity(ws::Vec3(0.f));
        prop.transform().setPosition(kAt);
        city.frames(3);
    }
    part.transform().setPosition({0.f, 5.f, -60.f});
    city.frames(1);
}

TEST(CityObjects, AStrikingTriggerOfItsTagCountsAsTheContactAndTheTallyCountsTheObjectOnce) {
    for (const StrikeCase& c : strikeCases()) {
        SCOPED_TRACE(c.kind);
        CityFixture city;
        // The tally is static and would still hold the previous case's object.
        RampageTally::reset();
        ws::GameObject& prop = city.prop("Prop", kAt, c.startsKinematic);
        c.equip(prop, *city.scene);
        city.frames(1);
        strikeWithTrigger(city, prop, c.tag);

        const bool once = c.push == StrikeCase::Hidden;
        // Box scores 4 for each of two strikes, 8 in all; Barrel is hidden by the first and stays
        // at 5.
        EXPECT_FLOAT_EQ(Globalscript::Score, once ? c.score : 2.f * c.score) << "each strike scores";
        EXPECT_FALSE(prop.getComponent<ws::Rigidbody>()->isKinematic);
        EXPECT_EQ(prop.activeSelf(), c.push != StrikeCase::Hidden);
        const auto& destroyed = RampageTally::destroyedByKind();
        // An assert, because the lines below read the first entry and an empty map has none.
        ASSERT_EQ(destroyed.size(), 1u);
        EXPECT_EQ(destroyed.begin()->first, tallyKind(c.kind));
        EXPECT_EQ(destroyed.begin()->second, 1) << "wrecked once, however often struck";
        EXPECT_EQ(RampageTally::objectsHit(), c.score > 0.f ? 1 : 0) << "one distinct object, if it scored";
    }
}

TEST(CityObjects, AStrikingTriggerOfAnotherTagDoesNothing) {
    for (const StrikeCase& c : strikeCases()) {
        SCOPED_TRACE(c.kind);
        CityFixture city;
        RampageTally::reset();
        ws::GameObject& prop = city.prop("Prop", kAt, c.startsKinematic);
        c.equip(prop, *city.scene);
        city.frames(1);
        strikeWithTrigger(city, prop, c.wrongTag);
        EXPECT_EQ(Globalscript::Score, 0.f);
        EXPECT_TRUE(prop.activeSelf());
        EXPECT_TRUE(RampageTally::destroyedByKind().empty());
    }
}

TEST(CityObjects, AWrongTagDoesNothing) {
    for (const StrikeCase& c : strikeCases()) {
        SCOPED_TRACE(c.kind);
        CityFixture city;
        ws::GameObject& prop = city.prop("Prop", kAt, c.startsKinematic);
        c.equip(prop, *city.scene);
        city.frames(1);
        strike(city, prop, c.wrongTag);

        EXPECT_EQ(Globalscript::Score, 0.f);
        EXPECT_EQ(prop.getComponent<ws::Rigidbody>()->isKinematic, c.startsKinematic);
        EXPECT_TRUE(prop.activeSelf());
        if (c.sound != nullptr) {
            EXPECT_FALSE(CityFixture::sounding(city.audio->*c.sound));
        }
        for (const char* effect : c.effects) EXPECT_EQ(city.copies(effect), 0) << effect;
    }
}

TEST(CityObjects, EveryContactScoresAgainAndTenPolesMakeOnePoint) {
    CityFixture city;
    ws::GameObject& fence = city.prop("Fence", kAt, true);
    fence.addComponent<MetalFence>().score = 2.f;
    city.frames(1);
    for (int i = 0; i < 3; ++i) {
        // Stopped and put back where it stood, so the next throw meets it again.
        auto* body = fence.getComponent<ws::Rigidbody>();
        body->setVelocity(ws::Vec3(0.f));
        body->setAngularVelocity(ws::Vec3(0.f));
        fence.transform().setPosition(kAt);
        fence.transform().setRotation(ws::Quat(1.f, 0.f, 0.f, 0.f));
        const float before = Globalscript::Score;
        ws::GameObject& ball = city.striker("Player", kAt);
        city.until([&] { return Globalscript::Score != before; }, 30);
        // Each spent ball is parked 5 m behind the last, at -50, -55 and -60, so that they do not
        // land in one another.
        ball.transform().setPosition({0.f, 5.f, -50.f - 5.f * float(i)});
        ball.getComponent<ws::Rigidbody>()->setVelocity(ws::Vec3(0.f));
        city.frames(2);
    }
    EXPECT_FLOAT_EQ(Globalscript::Score, 6.f);

    Globalscript::Score = 0.f;
    // Added up in float, ten times 0.1 comes to 1.0000001, so cutting off the fraction leaves 1. A
    // temporary pole is made just to read its default score.
    for (int i = 0; i < 10; ++i) Globalscript::Score += StreetLightpole().score;
    EXPECT_EQ(int(Globalscript::Score), 1) << "the whole part of ten pole contacts";
}

/// A building standing on the street, struck three times by a head.
struct BuildingCase : CityFixture {
    // Plain pointers to what the scene owns. They must not be followed once the house has been
    // removed.
    ws::GameObject* house = nullptr;
    Building* building = nullptr;

    // Chooses what happens after the collapse. The building switches off a mesh collider when it
    // falls, so a solid mesh sinks through the street, while a box stays solid and comes to rest
    // on it.
    explicit BuildingCase(bool solidMesh) {
        house = &scene->createObject("House");
        house->transform().setPosition({0.f, 4.f, 0.f});
        if (solidMesh) {
            auto mesh = std::make_shared<ws::TriangleMesh>();
            // Half sizes, giving the same 4 by 8 by 4 m as the box below. With the centre at 4 m
            // the foot stands on the street at 0.
            const float x = 2.f, y = 4.f, z = 2.f;
            mesh->vertices = {{-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z},
                              {-x, -y, z},  {x, -y, z},  {x, y, z},  {-x, y, z}};
            // Twelve triangles, two to a face, wound so that their right-hand normals point
            // outwards. Vertices 0 to 3 are the corners at -z and 4 to 7 the same corners at +z.
            mesh->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                             3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
            house->addComponent<ws::MeshCollider>().mesh = mesh;
        } else {
            house->addComponent<ws::BoxCollider>().size = {4.f, 8.f, 4.f};
        }
        auto& body = house->addComponent<ws::Rigidbody>();
        body.isKinematic = true;
        body.mass = 20.f;
        building = &house->addComponent<Building>();
        building->BuildingExplosionEffect = ws::Ref<ws::GameObject>(&scene->createTemplate("Dust"));
        frames(1);
    }

    /// A head thrown at the wall once.
    void headButt() {
        ws::GameObject& ball = striker("Head", {-2.f, 4.f, 0.f});
        const int before = building->AttackingHit;
        // Waits for the hit counter to move, or gives up after 30 frames, which the tests notice
        // by the count or the missing collapse.
        until([&] { return building->AttackingHit != before; }, 30);
        ball.getComponent<ws::Rigidbody>()->setVelocity(ws::Vec3(0.f));
        // The count before this butt spreads the spent balls: -30, -33 and -36 for the first
        // three.
        ball.transform().setPosition({-30.f, 4.f, -30.f - float(before) * 3.f});
        frames(1);
    }
};

TEST(CityBuilding, TwoHeadButtsShakeItForASecondAndTheThirdBringsItDown) {
    BuildingCase city(true);
    city.headButt();
    EXPECT_EQ(city.building->AttackingHit, 1);
    EXPECT_TRUE(ws::Log::contains("Head Striker Head"));
    EXPECT_TRUE(city.building->shaking());
    // With the frame at the end of headButt this is 1.12 s, just over the one-second shake.
    city.frames(55);
    EXPECT_FALSE(city.building->shaking()) << "a one-second shake";
    EXPECT_EQ(Globalscript::Score, 0.f);

    city.headButt();
    EXPECT_TRUE(city.building->shaking());
    EXPECT_EQ(Globalscript::Score, 0.f);
    EXPECT_TRUE(city.house->getComponent<ws::Rigidbody>()->isKinematic) << "still standing";

    city.headButt();
    EXPECT_EQ(city.building->AttackingHit, 3);
    EXPECT_TRUE(city.building->collapsed());
    EXPECT_FLOAT_EQ(Globalscript::Score, 3.5f);
    EXPECT_FALSE(city.house->getComponent<ws::Rigidbody>()->isKinematic);
    EXPECT_FALSE(city.house->getComponent<ws::MeshCollider>()->enabled());
    EXPECT_TRUE(CityFixture::sounding(city.audio->HousesoundSource));
    EXPECT_EQ(city.copies("Dust"), 1);
    city.frames(50);
    EXPECT_TRUE(city.building->shaking()) << "it shakes on while it goes down";
    // Together with the 50 before, 160 frames or 3.2 s after the third butt, just past the dust's
    // time.
    city.frames(110);
    EXPECT_EQ(city.copies("Dust"), 0) << "the dust shows for 3 s";
}

TEST(CityBuilding, ACollapsedBuildingSinksOutOfSightAndIsRemovedInsteadOfFallingForever) {
    BuildingCase city(true);
    for (int i = 0; i < 3; ++i) city.headButt();
    ASSERT_TRUE(city.building->collapsed());
    // A Ref reads null once the house is gone, where the fixture's plain pointer would dangle.
    ws::Ref<ws::GameObject> house(city.house);
    float lowest = 0.f;
    const bool gone = city.until(
        [&] {
            // Removal shows either as a null Ref or as a house marked for it. Null has to be asked
            // first, as the other question and the position need a house that is still there.
            if (house.get() == nullptr || house->removing()) return true;
            lowest = std::min(lowest, house->transform().position().y);
            return false;
        },
        500);
    EXPECT_TRUE(gone) << "still falling after 10 s";
    // The centre starts at 4 m. At -12 the roof, 4 m higher, would be at -8, a full house height
    // under the street.
    EXPECT_GT(lowest, -12.f) << "removed once its own height under the street";
}

TEST(CityBuilding, RubbleThatLandsOnSomethingStaysStillAndALaterButtShakesItWithoutScore) {
    // Without a solid mesh to take away, the collapsed building's own box lands on the street.
    BuildingCase city(false);
    for (int i = 0; i < 3; ++i) city.headButt();
    ASSERT_TRUE(city.building->collapsed());
    // Turns the rest time into frames of 0.02 s, with one second more for the drop and the
    // landing.
    city.frames(int(city.building->restAfterSeconds / 0.02f) + 50);
    ASSERT_NE(city.house, nullptr);
    EXPECT_FALSE(city.house->removing());
    EXPECT_FALSE(city.building->shaking()) << "lying still, it stops shaking";
    EXPECT_GT(city.house->transform().position().y, 0.f);

    const float score = Globalscript::Score;
    ws::GameObject& ball = city.striker("Head", city.house->transform().position() - ws::Vec3(1.f, 0.f, 0.f));
    city.until([&] { return city.building->AttackingHit == 4; }, 40);
    ball.transform().setPosition({-40.f, 4.f, -40.f});
    EXPECT_EQ(city.building->AttackingHit, 4);
    EXPECT_TRUE(city.building->shaking());
    EXPECT_EQ(Globalscript::Score, score) << "only the third butt scores";
    city.frames(60);
    EXPECT_FALSE(city.building->shaking());
}

}  // namespace

namespace {

TEST(CityBuilding, PunchShocksComingInCountLikeHeadButtsAndItsRubbleShowsAsItComesDown) {
    BuildingCase city(true);
    RampageTally::reset();
    ws::GameObject& heap = city.scene->createObject("Heap");
    heap.setActive(false);
    city.building->Rubble = ws::Ref<ws::GameObject>(&heap);
    for (int i = 0; i < 3; ++i) {
        // A fresh shock each time, as each punch drops its own.
        ws::GameObject& shock = city.scene->createObject("Shock");
        shock.setTag("Head");
        // A 2 m box centred at -2.5 covers -3.5 to -1.5, half a metre into the wall at -2.
        shock.transform().setPosition({-2.5f, 4.f, 0.f});
        auto& box = shock.addComponent<ws::BoxCollider>();
        box.size = ws::Vec3(2.f);
        box.isTrigger = true;
        shock.addComponent<ws::Rigidbody>().isKinematic = true;
        city.frames(3);
        EXPECT_EQ(city.building->AttackingHit, i + 1);
        EXPECT_EQ(heap.activeSelf(), i == 2);
        city.world.remove(shock);
        city.frames(1);
    }
    EXPECT_TRUE(city.building->collapsed());
    EXPECT_FLOAT_EQ(Globalscript::Score, 3.5f);
    // Three hits on one building make one entry; at throws if the kind is missing, which fails the
    // test.
    EXPECT_EQ(RampageTally::destroyedByKind().at("building"), 1);
    EXPECT_EQ(RampageTally::objectsHit(), 1);
}

}  // namespace
