// The rampage street block: the road between two rows of building fronts, parked cars along
// both kerbs (dynamic bodies a brawler can lift, throw and shove), brick walls and lamp poles
// on the pavements, and two training dummies to knock over.
#include "content/RampageScene.h"
#include "content/StreetProps.h"
#include "platform/core/Scene.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"

namespace {
using ws::Vec3;

struct Parked {
    Vec3 at;
    float yaw;
    int tint;
};
/// Along the kerbs, nose to tail with gaps, a few askew as real streets have them; the
/// first pair stands close to the first start point, so the lift is a few steps away.
const Parked kCars[] = {{{3.6f, 0.f, 16.f}, 2.f, 0},     {{-3.6f, 0.f, 22.f}, 180.f, 1}, {{3.7f, 0.f, 29.f}, -3.f, 2},
                        {{-3.5f, 0.f, 38.f}, 176.f, 3},  {{3.6f, 0.f, 47.f}, 0.f, 4},    {{-3.6f, 0.f, 58.f}, 184.f, 5},
                        {{3.5f, 0.f, 70.f}, 6.f, 1},     {{-3.7f, 0.f, 83.f}, 180.f, 2}, {{3.6f, 0.f, 95.f}, 0.f, 3},
                        {{-3.6f, 0.f, 108.f}, 178.f, 0}, {{1.2f, 0.f, 120.f}, 35.f, 4}};

struct Piece {
    Vec3 at;
    float yaw;
    float length;
};
/// Low walls on the pavements, end-on or along the kerb, for the kicks and punches.
const Piece kWalls[] = {{{6.8f, 0.f, 24.f}, 90.f, 6.f},  {{-6.8f, 0.f, 31.f}, 90.f, 5.f},
                        {{0.f, 0.f, 132.f}, 0.f, 9.f},   {{6.8f, 0.f, 64.f}, 90.f, 7.f},
                        {{-6.8f, 0.f, 76.f}, 90.f, 5.f}, {{-6.6f, 0.f, 100.f}, 90.f, 6.f}};
const float kPoles[] = {12.f, 34.f, 56.f, 78.f, 100.f, 122.f};

void setLayer(ws::GameObject& o, int layer) {
    o.setLayer(layer);
    for (ws::Transform* c : o.transform().children()) setLayer(c->gameObject(), layer);
}
}  // namespace

void RampageLayers::awake() {
    ws::PhysicsSystem* p = ws::PhysicsSystem::get();
    if (p == nullptr) return;
    p->physicsWorld().setLayersCollide(rampage_scene::kCarriedLayer, rampage_scene::kAnimalLayer, false);
}

namespace rampage_scene {

void addStreet(ws::Scene& s) {
    // The block's ground and fronts: everything made here is ground the animal stands on.
    const size_t before = s.objects().size();
    street::makeBlock(s, {0.f, 0.f, 0.f}, kStreetLength);
    for (size_t i = before; i < s.objects().size(); ++i) s.objects()[i]->setLayer(kStreetLayer);
    ws::GameObject& layers = s.createObject("StreetLayers");
    layers.addComponent<RampageLayers>();

    ws::GameObject& cars = s.createObject("Cars");
    int n = 0;
    for (const Parked& p : kCars) {
        ws::GameObject& car = street::makeCar(s, p.at, p.yaw, p.tint);
        car.setName("Car " + std::to_string(n++));
        car.transform().setParent(&cars.transform(), true);
        setLayer(car, kCarLayer);
        auto& body = car.addComponent<ws::Rigidbody>();
        // A small car's weight: a heavy beast can shove it, a thrown one knocks things over.
        body.mass = 1100.f;
        body.drag = 0.05f;
        body.angularDrag = 0.3f;
    }
    n = 0;
    for (const Piece& w : kWalls) {
        ws::GameObject& wall = street::makeWall(s, w.at, w.yaw, w.length);
        wall.setName("Wall " + std::to_string(n++));
        setLayer(wall, kPropLayer);
    }
    n = 0;
    for (const float z : kPoles)
        for (const float side : {-1.f, 1.f}) {
            ws::GameObject& pole =
                street::makeLampPole(s, {side * 6.2f, 0.f, z + (side > 0.f ? 0.f : 11.f)}, side > 0.f ? -90.f : 90.f);
            pole.setName("LampPole " + std::to_string(n++));
            setLayer(pole, kPropLayer);
        }
    // Training dummies in the road ahead of the first start points: heavy enough to stand,
    // light enough to go flying.
    const Vec3 dummies[] = {{-1.5f, 0.f, 27.f}, {2.f, 0.f, 42.f}};
    n = 0;
    for (const Vec3& at : dummies) {
        ws::GameObject& dummy = street::makeDummy(s, at, 180.f);
        dummy.setName("Dummy " + std::to_string(n++));
        setLayer(dummy, kPropLayer);
        auto& capsule = dummy.addComponent<ws::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0.f, 0.9f, 0.f};
        dummy.addComponent<ws::Rigidbody>().mass = 70.f;
    }
}

}  // namespace rampage_scene
