#include "content/AnimalModels.h"

#include <cmath>
#include <map>

#include "content/AnimalLook.h"
#include "content/SceneLayers.h"
#include "creatures/animals/DestroyObject.h"
#include "creatures/animals/dinoDie.h"
#include "platform/anim/scene/Animation.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"

namespace {
using ws::Vec3;

ws::GameObject& part(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at,
                     std::vector<ws::Shape> shapes) {
    ws::GameObject& p = s.createObject(name, &parent);
    p.transform().setLocalPosition(at);
    p.addComponent<ws::MeshRenderer>().setShapes(std::move(shapes));
    return p;
}

Vec3 rising(float degrees) {
    const float r = glm::radians(degrees);
    return {0.f, std::sin(r), std::cos(r)};
}

void hitZones(ws::GameObject& body, const Vec3& bodySize, const Vec3& bodyCentre, ws::GameObject& head,
              const AnimalLook& l) {
    body.setTag("Body");
    body.setLayer(SceneLayers::kHitZones);
    auto& b = body.addComponent<ws::BoxCollider>();
    b.size = bodySize;
    b.center = bodyCentre;
    head.setTag("Head");
    head.setLayer(SceneLayers::kHitZones);
    auto& h = head.addComponent<ws::SphereCollider>();
    h.radius = 0.5f * std::max(l.head.x, std::max(l.head.y, l.head.z));
    h.center = {0.f, 0.f, l.head.z * 0.25f};
}

void fourLegs(ws::Scene& s, ws::GameObject& root, const AnimalLook& l, bool colliders) {
    const float h = l.hipHeight;
    const Vec3 B = l.body;
    ws::GameObject& body = part(s, root, "body", {0, h, 0},
                                {ws::ellipsoid(B, {0, 0, 0}, l.coat),
                                 ws::ellipsoid(B * Vec3(0.85f, 0.5f, 0.8f), {0, -B.y * 0.25f, 0}, l.belly)});
    const float legX = B.x * 0.32f, legZ = B.z * 0.36f;
    const struct {
        const char* name;
        float x, z;
    } legs[] = {{"leg_fl", -legX, legZ}, {"leg_fr", legX, legZ}, {"leg_bl", -legX, -legZ}, {"leg_br", legX, -legZ}};
    for (const auto& leg : legs)
        part(s, body, leg.name, {leg.x, 0, leg.z},
             {ws::cylinder(l.legThickness, h * 0.95f, {0, -h * 0.475f, 0}, l.coat),
              ws::box(Vec3(l.legThickness * 1.1f, h * 0.08f, l.legThickness * 1.3f), {0, -h * 0.96f, 0.01f}, l.dark)});
    const Vec3 along = rising(l.neckRise);
    const float neckThick = std::min(l.head.x, l.head.y) * 0.8f;
    ws::GameObject& neck = part(s, body, "neck", {0, B.y * 0.2f, B.z * 0.4f},
                                {ws::capsule(neckThick, l.neckLength + neckThick, along * (l.neckLength * 0.5f), l.coat,
                                             {90.f - l.neckRise, 0, 0})});
    ws::GameObject& head =
        part(s, neck, "head", along * l.neckLength,
             {ws::ellipsoid(l.head, {0, 0, l.head.z * 0.3f}, l.coat),
              ws::sphere(l.head.x * 0.18f, {l.head.x * 0.38f, l.head.y * 0.2f, l.head.z * 0.45f}, l.dark),
              ws::sphere(l.head.x * 0.18f, {-l.head.x * 0.38f, l.head.y * 0.2f, l.head.z * 0.45f}, l.dark)});
    const Vec3 back{0.f, -0.5f, -0.866f};
    part(s, body, "tail", {0, B.y * 0.2f, -B.z * 0.48f},
         {ws::capsule(std::max(0.05f, l.legThickness * 0.5f), l.tailLength, back * (l.tailLength * 0.5f), l.coat,
                      {-120, 0, 0})});
    if (colliders) hitZones(body, B, {0, 0, 0}, head, l);
}

void twoLegs(ws::Scene& s, ws::GameObject& root, const AnimalLook& l, bool colliders) {
    const float h = l.hipHeight;
    const Vec3 B = l.body;
    // An ape's torso stands over its hips; a dinosaur's reaches forward, balanced by its tail.
    const Vec3 torsoAt = l.upright ? Vec3(0, B.y * 0.5f, 0) : Vec3(0, B.y * 0.15f, B.z * 0.1f);
    ws::GameObject& body =
        part(s, root, "body", {0, h, 0},
             {ws::ellipsoid(B, torsoAt, l.coat),
              ws::ellipsoid(B * Vec3(0.7f, 0.6f, 0.6f), torsoAt + Vec3(0, -B.y * 0.1f, B.z * 0.15f), l.belly)});
    const Vec3 headAt = l.upright ? Vec3(0, B.y * 1.05f, B.z * 0.2f) : Vec3(0, B.y * 0.7f, B.z * 0.6f);
    ws::GameObject& head =
        part(s, body, "head", headAt,
             {ws::ellipsoid(l.head, {0, 0, l.head.z * 0.2f}, l.coat),
              ws::sphere(l.head.x * 0.15f, {l.head.x * 0.3f, l.head.y * 0.15f, l.head.z * 0.45f}, l.dark),
              ws::sphere(l.head.x * 0.15f, {-l.head.x * 0.3f, l.head.y * 0.15f, l.head.z * 0.45f}, l.dark)});
    const float armY = l.upright ? B.y * 0.9f : B.y * 0.2f;
    const float armZ = l.upright ? 0.f : B.z * 0.5f;
    const float armThick = l.legThickness * (l.upright ? 0.9f : 0.4f);
    for (float side : {-1.f, 1.f})
        part(s, body, side < 0 ? "arm_l" : "arm_r", {side * (B.x * 0.5f + armThick * 0.3f), armY, armZ},
             {ws::cylinder(armThick, l.armLength, {0, -l.armLength * 0.5f, 0}, l.coat),
              ws::sphere(armThick * 1.4f, {0, -l.armLength, 0}, l.dark)});
    for (float side : {-1.f, 1.f})
        part(s, body, side < 0 ? "leg_l" : "leg_r", {side * B.x * 0.28f, 0, 0},
             {ws::cylinder(l.legThickness, h * 0.95f, {0, -h * 0.475f, 0}, l.coat),
              ws::box(Vec3(l.legThickness * 1.3f, h * 0.08f, l.legThickness * 2.f),
                      {0, -h * 0.96f, l.legThickness * 0.4f}, l.dark)});
    if (l.tailLength > 0.f)
        part(s, body, "tail", {0, B.y * 0.1f, -B.z * 0.4f},
             {ws::cone(B.x * 0.6f, l.tailLength, {0, -0.1f, -l.tailLength * 0.5f}, l.coat, {-95, 0, 0})});
    if (colliders) hitZones(body, B, torsoAt, head, l);
}

ws::GameObject& model(ws::Scene& scene, AnimalKind kind, const std::string& name, bool asTemplate, bool colliders) {
    const AnimalLook look = AnimalLook::of(kind);
    ws::GameObject& root = asTemplate ? scene.createTemplate(name) : scene.createObject(name);
    if (look.plan == BodyPlan::Quadruped)
        fourLegs(scene, root, look, colliders);
    else
        twoLegs(scene, root, look, colliders);
    if (look.extras) look.extras(root);
    return root;
}

CreatureClipParams clipParams(const AnimalLook& l) {
    CreatureClipParams p;
    p.hipHeight = l.hipHeight;
    p.walkSpeed = l.walkSpeed;
    p.runSpeed = l.runSpeed;
    p.walkStride = 1.4f * l.hipHeight;
    p.runStride = 3.5f * l.hipHeight;
    return p;
}

}  // namespace

const std::vector<ws::ClipPtr>& AnimalModels::clips(AnimalKind kind) {
    static std::map<AnimalKind, std::vector<ws::ClipPtr>> cache;
    auto it = cache.find(kind);
    if (it == cache.end()) {
        const AnimalLook look = AnimalLook::of(kind);
        it = cache.emplace(kind, ClipLibrary::all(look.plan, clipParams(look))).first;
    }
    return it->second;
}

float AnimalModels::walkSpeed(AnimalKind kind) {
    return AnimalLook::of(kind).walkSpeed;
}
float AnimalModels::runSpeed(AnimalKind kind) {
    return AnimalLook::of(kind).runSpeed;
}

const char* AnimalModels::name(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Deer:
            return "Deer";
        case AnimalKind::Wolf:
            return "Wolf";
        case AnimalKind::Bear:
            return "Bear";
        case AnimalKind::Boar:
            return "Boar";
        case AnimalKind::Lion:
            return "Lion";
        case AnimalKind::Elephant:
            return "Elephant";
        case AnimalKind::Gorilla:
            return "Gorilla";
        case AnimalKind::Dinosaur:
            return "Dinosaur";
        case AnimalKind::Dog:
            return "Dog";
    }
    return "Animal";
}

ws::GameObject& AnimalModels::create(ws::Scene& scene, AnimalKind kind, const std::string& name, bool asTemplate,
                                     const ws::Vec3& senseSize) {
    const AnimalLook look = AnimalLook::of(kind);
    ws::GameObject& root = model(scene, kind, name, asTemplate, true);
    auto& anim = root.addComponent<ws::Animation>();
    anim.clips = clips(kind);
    auto& body = root.addComponent<ws::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    root.setLayer(SceneLayers::kAnimalSenses);
    auto& sense = root.addComponent<ws::BoxCollider>();
    sense.isTrigger = true;
    sense.size = senseSize;
    sense.center = {0.f, senseSize.y * 0.5f, 0.f};
    auto& agent = root.addComponent<ws::NavMeshAgent>();
    agent.setRadius(look.agentRadius);
    agent.setHeight(look.hipHeight + look.body.y);
    agent.setSpeed(look.walkSpeed);
    agent.setAcceleration(20.f);
    auto& audio = root.addComponent<ws::AudioSource>();
    audio.playOnAwake = false;
    audio.spatial = true;
    audio.maxDistance = 150.f;
    return root;
}

ws::GameObject& AnimalModels::createCorpse(ws::Scene& scene, AnimalKind kind, const std::string& name) {
    ws::GameObject& root = model(scene, kind, name, true, false);
    const AnimalLook look = AnimalLook::of(kind);
    const ws::ClipPtr death = ClipLibrary::make(look.plan, CreatureClip::Death, clipParams(look));
    auto& anim = root.addComponent<ws::Animation>();
    // The corpse plays its fall under the names the corpse components know it by.
    anim.player().addClip(death, "deer_died");
    anim.player().addClip(death, "Death");
    anim.clips.push_back(death);
    anim.animateOffscreen = true;
    if (kind == AnimalKind::Dinosaur) root.addComponent<dinoDie>();
    root.addComponent<DestroyObject>();
    return root;
}
