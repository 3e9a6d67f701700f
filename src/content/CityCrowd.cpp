// The city's crowd: loops along the pavements round the blocks and over the crossings, and
// the people walking them, spread over the whole city so a rampage meets them everywhere.
#include "content/CityCrowd.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "content/CityProps.h"
#include "content/CityWalkways.h"
#include "content/Civilians.h"
#include "content/RampageScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "rampage/Attack_on_Civillian.h"
#include "rampage/NavMeshMovement.h"
#include "state/Globalscript.h"

namespace city {
namespace {
using ws::Vec3;

constexpr std::array<float, 4> kLines{-3.f * kStreetLine, -kStreetLine, kStreetLine, 3.f * kStreetLine};
/// Points along a block's side either side of its middle: with the corners, a point every
/// 10 to 12 m (more than a civilian's switching distance of 7 m apart).
constexpr float kSidePoint = 6.f;

float blockMiddle(size_t i) {
    return (kLines[i] + kLines[i + 1]) * 0.5f;
}

/// Round the block at (cx, cz) anticlockwise seen from above, from its south-west corner.
std::vector<Vec3> blockLoop(float cx, float cz) {
    const float d = kWalkLine, s = kSidePoint, y = kPavementHeight;
    return {{cx - d, y, cz - d}, {cx - s, y, cz - d}, {cx + s, y, cz - d}, {cx + d, y, cz - d},
            {cx + d, y, cz - s}, {cx + d, y, cz + s}, {cx + d, y, cz + d}, {cx + s, y, cz + d},
            {cx - s, y, cz + d}, {cx - d, y, cz + d}, {cx - d, y, cz + s}, {cx - d, y, cz - s}};
}

/// Round the blocks at (cx, cz) and (cx + 2·kStreetLine, cz) together, crossing the street
/// between them on its zebra crossings (which lie on the walking line) at both ends.
std::vector<Vec3> pairLoop(float cx, float cz) {
    const float d = kWalkLine, s = kSidePoint, y = kPavementHeight, e = cx + 2.f * kStreetLine;
    const float road = cx + kStreetLine;
    return {{cx - d, y, cz + d},
            {cx - s, y, cz + d},
            {cx + s, y, cz + d},
            {cx + d, y, cz + d},
            {road, kCrossingHeight, cz + d},  // over the street
            {e - d, y, cz + d},
            {e - s, y, cz + d},
            {e + s, y, cz + d},
            {e + d, y, cz + d},
            {e + d, y, cz + s},
            {e + d, y, cz - s},
            {e + d, y, cz - d},
            {e + s, y, cz - d},
            {e - s, y, cz - d},
            {e - d, y, cz - d},
            {road, kCrossingHeight, cz - d},  // and back
            {cx + d, y, cz - d},
            {cx + s, y, cz - d},
            {cx - s, y, cz - d},
            {cx - d, y, cz - d},
            {cx - d, y, cz - s},
            {cx - d, y, cz + s}};
}

/// A small deterministic stream of numbers, so the crowd is the same on every load.
struct Dice {
    uint32_t state;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int pick(int n) { return int(next() % uint32_t(n)); }
};

}  // namespace

std::vector<std::vector<Vec3>> civilianLoops() {
    std::vector<std::vector<Vec3>> loops;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) loops.push_back(blockLoop(blockMiddle(i), blockMiddle(j)));
    // Two neighbours east and west, then (the same turned a quarter) north and south.
    for (size_t i = 0; i < 2; ++i)
        for (size_t j = 0; j < 3; ++j) {
            loops.push_back(pairLoop(blockMiddle(i), blockMiddle(j)));
            std::vector<Vec3> turned = pairLoop(blockMiddle(i), blockMiddle(j));
            for (Vec3& p : turned) std::swap(p.x, p.z);
            loops.push_back(std::move(turned));
        }
    return loops;
}

void addCivilians(ws::Scene& scene, int count, int seed) {
    ws::GameObject& crowd = scene.createObject("City Crowd");
    crowd.addComponent<CrowdStart>();
    addWalkways(scene);
    const std::vector<std::vector<Vec3>> loops = civilianLoops();
    Dice dice{uint32_t(seed) * 2654435761u + 1u};
    for (int k = 0; k < count; ++k) {
        // Round the loops in turn, so each gets its share before any gets a second; the
        // second and third on a loop start a third of the way round and walk it the other way.
        std::vector<Vec3> route = loops[size_t(k) % loops.size()];
        const int lap = k / int(loops.size());
        if (lap % 2 == 1) std::reverse(route.begin(), route.end());
        const size_t n = route.size();
        const size_t from = (size_t(lap) * n / 3 + size_t(dice.pick(3))) % n;
        std::rotate(route.begin(), route.begin() + long(from), route.end());
        const bool female = (k + seed) % 2 == 1;
        ws::GameObject& person = civilians::makeCivilian(scene, female, dice.pick(civilians::kLooks), route.front());
        person.setName(person.name() + " #" + std::to_string(k));
        person.transform().setParent(&crowd.transform(), true);
        person.setLayer(kCrowdLayer);
        if (auto* agent = person.getComponent<ws::NavMeshAgent>()) agent->setUpdatePosition(false);
        person.addComponent<WalkwayFooting>();
        ws::GameObject& way = civilians::giveRoute(scene, person, route);
        way.transform().setParent(&crowd.transform(), true);
    }
}

namespace {
/// N·s of each blow on a person's 65 kg limp body: the kick sends it some 5 m, the shock
/// about 2 m up, the body knocks it down a couple of metres off.
constexpr float kKickBlow = 450.f, kHandsBlow = 350.f, kBodyBlow = 250.f, kShockBlow = 380.f;

void arm(ws::GameObject& part, ForceDirection how, float blow) {
    auto& strike = part.addComponent<Attack_on_Civillian>();
    strike.forcedirection = how;
    strike.pushForce = blow;
}
}  // namespace

void strikeCivilians(ws::GameObject& animal, ws::GameObject& kick, ws::GameObject& hands) {
    arm(kick, ForceDirection::Up_Farward, kKickBlow);
    arm(hands, ForceDirection::Up_Farward, kHandsBlow);
    arm(animal, ForceDirection::Forward, kBodyBlow);
}

void shockCivilians(ws::GameObject& shock) {
    arm(shock, ForceDirection::Up, kShockBlow);
}

}  // namespace city

namespace {
void passThroughWreckage(bool pass) {
    ws::PhysicsSystem* p = ws::PhysicsSystem::get();
    if (p == nullptr) return;
    for (int layer : {rampage_scene::kCarLayer, rampage_scene::kPropLayer, rampage_scene::kCarriedLayer})
        p->physicsWorld().setLayersCollide(city::kCrowdLayer, layer, !pass);
}
}  // namespace

void CrowdStart::awake() {
    NavMeshMovement::resetAlarm();
    Globalscript::Civilliansound = false;
    passThroughWreckage(true);
}

void CrowdStart::onDestroy() {
    passThroughWreckage(false);
}
