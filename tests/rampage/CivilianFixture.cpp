/*
 * Sets up civilians walking a square route on flat ground, with physics and navigation running.
 * The constructor builds the whole scene before opening it: terrain, route, distant animal and
 * counting sound player. Tests then add walkers with civilian(), optionally with a three-limb
 * ragdoll template, and step time to watch them.
 */
#include "CivilianFixture.h"

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/physics/scene/Terrain.h"
#include "rampage/StairDismount.h"

namespace civilians_test {

// Binds the text names to the counting methods, so a call made by operation name reaches this
// class's counters.
WS_DEFINE_OPERATIONS(AudioScript, t.add("PlayHelp", &AudioScript::PlayHelp);
                     t.add("PlayFemaleSound", &AudioScript::PlayFemaleSound);)

namespace {
std::shared_ptr<const ws::TerrainData> ground() {
    // 81 samples over 80 m give one height per metre, from -40 to 40 on both axes, so the route
    // corners at 15 and the animal at 35 are all on the ground.
    const int n = 81;
    return std::make_shared<ws::TerrainData>(n, n, glm::vec2(80.f), glm::vec3(-40.f, 0.f, -40.f),
                                             std::vector<float>(size_t(n) * n, 0.f));
}

/// A limp body of three limbs (hips, spine, head) the ragdoll takes over.
ws::GameObject& limpTemplate(ws::Scene& s) {
    ws::GameObject& t = s.createTemplate("Peds Ragdoll");
    ws::GameObject& hips = s.createObject("hips", &t);
    // Local offsets add up along the chain: hips at 0.95, spine at 1.05 and head at 1.65 above the
    // template's origin.
    hips.transform().setLocalPosition({0.f, 0.95f, 0.f});
    ws::GameObject& spine = s.createObject("spine", &hips);
    spine.transform().setLocalPosition({0.f, 0.1f, 0.f});
    ws::GameObject& head = s.createObject("head", &spine);
    head.transform().setLocalPosition({0.f, 0.6f, 0.f});
    auto& ragdoll = t.addComponent<ws::Ragdoll>();
    ragdoll.kinematicWhileAnimated = false;
    // One bone value is refilled and pushed three times, so a field that is not set again carries
    // over from the bone before. The parent numbers are indices into the bones list, which makes
    // the push order matter: 0 is the hips and 1 the spine.
    ws::RagdollBone b;
    b.part = ws::Ref<ws::GameObject>(&hips);
    b.size = {0.34f, 0.3f, 0.f};
    ragdoll.bones.push_back(b);
    b.part = ws::Ref<ws::GameObject>(&spine);
    b.parent = 0;
    b.size = {0.36f, 0.55f, 0.f};
    b.center = {0.f, 0.27f, 0.f};
    ragdoll.bones.push_back(b);
    b.part = ws::Ref<ws::GameObject>(&head);
    b.parent = 1;
    b.size = {0.24f, 0.28f, 0.f};
    b.center = {0.f, 0.14f, 0.f};
    ragdoll.bones.push_back(b);
    t.addComponent<StairDismount>().spineobj = ws::Ref<ws::GameObject>(&spine);
    return t;
}
}  // namespace

CivilianFixture::CivilianFixture() : HeadlessWorld(false) {
    // This is called on the class, not on an object, so the alarm is shared by fixtures and has to
    // be cleared before any civilian exists.
    NavMeshMovement::resetAlarm();
    world.addSystem(std::make_unique<ws::PhysicsSystem>());
    world.addSystem(std::make_unique<ws::NavSystem>());
    auto s = world.makeScene("Street", 0);
    auto& t = s->createObject("Terrain");
    t.addComponent<ws::Terrain>().data = ground();
    t.addComponent<ws::TerrainCollider>();
    route = &s->createObject("Route");
    // Neighbouring corners differ on one axis only, so each leg is a straight 30 m side.
    const ws::Vec3 corners[] = {
        {-kCorner, 0, -kCorner}, {-kCorner, 0, kCorner}, {kCorner, 0, kCorner}, {kCorner, 0, -kCorner}};
    int i = 0;
    for (const ws::Vec3& c : corners) {
        ws::GameObject& p = s->createObject("Point " + std::to_string(i++), route);
        p.transform().setPosition(c);
    }
    animal = &s->createObject("Animal");
    animal->setTag("Player");
    // The nearest corner, (15, 15), is about 28 m away, well outside the 10 m look radius given to
    // civilians.
    animal->transform().setPosition({35.f, 0.f, 35.f});
    audio = &s->createObject("Sounds").addComponent<AudioScript>();
    // The move empties s, so the scene pointer is read back from the world.
    world.openScene(std::move(s));
    scene = world.scene();
}

ws::Vec3 CivilianFixture::point(int i) const {
    // Relies on the points having been created as the route's children in walking order; i must be
    // 0 to 3.
    return route->transform().children()[size_t(i)]->position();
}

NavMeshMovement& CivilianFixture::civilian(const char* tag, const ws::Vec3& at, bool limp) {
    ws::GameObject& o = scene->createObject(std::string(tag) + " civilian");
    o.setTag(tag);
    o.transform().setPosition(at);
    auto& body = o.addComponent<ws::Rigidbody>();
    body.isKinematic = true;
    auto& capsule = o.addComponent<ws::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // The centre is half of the 1.8 m height, which puts the capsule's lower end at the object's
    // origin, on the ground.
    capsule.center = {0.f, 0.9f, 0.f};
    o.addComponent<ws::NavMeshAgent>().setSpeed(3.f);
    // Each civilian gets a marker of its own, so two walkers in one test do not share a target
    // object.
    ws::GameObject& marker = scene->createObject(std::string(tag) + " marker");
    marker.transform().setPosition(point(0));
    auto& walker = o.addComponent<NavMeshMovement>();
    walker.MovingPoints = ws::Ref<ws::GameObject>(route);
    walker.Referencmovingpoint = ws::Ref<ws::GameObject>(&marker);
    walker.LookRadius = 10.f;
    walker.AIsoundDelay = 1.f;
    if (limp) walker.PedsRagdoll = ws::Ref<ws::GameObject>(&limpTemplate(*scene));
    return walker;
}

float flat(const ws::Vec3& a, const ws::Vec3& b) {
    // Height is dropped: (0, 0, 0) and (3, 5, 4) are 5 apart.
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace civilians_test
