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

/// A leg hanging from its pivot: the muscle at the top, the shank, the hoof or paw.
std::vector<ws::Shape> leg(const AnimalLook& l, float length, float footLength) {
    const float t = l.legThickness;
    std::vector<ws::Shape> shapes{ws::cylinder(t, length * 0.95f, {0, -length * 0.475f, 0}, l.legs())};
    // The upper leg tapers from the width of its muscle at the body down into the shank.
    // Its top stays inside the torso's side, so only the taper shows below the belly.
    if (l.thigh > 0.f) {
        const float top = std::min(t * l.thigh * 1.25f, 0.36f * l.body.x);
        shapes.push_back(ws::cone(top, length * 0.8f, {0, -length * 0.4f, 0}, l.legs(), {180.f, 0, 0}));
    }
    if (l.lowerLegColor)
        shapes.push_back(ws::cylinder(t * 1.04f, length * 0.45f, {0, -length * 0.7f, 0}, *l.lowerLegColor));
    shapes.push_back(ws::box(Vec3(t * 1.1f, length * 0.08f, footLength), {0, -length * 0.96f, 0.01f}, l.dark));
    return shapes;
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
    for (const auto& lg : legs) part(s, body, lg.name, {lg.x, 0, lg.z}, leg(l, h, l.legThickness * 1.3f));
    const Vec3 along = rising(l.neckRise);
    const float neckThick = l.neckThickness > 0.f ? l.neckThickness : std::min(l.head.x, l.head.y) * 0.8f;
    ws::GameObject& neck = part(s, body, "neck", {0, B.y * 0.2f, B.z * 0.4f},
                                {ws::capsule(neckThick, l.neckLength + neckThick, along * (l.neckLength * 0.5f),
                                             l.neck(), {90.f - l.neckRise, 0, 0})});
    ws::GameObject& head =
        part(s, neck, "head", along * l.neckLength,
             {ws::ellipsoid(l.head, {0, 0, l.head.z * 0.3f}, l.face()),
              ws::sphere(l.head.x * 0.18f, {l.head.x * 0.38f, l.head.y * 0.2f, l.head.z * 0.45f}, l.dark),
              ws::sphere(l.head.x * 0.18f, {-l.head.x * 0.38f, l.head.y * 0.2f, l.head.z * 0.45f}, l.dark)});
    // The tail's root sits inside the rump, where the torso's curve still covers it.
    const float droop = glm::radians(l.tailDroop);
    const Vec3 back{0.f, -std::sin(droop), -std::cos(droop)};
    const float tailThick = std::max(0.05f, l.legThickness * 0.5f);
    part(s, body, "tail", {0, B.y * 0.1f, -B.z * 0.46f},
         {ws::capsule(tailThick, l.tailLength + tailThick, back * (l.tailLength * 0.5f), l.coat,
                      {-90.f - l.tailDroop, 0, 0})});
    if (colliders) hitZones(body, B, {0, 0, 0}, head, l);
}

void twoLegs(ws::Scene& s, ws::GameObject& root, const AnimalLook& l, bool colliders) {
    const float h = l.hipHeight;
    const Vec3 B = l.body;
    // An ape's torso stands over its hips, leaning forward by its hunch; a dinosaur's
    // reaches forward, balanced by its tail.
    const float hunch = l.upright ? l.hunch : 0.f;
    const glm::quat lean = ws::quatFromEuler({hunch, 0.f, 0.f});
    const Vec3 torsoAt = l.upright ? lean * Vec3(0, B.y * 0.5f, 0) : Vec3(0, B.y * 0.15f, B.z * 0.1f);
    ws::GameObject& body =
        part(s, root, "body", {0, h, 0},
             {ws::ellipsoid(B, torsoAt, l.coat, {hunch, 0, 0}),
              ws::ellipsoid(B * Vec3(0.7f, 0.6f, 0.6f), torsoAt + lean * Vec3(0, -B.y * 0.1f, B.z * 0.15f), l.belly,
                            {hunch, 0, 0})});
    const Vec3 headAt = l.upright ? lean * Vec3(0, B.y * 1.05f, B.z * 0.2f) : Vec3(0, B.y * 0.7f, B.z * 0.6f);
    ws::GameObject& head =
        part(s, body, "head", headAt,
             {ws::ellipsoid(l.head, {0, 0, l.head.z * 0.2f}, l.face()),
              ws::sphere(l.head.x * 0.15f, {l.head.x * 0.3f, l.head.y * 0.15f, l.head.z * 0.45f}, l.dark),
              ws::sphere(l.head.x * 0.15f, {-l.head.x * 0.3f, l.head.y * 0.15f, l.head.z * 0.45f}, l.dark)});
    // Shoulders sit on the torso's flanks, below its rounded top, so a swinging arm stays
    // joined to it; a round shoulder covers the joint.
    const float armY = l.upright ? B.y * 0.8f : B.y * 0.2f;
    const float armZ = l.upright ? 0.f : B.z * 0.5f;
    const float armX = l.upright ? B.x * 0.4f : B.x * 0.22f;
    const float armThick = l.legThickness * (l.upright ? 0.9f : 0.4f);
    for (float side : {-1.f, 1.f})
        part(s, body, side < 0 ? "arm_l" : "arm_r", lean * Vec3(side * armX, armY, armZ),
             {ws::sphere(armThick * 1.5f, {0, 0, 0}, l.coat),
              ws::cylinder(armThick, l.armLength, {0, -l.armLength * 0.5f, 0}, l.coat),
              ws::sphere(armThick * 1.4f, {0, -l.armLength, 0}, l.dark)});
    // The legs reach up into the torso, which curves away above their hips.
    const float into = B.y * 0.25f;
    for (float side : {-1.f, 1.f})
        part(s, body, side < 0 ? "leg_l" : "leg_r", {side * B.x * 0.28f, 0, 0},
             {ws::cylinder(l.legThickness, h * 0.95f + into, {0, (into - h * 0.95f) * 0.5f, 0}, l.legs()),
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

/// Height of the head's lowest point when the neck is tipped `neckDeg` down and the head
/// a further `headDeg`, the body `bodyDeg` nose-down (as "graze" holds them): the lowest of
/// its own shape, the tip of its muzzle and what hangs below it.
float headLow(const AnimalLook& l, float neckDeg, float headDeg, float bodyDeg) {
    const float b = glm::radians(bodyDeg);
    const Vec3 neckAt{0.f, l.body.y * 0.2f, l.body.z * 0.4f};
    const float neckY = l.hipHeight + neckAt.y * std::cos(b) - neckAt.z * std::sin(b);
    const float down = glm::radians(neckDeg - l.neckRise + bodyDeg);  // neck below level
    const float headY = neckY - l.neckLength * std::sin(down);
    // The head is level at rest whatever the neck's rise: it tips with the neck's turn.
    const float face = glm::radians(neckDeg + bodyDeg + headDeg);  // head below level
    auto at = [&](float y, float z) { return headY + y * std::cos(face) - z * std::sin(face); };
    const float centreZ = l.head.z * 0.3f;
    const float half = std::hypot(l.head.z * 0.5f * std::sin(face), l.head.y * 0.5f * std::cos(face));
    return std::min({at(0.f, centreZ) - half, at(-l.headReach, centreZ), at(0.f, l.head.z * 0.8f + l.snoutReach)});
}

/// The head's own tip in "graze" for a neck tipped `neck` down: 25 degrees, less where the
/// face would turn past vertical (a long-legged animal tips its neck far).
float grazeHead(float neck) {
    constexpr float kNods = 3.f + 4.f, kBody = 3.f, kFace = 100.f;
    return std::clamp(kFace - neck - kNods - kBody, -30.f, 25.f);
}

/// The mean neck angle at which a grazing mouth, nodding at its lowest, first reaches the
/// grass (the clip's nods reach 3 degrees further down the neck and 4 at the head); an
/// animal that cannot reach holds its neck where its mouth comes lowest (a trunk hangs
/// lowest from a head held level).
float grazeNeck(const AnimalLook& l) {
    constexpr float kNod = 3.f, kBody = 3.f, kGrass = 0.03f, kMost = 110.f;
    auto low = [&l](float neck) { return headLow(l, neck + kNod, grazeHead(neck) + 4.f, kBody); };
    float best = 0.f;
    for (float neck = 0.f; neck <= kMost; neck += 1.f) {
        if (low(neck) <= kGrass) return neck;
        if (low(neck) < low(best)) best = neck;
    }
    return best;
}

CreatureClipParams clipParams(const AnimalLook& l) {
    CreatureClipParams p;
    if (l.plan == BodyPlan::Quadruped) {
        p.grazeNeckDeg = grazeNeck(l);
        p.grazeHeadDeg = grazeHead(p.grazeNeckDeg);
    }
    p.hipHeight = l.hipHeight;
    // Lying down, the flank (or the chest of an ape) rests on the ground.
    p.sideLieHeight = l.body.x * 0.5f;
    p.frontLieHeight = l.body.z * 0.5f;
    p.hunchDeg = l.upright ? l.hunch : 0.f;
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

ws::ClipPtr AnimalModels::corpseClip(AnimalKind kind, CorpseFall fall) {
    static std::map<std::pair<AnimalKind, CorpseFall>, ws::ClipPtr> cache;
    ws::ClipPtr& clip = cache[{kind, fall}];
    if (!clip) {
        const AnimalLook look = AnimalLook::of(kind);
        CreatureClipParams params = clipParams(look);
        params.fallRight = fall == CorpseFall::Right;
        // An animal whose torso lies level already (a dinosaur) has no front to fall onto:
        // a head shot drops it on its side like any other death.
        const bool collapses = fall == CorpseFall::HeadShot && (look.plan == BodyPlan::Quadruped || look.upright);
        if (fall == CorpseFall::HeadShot && !collapses) params.fallRight = true;
        clip = ClipLibrary::make(look.plan, collapses ? CreatureClip::Collapse : CreatureClip::Death, params);
    }
    return clip;
}

float AnimalModels::walkSpeed(AnimalKind kind) {
    return AnimalLook::of(kind).walkSpeed;
}
float AnimalModels::runSpeed(AnimalKind kind) {
    return AnimalLook::of(kind).runSpeed;
}
float AnimalModels::hipHeight(AnimalKind kind) {
    return AnimalLook::of(kind).hipHeight;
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
        case AnimalKind::Moose:
            return "Moose";
        case AnimalKind::Fox:
            return "Fox";
        case AnimalKind::Elk:
            return "Elk";
        case AnimalKind::Bison:
            return "Bison";
        case AnimalKind::Goat:
            return "Goat";
        case AnimalKind::Leopard:
            return "Leopard";
        case AnimalKind::Rhino:
            return "Rhino";
        case AnimalKind::Hyena:
            return "Hyena";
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

ws::GameObject& AnimalModels::createCorpse(ws::Scene& scene, AnimalKind kind, const std::string& name,
                                           CorpseFall fall) {
    ws::GameObject& root = model(scene, kind, name, true, false);
    const ws::ClipPtr death = corpseClip(kind, fall);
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
