// The city under the brute's hands, played through the display: a parked car is lifted over
// the head and thrown, and blows up where it comes down; a kick knocks a wall loose for its
// score; a ground punch blows a car into its wreck; three punches bring a building down into
// its rubble; and the mission's tally counts what went.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <limits>

#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/ui/Text.h"
#include "rampage/Building.h"
#include "rampage/Cars.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/RampageTally.h"
#include "rampage/street/StreetFixture.h"
#include "rampage/wallHited.h"
#include "state/Globalscript.h"

namespace {

using ws::Vec3;

/// Stands the brute at `at` turned `yaw` degrees, still.
void standAt(Street& s, const Vec3& at, float yaw) {
    ws::GameObject& brute = s.animal(0);
    brute.transform().setPositionAndRotation(at, ws::quatFromEuler({0.f, yaw, 0.f}));
    // Velocity left from before would carry the brute off the spot it was just put on. The ten
    // frames let physics and the probe for nearby cars catch up before a test looks at the
    // buttons.
    if (auto* body = brute.getComponent<ws::Rigidbody>()) body->setVelocity(Vec3(0.f));
    s.frames(10);
}

// Counts hidden parents too: a button that is on inside a group that is off is not shown.
bool shown(Street& s, const std::string& path) {
    return s.at(path).activeInHierarchy();
}

/// The shown city object of a kind (its root's name, numbered) nearest to `to`.
ws::GameObject& nearest(Street& s, const std::string& root, const Vec3& to) {
    ws::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& o : s.scene().objects()) {
        // The space after the root matters: "Car " matches "Car 12" but not "CarExpolosion".
        // `rfind` from position 0 can match only at the start of the name.
        if (o->isTemplate() || !o->activeInHierarchy() || o->name().rfind(root + " ", 0) != 0) continue;
        // Parts that share the naming but have no body of their own are passed over, since the
        // tests strike and move what they get.
        if (o->getComponent<ws::Rigidbody>() == nullptr) continue;
        const float d = glm::length(o->transform().position() - to);
        if (d < bestDistance) {
            bestDistance = d;
            best = o.get();
        }
    }
    // Throwing keeps the returned reference valid in every case; an empty city stops the test with
    // the kind that was looked for.
    if (best == nullptr) throw std::runtime_error("no " + root);
    return *best;
}

Vec3 missionStart(Street& s) {
    return s.object("Mission Start 0").transform().position();
}

/// Live copies of a template by its name.
int copies(Street& s, const std::string& name) {
    // The name must match exactly, and objects already on their way out are not counted, so a copy
    // replaced in the same frame is not counted twice.
    int n = 0;
    for (const auto& o : s.scene().objects())
        if (!o->isTemplate() && !o->removing() && o->activeInHierarchy() && o->name() == name) ++n;
    return n;
}

/// Faces a car from its side, a stride away across it.
void besideCar(Street& s, ws::GameObject& car, float gap) {
    const Vec3 at = car.transform().position();
    // The brute goes `gap` units to the car's left and looks along its right axis, so straight at
    // it. With right = (1, 0, 0) and a gap of 2.6 it stands at x - 2.6 with yaw atan2(1, 0) = 90
    // degrees. Its height is set to the ground, not to the car's centre.
    const Vec3 across = car.transform().right();
    const Vec3 from = at - across * gap;
    const float yaw = glm::degrees(std::atan2(across.x, across.z));
    standAt(s, {from.x, 0.f, from.z}, yaw);
}

void punch(Street& s) {
    s.hands.clickAt(s.centreOf("HUD/Controls/PunchBtn"), PlayerInput::Hand::Finger);
    // The press only starts the punch; its hit falls later in the movement. The wait lets the blow
    // land and the move end, so punches can follow each other.
    s.seconds(2.f);
}

TEST(CityWrecking, AParkedCarIsLiftedOverTheHeadAndThrownAndBlowsUpWhereItComesDown) {
    Street s;
    ws::GameObject& car = nearest(s, "Car", missionStart(s));
    // Read while the car is whole, for comparison with the score after the blast.
    const float worth = car.getComponent<Cars>()->score;
    EXPECT_FALSE(shown(s, "HUD/Controls/CarPickBtn")) << "no car under the probe at the start";
    besideCar(s, car, 2.6f);
    ASSERT_TRUE(shown(s, "HUD/Controls/CarPickBtn"));
    ASSERT_TRUE(s.hands.press("CarPickBtn"));
    // Time for the whole lift. The hands touch the car on the way up, which must neither blow it
    // up nor pay for it: the score is still 0 below.
    s.seconds(2.4f);
    ASSERT_TRUE(car.activeSelf()) << "the lifting hands do not blow up the car they lift";
    ASSERT_NE(car.transform().parent(), nullptr) << "in the brute's hands";
    EXPECT_GT(car.transform().position().y, 3.f) << "over its head";
    EXPECT_TRUE(car.getComponent<ws::Rigidbody>()->isKinematic);
    ASSERT_TRUE(shown(s, "HUD/Controls/CarThrowBtn"));
    EXPECT_FALSE(shown(s, "HUD/Controls/KickBtn")) << "no kicking with a car in the hands";
    EXPECT_EQ(Globalscript::Score, 0.f);

    // Turned down the street with it (the stick stands for the player's turn).
    const ws::Vec2 stick = s.centreOf("HUD/Controls/MoveJoystick");
    s.hands.down(stick, PlayerInput::Hand::Finger);
    // The finger moves 20 pixels a step to 80 from the centre and is then held for 0.8 s, so the
    // brute has time to turn before the throw.
    for (int i = 1; i <= 4; ++i) s.hands.moveTo(stick + ws::Vec2(0.f, -20.f * float(i)), PlayerInput::Hand::Finger);
    s.seconds(0.8f);
    s.hands.up(PlayerInput::Hand::Finger);
    // Both are taken before the throw, because the brute may turn and the car leaves its hands;
    // the wreck's place is measured against them.
    const Vec3 facing = s.animal(0).transform().forward();
    const Vec3 released = car.transform().position();
    ASSERT_TRUE(s.hands.press("CarThrowBtn"));
    s.seconds(1.f);
    EXPECT_EQ(car.transform().parent(), nullptr) << "let go";
    s.seconds(3.f);
    EXPECT_FALSE(car.activeSelf()) << "it blew up as it came down";
    ASSERT_GE(copies(s, "ExplodedCar"), 1);
    ws::GameObject* wreck = nullptr;
    for (const auto& o : s.scene().objects())
        if (!o->isTemplate() && o->activeInHierarchy() && o->name() == "ExplodedCar") wreck = o.get();
    ASSERT_NE(wreck, nullptr);
    // Only the part of the flight along the old facing counts: a wreck 8 units ahead and 3 to the
    // side gives 8, one thrown backwards a negative number.
    EXPECT_GT(glm::dot(wreck->transform().position() - released, facing), 5.f) << "thrown the way the brute faced";
    // At least the car's worth, not exactly: whatever else the throw or the blast strikes may add
    // to it.
    EXPECT_GE(Globalscript::Score, worth);
    EXPECT_GE(RampageTally::destroyedByKind().at("car"), 1);
    s.seconds(1.f);
    EXPECT_FALSE(shown(s, "HUD/Controls/CarThrowBtn"));
    EXPECT_TRUE(shown(s, "HUD/Controls/KickBtn"));
    // The "Head" tag is what makes the hand collider strike. If it stayed on after the throw,
    // walking into things would wreck them.
    EXPECT_FALSE(s.animal(0).getComponent<MyThirdPersonCharacter>()->HandCollider->gameObject().compareTag("Head"))
        << "the hands strike no more once the car has gone";
}

TEST(CityWrecking, AKickKnocksAWallLooseForItsScore) {
    Street s;
    ws::GameObject& wall = nearest(s, "Wall", missionStart(s));
    auto* body = wall.getComponent<ws::Rigidbody>();
    ASSERT_TRUE(body->isKinematic) << "standing until struck";
    // Square in front of it, a stride off its face.
    const Vec3 at = wall.transform().position();
    const Vec3 face = wall.transform().forward();
    // A wall can be faced from two sides. The one nearer the mission start is taken, so the brute
    // stands on the street side; `toWall` is computed afterwards so that the yaw fits whichever
    // side was chosen.
    Vec3 from = at - face * 2.f;
    if (glm::length(from - missionStart(s)) > glm::length(at + face * 2.f - missionStart(s))) from = at + face * 2.f;
    const Vec3 toWall = at - from;
    standAt(s, {from.x, at.y, from.z}, glm::degrees(std::atan2(toWall.x, toWall.z)));
    // Ten frames have passed in standAt. Still kinematic, the wall was not set loose by the brute
    // merely standing there, so the kick alone accounts for what follows.
    ASSERT_TRUE(body->isKinematic) << "out of the body's reach";
    const float before = Globalscript::Score;
    const ws::Quat standing = wall.transform().rotation();
    s.hands.clickAt(s.centreOf("HUD/Controls/KickBtn"), PlayerInput::Hand::Finger);
    s.seconds(1.5f);
    EXPECT_GE(Globalscript::Score - before, wall.getComponent<wallHited>()->Score);
    EXPECT_GT(ws::angleBetween(wall.transform().rotation(), standing), 0.2f) << "knocked over, not left standing";
    auto* character = s.animal(0).getComponent<MyThirdPersonCharacter>();
    // The foot carries the "Tail" tag only while a kick is under way; by now the kick is over and
    // the tag must be gone.
    EXPECT_FALSE(character->kickCollider->gameObject().compareTag("Tail")) << "the foot strikes only through the kick";
    EXPECT_GT(wall.getComponent<wallHited>()->Score, 0.f);
    EXPECT_FALSE(body->isKinematic) << "knocked loose";
    // `destroyedByKind` is a map, so this checks that walls have an entry at all, not how many
    // fell.
    EXPECT_EQ(RampageTally::destroyedByKind().count("wall"), 1u);
    EXPECT_GE(RampageTally::objectsHit(), 1);
}

TEST(CityWrecking, AGroundPunchBlowsACarIntoItsWreckAndTheDisplayCountsIt) {
    Street s;
    ws::GameObject& car = nearest(s, "Car", missionStart(s));
    const Vec3 parked = car.transform().position();
    const float worth = car.getComponent<Cars>()->score;
    // A little farther off than for lifting, where the gap is 2.6: the blow reaches the ground
    // ahead of the brute rather than something in its hands.
    besideCar(s, car, 3.f);
    EXPECT_EQ(s.at("HUD/ScoreBar/ScorePill/ScoreText").getComponent<ws::Text>()->text, "0/30");
    punch(s);
    EXPECT_FALSE(car.activeSelf()) << "blown up";
    ws::GameObject* wreck = nullptr;
    for (const auto& o : s.scene().objects())
        if (!o->isTemplate() && o->activeInHierarchy() && o->name() == "ExplodedCar") wreck = o.get();
    ASSERT_NE(wreck, nullptr);
    EXPECT_LT(glm::length(wreck->transform().position() - parked), 1.5f) << "where it was parked";
    EXPECT_EQ(copies(s, "CarExpolosion"), 1) << "burning on the wreck";
    // Cut to a whole number the way the display does it, so a fractional score such as 7.5
    // compares as "7/30".
    const int whole = int(Globalscript::Score);
    EXPECT_GE(whole, int(worth));
    EXPECT_EQ(s.at("HUD/ScoreBar/ScorePill/ScoreText").getComponent<ws::Text>()->text, std::to_string(whole) + "/30");
    EXPECT_GE(RampageTally::destroyedByKind().at("car"), 1);
}

TEST(CityWrecking, ThreePunchesBringABuildingDownIntoItsRubble) {
    Street s;
    ws::GameObject& house = nearest(s, "Building", missionStart(s));
    Building& building = *house.getComponent<Building>();
    ws::GameObject& rubble = *building.Rubble;
    EXPECT_FALSE(rubble.activeSelf());
    // At its nearest face, facing it.
    const Vec3 at = house.transform().position();
    Vec3 from = missionStart(s);
    // Flattened to the ground before it is normalized, so the walk keeps its height and each step
    // covers the full quarter unit.
    const Vec3 in = glm::normalize(Vec3(at.x - from.x, 0.f, at.z - from.z));
    // Walk up to the wall along the way from the start until a stride short of it.
    for (int i = 0; i < 400 && glm::length(Vec3(at.x - from.x, 0.f, at.z - from.z)) > 1.f; ++i) {
        ws::RayHit hit;
        // The ray runs 2 units above the path and looks 0.5 ahead, twice the 0.25 step, so the
        // wall cannot be stepped through unseen. Hits on other objects do not stop the walk; 400
        // steps bound it to 100 units.
        if (ws::Physics::raycast(from + Vec3(0.f, 2.f, 0.f), in, hit, 0.5f, ~0u) && hit.gameObject() == &house) break;
        from += in * 0.25f;
    }
    // The walk ends at most half a unit from the wall, so two units back leave the brute no more
    // than 2.5 from it, near enough for the punch.
    standAt(s, from - in * 2.f, glm::degrees(std::atan2(in.x, in.z)));
    const float before = Globalscript::Score;
    punch(s);
    EXPECT_EQ(building.AttackingHit, 1);
    EXPECT_FALSE(building.collapsed());
    punch(s);
    EXPECT_EQ(building.AttackingHit, 2);
    // Hits are only counted on a standing building; its whole score comes at once with the third
    // one, which is why the next comparison can be exact.
    EXPECT_EQ(Globalscript::Score, before) << "standing, it is worth nothing yet";
    punch(s);
    EXPECT_TRUE(building.collapsed());
    EXPECT_FLOAT_EQ(Globalscript::Score - before, building.Score);
    EXPECT_GT(building.Score, 3.5f) << "tuned for the city";
    EXPECT_TRUE(rubble.activeInHierarchy()) << "its rubble where it stood";
    EXPECT_LT(glm::length(rubble.transform().position() - at), 0.01f);
    EXPECT_EQ(RampageTally::destroyedByKind().at("building"), 1);
    // The building is destroyed some time after it falls, so it is watched through a Ref, which
    // reads as null once the object has gone; `house` must not be used after the wait.
    const ws::Ref<ws::GameObject> gone(&house);
    s.seconds(5.f);
    EXPECT_TRUE(gone.get() == nullptr || gone->removing()) << "sunk out of sight into its rubble";
}

}  // namespace

namespace {

TEST(CityWrecking, EveryAnimalLiftsACarWithoutItsHandsBlowingItUp) {
    int lifted = 0;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Animal `k` plays this street, so it is placed by hand below: standAt and besideCar move
        // animal 0.
        Street s(k, 0);
        ws::GameObject& brute = s.animal(k);
        ws::GameObject& car = nearest(s, "Car", missionStart(s));
        const Vec3 at = car.transform().position();
        const Vec3 across = car.transform().right();
        const Vec3 from = at - across * 2.6f;
        brute.transform().setPositionAndRotation(
            {from.x, 0.f, from.z}, ws::quatFromEuler({0.f, glm::degrees(std::atan2(across.x, across.z)), 0.f}));
        s.frames(10);
        // Skipping keeps the loop going to the other animals, but does not excuse this one:
        // `lifted` then stays below 5 and the last check fails.
        if (!shown(s, "HUD/Controls/CarPickBtn")) continue;  // a car out of this animal's reach from here
        ASSERT_TRUE(s.hands.press("CarPickBtn"));
        s.seconds(2.4f);
        EXPECT_TRUE(car.activeSelf()) << "lifted whole";
        EXPECT_NE(car.transform().parent(), nullptr) << "in its hands";
        EXPECT_EQ(Globalscript::Score, 0.f);
        ++lifted;
    }
    EXPECT_EQ(lifted, 5) << "each stands where its probe finds the car";
}

}  // namespace
