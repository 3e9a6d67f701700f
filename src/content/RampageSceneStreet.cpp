// The rampage street block: the road between two rows of building fronts, parked cars along
// both kerbs (dynamic bodies a brawler can lift, throw and shove), brick walls and lamp poles
// on the pavements, and two training dummies to knock over.
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/RampageScene.h"
#include "content/StreetProps.h"
#include "platform/core/Scene.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Collision.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Ragdoll.h"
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
const Parked kCars[] = {{{5.6f, 0.f, 26.f}, 2.f, 0},     {{-5.6f, 0.f, 17.f}, 180.f, 1}, {{5.5f, 0.f, 36.f}, -3.f, 2},
                        {{-5.7f, 0.f, 40.f}, 176.f, 3},  {{5.6f, 0.f, 52.f}, 0.f, 4},    {{-5.6f, 0.f, 61.f}, 184.f, 5},
                        {{5.5f, 0.f, 72.f}, 6.f, 1},     {{-5.6f, 0.f, 84.f}, 180.f, 2}, {{5.6f, 0.f, 96.f}, 0.f, 3},
                        {{-5.6f, 0.f, 108.f}, 178.f, 0}, {{1.8f, 0.f, 122.f}, 35.f, 4}};

struct Piece {
    Vec3 at;
    float yaw;
    float length;
};
/// Brick walls to kick and punch: barriers across a lane (the first right ahead of the
/// first start point), pieces along the pavements, and one across the road at the far end.
const Piece kWalls[] = {{{-1.f, 0.f, 28.f}, 0.f, 10.f}, {{9.8f, 0.f, 30.f}, 90.f, 6.f}, {{-9.8f, 0.f, 48.f}, 90.f, 7.f},
                        {{2.f, 0.f, 66.f}, 0.f, 5.f},   {{9.8f, 0.f, 80.f}, 90.f, 6.f}, {{-3.f, 0.f, 104.f}, 0.f, 6.f},
                        {{0.f, 0.f, 134.f}, 0.f, 12.f}};
const float kPoles[] = {12.f, 34.f, 56.f, 78.f, 100.f, 122.f};

ws::GameObject* limb(ws::GameObject& dummy, const char* name) {
    // The limbs sit anywhere under the dummy's root.
    ws::Transform* t = dummy.transform().findDescendant(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}

/// The dummy stands on a kinematic capsule until a blow; then its ragdoll takes over.
void dressDummy(ws::GameObject& dummy) {
    auto& body = dummy.addComponent<ws::Rigidbody>();
    body.isKinematic = true;
    auto& capsule = dummy.addComponent<ws::CapsuleCollider>();
    capsule.radius = 0.32f;
    capsule.height = 1.8f;
    capsule.center = {0.f, 0.9f, 0.f};
    struct Bone {
        const char* name;
        const char* parent;
        ws::JointType joint;
        Vec3 size;  // capsule: diameter, length (down the limb: -Y)
        float share;
    };
    const Bone bones[] = {{"hips", nullptr, ws::JointType::ConeTwist, {0.34f, 0.3f, 0.f}, 3.f},
                          {"spine", "hips", ws::JointType::ConeTwist, {0.36f, 0.55f, 0.f}, 3.f},
                          {"head", "spine", ws::JointType::ConeTwist, {0.24f, 0.28f, 0.f}, 1.f},
                          {"arm_l", "spine", ws::JointType::ConeTwist, {0.12f, 0.3f, 0.f}, 0.6f},
                          {"forearm_l", "arm_l", ws::JointType::Hinge, {0.1f, 0.3f, 0.f}, 0.5f},
                          {"arm_r", "spine", ws::JointType::ConeTwist, {0.12f, 0.3f, 0.f}, 0.6f},
                          {"forearm_r", "arm_r", ws::JointType::Hinge, {0.1f, 0.3f, 0.f}, 0.5f},
                          {"thigh_l", "hips", ws::JointType::ConeTwist, {0.16f, 0.42f, 0.f}, 1.2f},
                          {"shin_l", "thigh_l", ws::JointType::Hinge, {0.13f, 0.42f, 0.f}, 0.9f},
                          {"thigh_r", "hips", ws::JointType::ConeTwist, {0.16f, 0.42f, 0.f}, 1.2f},
                          {"shin_r", "thigh_r", ws::JointType::Hinge, {0.13f, 0.42f, 0.f}, 0.9f}};
    for (const Bone& b : bones)
        if (limb(dummy, b.name) == nullptr) return;  // a dummy without its limbs stays a post
    auto& ragdoll = dummy.addComponent<ws::Ragdoll>();
    ragdoll.totalMass = 70.f;
    ragdoll.kinematicWhileAnimated = false;
    ragdoll.disableOnTakeOver = {ws::Ref<ws::Component>(&capsule)};
    for (const Bone& b : bones) {
        ws::GameObject* part = limb(dummy, b.name);
        ws::RagdollBone bone;
        bone.part = ws::Ref<ws::GameObject>(part);
        for (size_t i = 0; i < ragdoll.bones.size(); ++i)
            if (b.parent != nullptr && ragdoll.bones[i].part->name() == b.parent) bone.parent = int(i);
        bone.size = b.size;
        // The head and the body stand up from their joints; the limbs hang down from theirs.
        const bool upwards = std::string(b.name) == "spine" || std::string(b.name) == "head";
        bone.center = {0.f, (upwards ? 0.5f : -0.5f) * b.size.y, 0.f};
        bone.massShare = b.share;
        bone.joint = b.joint;
        // Knees fold backwards, elbows (the default range) forwards.
        if (std::string(b.name).rfind("shin", 0) == 0) {
            bone.low = 0.f;
            bone.high = 120.f;
        }
        ragdoll.bones.push_back(bone);
    }
    dummy.addComponent<DummyKnock>();
}

void setLayer(ws::GameObject& o, int layer) {
    o.setLayer(layer);
    for (ws::Transform* c : o.transform().children()) setLayer(c->gameObject(), layer);
}
}  // namespace

WS_DEFINE_OPERATIONS(DummyKnock, t.add("ApplyDamage", &DummyKnock::ApplyDamage);)

void DummyKnock::knock(const Vec3& from, const Vec3& point) {
    auto* ragdoll = getComponent<ws::Ragdoll>();
    if (ragdoll == nullptr || ragdoll->isLimp()) return;
    Vec3 away = point - from;
    away.y = 0.f;
    away = glm::length(away) > 1e-3f ? glm::normalize(away) : transform().forward() * -1.f;
    ragdoll->takeOver((away + Vec3(0.f, 0.35f, 0.f)) * push, point);
}

void DummyKnock::ApplyDamage(float) {
    // A shot: it came from the street's animal, wherever that stands.
    const ws::GameObject* shooter = gameObject().scene()->findWithTag("Player");
    const Vec3 chest = transform().position() + Vec3(0.f, 1.2f, 0.f);
    knock(shooter != nullptr ? shooter->transform().position() : chest - transform().forward(), chest);
}

void DummyKnock::onTriggerEnter(ws::Collider& other) {
    if (!other.compareTag("Tail") && !other.compareTag("Head")) return;
    knock(other.transform().root().position(), other.bounds().center());
}

void DummyKnock::onCollisionEnter(const ws::Collision& hit) {
    if (glm::length(hit.relativeVelocity) < knockSpeed || hit.gameObject == nullptr) return;
    knock(hit.gameObject->transform().position(), hit.point);
}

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
    const Vec3 dummies[] = {{2.5f, 0.f, 31.f}, {-2.f, 0.f, 45.f}};
    n = 0;
    for (const Vec3& at : dummies) {
        ws::GameObject& dummy = street::makeDummy(s, at, 180.f);
        dummy.setName("Dummy " + std::to_string(n++));
        setLayer(dummy, kPropLayer);
        dressDummy(dummy);
    }
}

}  // namespace rampage_scene
