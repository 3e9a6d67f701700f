// The rampage city's effects: the oil drum's blast and fire, the car's explosion that burns
// on its wreck, and the dust of a building coming down. Particles are soft discs drawn with
// alpha blending on the software renderer, so what costs is how many there are and how much
// of the screen each covers: bursts are short and dense, what stays is a handful of small ones.
#include "content/CityEffects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/RampageScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Shape.h"
#include "platform/physics/scene/Collider.h"
#include "rampage/Building.h"

namespace {
using ws::Vec3;
using ws::Vec4;

// Fire runs from a white-yellow core through orange to a dull red as it thins; smoke is a warm
// near-black that greys as it spreads; dust is the concrete's soft grey-beige. A particle's
// colour runs in a straight line from start to end and is clamped to full when drawn, so a
// start above 1 holds a channel full for the first part of its life: fire stays yellow-hot
// and dust stays dense before they fade, instead of thinning from the first frame.
const Vec4 kFlashHot{1.f, 0.97f, 0.82f, 1.f};
const Vec4 kFlashEnd{1.f, 0.7f, 0.3f, 0.f};
const Vec4 kFireHot{1.3f, 0.92f, 0.36f, 1.5f};
const Vec4 kFireEnd{0.85f, 0.22f, 0.05f, 0.f};
const Vec4 kCoreHot{1.2f, 1.1f, 0.8f, 1.6f};
const Vec4 kCoreEnd{1.f, 0.62f, 0.18f, 0.f};
const Vec4 kSmokeDark{0.17f, 0.16f, 0.15f, 1.2f};
const Vec4 kSmokeEnd{0.45f, 0.44f, 0.43f, 0.f};
const Vec4 kSparkHot{1.2f, 1.f, 0.55f, 1.5f};
const Vec4 kSparkEnd{1.f, 0.45f, 0.1f, 0.f};
const Vec4 kDust{0.6f, 0.57f, 0.52f, 1.7f};
const Vec4 kDustEnd{0.8f, 0.78f, 0.74f, 0.f};
const Vec4 kChar{0.14f, 0.13f, 0.12f, 1.f};
const Vec4 kCharLight{0.3f, 0.27f, 0.25f, 1.f};
const Vec4 kRust{0.5f, 0.26f, 0.13f, 1.f};
const Vec4 kAsh{0.36f, 0.35f, 0.34f, 1.f};

/// Emitters pointing up (their forward turned to the sky) unless told otherwise.
const Vec3 kUp{-90.f, 0.f, 0.f};

ws::ParticleSystem& emitter(ws::Scene& s, ws::GameObject& parent, const std::string& name, const Vec3& at,
                            const Vec3& turn = kUp) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(turn);
    return o.addComponent<ws::ParticleSystem>();
}

/// All at once when it appears, then nothing.
void burstOnly(ws::ParticleSystem& p, int count) {
    p.looping = false;
    p.burst = count;
    p.emissionRate = 0.f;
    p.duration = 0.05f;
    p.maxParticles = count;
}

/// A steady stream for `seconds`, then nothing.
void streamFor(ws::ParticleSystem& p, float rate, float seconds) {
    p.looping = false;
    p.emissionRate = rate;
    p.duration = seconds;
}

void look(ws::ParticleSystem& p, float lifetime, float speed, float size, float endSize, const Vec4& from,
          const Vec4& to) {
    p.startLifetime = lifetime;
    p.startSpeed = speed;
    p.startSize = size;
    p.endSizeFactor = endSize;
    p.startColor = from;
    p.endColor = to;
}

/// Only bursts live on this child: once they have died it is taken away, so a wreck that
/// stays keeps nothing but its small fire.
void goesAfter(ws::ParticleSystem& p, float seconds) {
    p.gameObject().addComponent<RemoveAfter>().seconds = seconds;
}

ws::MeshRenderer& meshOf(ws::Scene& s, ws::GameObject& parent, const std::string& name, std::vector<ws::Shape> shapes,
                         const Vec3& at = Vec3(0.f)) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<ws::MeshRenderer>();
    r.setShapes(std::move(shapes));
    r.castShadows = false;
    return r;
}

ws::Shape segs(ws::Shape s, int n) {
    s.segments = n;
    return s;
}

/// A blackened patch on the street round what burnt: see-through, so the road shows under it.
void scorch(ws::Scene& s, ws::GameObject& parent, const Vec3& size) {
    ws::MeshRenderer& r =
        meshOf(s, parent, "Scorch", {segs(ws::cylinder(1.f, 0.02f, {0.f, 0.035f, 0.f}, Vec4(1.f)), 9)});
    r.gameObject().transform().setLocalScale({size.x, 1.f, size.z});
    r.material.name = "Scorch";
    r.material.color = {0.04f, 0.035f, 0.03f, 0.55f};
    r.material.transparent = true;
}

/// A piece the blast throws: it tumbles off with `velocity`, lands, and shrinks away after
/// `seconds` (then it is removed).
void thrown(ws::Scene& s, ws::GameObject& parent, const std::string& name, std::vector<ws::Shape> shapes,
            const Vec3& at, const Vec3& velocity, const Vec3& spin, float restHeight, float seconds) {
    ws::MeshRenderer& r = meshOf(s, parent, name, std::move(shapes), at);
    auto& fly = r.gameObject().addComponent<FlyingPiece>();
    fly.velocity = velocity;
    fly.spinDegrees = spin;
    fly.restHeight = restHeight;
    fly.shrinkAfter = seconds;
    r.gameObject().addComponent<RemoveAfter>().seconds = seconds + 0.5f;
}

}  // namespace

// --- FlyingPiece ---

void FlyingPiece::start() {
    const ws::Transform* base = transform().parent();
    const ws::Quat turn = base != nullptr ? base->rotation() : ws::Quat(1.f, 0.f, 0.f, 0.f);
    groundY_ = (base != nullptr ? base->position().y : transform().position().y) + restHeight;
    worldVelocity_ = turn * velocity;
    startScale_ = transform().localScale();
}

void FlyingPiece::update() {
    const float dt = ws::Time::deltaTime();
    if (dt <= 0.f) return;
    age_ += dt;
    if (!landed_) {
        worldVelocity_.y -= 9.81f * gravity * dt;
        Vec3 p = transform().position() + worldVelocity_ * dt;
        transform().rotate(spinDegrees * dt);
        if (p.y <= groundY_ && worldVelocity_.y < 0.f) {
            p.y = groundY_;
            if (!bounced_ && -worldVelocity_.y > 2.f) {
                // One hop on the street, skidding and turning less.
                bounced_ = true;
                worldVelocity_ = {worldVelocity_.x * 0.45f, -worldVelocity_.y * 0.3f, worldVelocity_.z * 0.45f};
                spinDegrees *= 0.4f;
            } else {
                // Lies flat where it came down, turned the way it was heading.
                landed_ = true;
                transform().setEulerAngles({0.f, transform().eulerAngles().y, 0.f});
            }
        }
        transform().setPosition(p);
    }
    if (shrinkAfter > 0.f && age_ > shrinkAfter) {
        const float k = std::max(0.f, 1.f - (age_ - shrinkAfter) / 0.4f);
        transform().setLocalScale(startScale_ * k);
    } else if (landed_ && shrinkAfter <= 0.f) {
        setEnabled(false);  // lies still for good: no more work each frame
    }
}

// --- BuildingDustFit ---

void BuildingDustFit::awake() {
    fitted = reference;
    const Vec3 at = transform().position();
    const Building* nearest = nullptr;
    float best = 4.f;
    if (ws::Scene* scene = gameObject().scene())
        for (const Building* b : scene->findAll<Building>()) {
            const Vec3 d = b->transform().position() - at;
            const float flat = std::sqrt(d.x * d.x + d.z * d.z);
            if (flat < best) {
                best = flat;
                nearest = b;
            }
        }
    if (nearest != nullptr) {
        // Its solid box is its body (roof tanks and masts stand above it); failing that, what is
        // drawn of it.
        const ws::GameObject& b = nearest->gameObject();
        if (const auto* box = b.getComponent<ws::BoxCollider>()) {
            fitted = box->size * b.transform().lossyScale();
        } else {
            ws::Bounds drawn;
            for (const ws::MeshRenderer* r : b.getComponentsInChildren<ws::MeshRenderer>())
                if (r->gameObject().name() != "Shadow") drawn.add(r->worldBounds());
            if (!drawn.empty()) fitted = drawn.size();
        }
        fitted = glm::clamp(fitted, Vec3(4.f), Vec3(40.f, 60.f, 40.f));
    }
    const float across = (fitted.x + fitted.z) / (reference.x + reference.z);
    const float up = fitted.y / reference.y;
    const float pace = std::sqrt((across + up) * 0.5f);
    for (ws::ParticleSystem* p : gameObject().getComponentsInChildren<ws::ParticleSystem>(true)) {
        ws::Transform& t = p->transform();
        const Vec3 local = t.localPosition();
        t.setLocalPosition({local.x * across, local.y * up, local.z * across});
        p->shapeRadius *= across;
        p->startSize *= std::sqrt(across);
        p->startSpeed *= pace;
        // Bigger buildings raise more dust, within what the renderer can afford.
        const float more = std::clamp(across, 0.7f, 1.5f);
        p->burst = int(std::round(float(p->burst) * more));
        p->emissionRate *= more;
        p->maxParticles = std::max(p->maxParticles, p->burst);
        p->play();
    }
    for (FlyingPiece* f : gameObject().getComponentsInChildren<FlyingPiece>(true)) {
        ws::Transform& t = f->transform();
        const Vec3 local = t.localPosition();
        t.setLocalPosition({local.x * across, local.y * up, local.z * across});
        f->velocity *= pace;
    }
}

namespace city_fx {

ws::GameObject& makeGasCylinderTemplate(ws::Scene& s) {
    ws::GameObject& root = s.createTemplate("GasCyclinder");

    // The drum left behind: burst open at the top, its plates peeled back, burnt black with
    // rust where the paint was, on a scorch mark. It stays for the mission.
    std::vector<ws::Shape> drum{segs(ws::cylinder(0.6f, 0.6f, {0.f, 0.3f, 0.f}, kChar), 9),
                                segs(ws::cylinder(0.66f, 0.07f, {0.f, 0.32f, 0.f}, kRust), 9),
                                segs(ws::cylinder(0.62f, 0.04f, {0.f, 0.06f, 0.f}, kCharLight), 9),
                                segs(ws::cylinder(0.5f, 0.02f, {0.f, 0.59f, 0.f}, {0.05f, 0.04f, 0.04f, 1.f}), 8)};
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 60.f + 15.f;
        const float r = glm::radians(a);
        const Vec4 c = i % 2 == 0 ? kChar : Vec4{0.34f, 0.13f, 0.08f, 1.f};
        drum.push_back(ws::box({0.26f, 0.3f, 0.035f}, {std::sin(r) * 0.36f, 0.68f, std::cos(r) * 0.36f}, c,
                               {-38.f - 8.f * float(i % 3), a, 0.f}));
    }
    meshOf(s, root, "Burnt Drum", std::move(drum));
    scorch(s, root, {2.4f, 1.f, 2.2f});

    auto& flash = emitter(s, root, "Blast Flash", {0.f, 0.6f, 0.f});
    burstOnly(flash, 6);
    look(flash, 0.2f, 1.5f, 2.8f, 1.6f, kFlashHot, kFlashEnd);
    flash.coneAngle = 70.f;
    goesAfter(flash, 1.f);

    auto& ball = emitter(s, root, "Fireball", {0.f, 0.5f, 0.f});
    burstOnly(ball, 22);
    look(ball, 0.65f, 2.6f, 1.f, 1.7f, kFireHot, kFireEnd);
    ball.coneAngle = 65.f;
    ball.shapeRadius = 0.3f;
    ball.gravity = -0.15f;  // hot air rises
    goesAfter(ball, 1.5f);

    auto& sparks = emitter(s, root, "Sparks", {0.f, 0.6f, 0.f});
    burstOnly(sparks, 22);
    look(sparks, 0.9f, 8.f, 0.14f, 0.4f, kSparkHot, kSparkEnd);
    sparks.coneAngle = 70.f;
    sparks.gravity = 1.f;
    goesAfter(sparks, 1.5f);

    auto& smoke = emitter(s, root, "Blast Smoke", {0.f, 1.f, 0.f});
    burstOnly(smoke, 10);
    look(smoke, 2.f, 1.8f, 0.9f, 3.f, kSmokeDark, kSmokeEnd);
    smoke.coneAngle = 35.f;
    smoke.shapeRadius = 0.3f;
    smoke.gravity = -0.04f;
    goesAfter(smoke, 2.5f);

    // Plates and the lid, blown off the top and out to the sides.
    const std::vector<ws::Shape> plate{ws::box({0.34f, 0.42f, 0.035f}, Vec3(0.f), kChar)};
    const std::vector<ws::Shape> redPlate{ws::box({0.3f, 0.36f, 0.035f}, Vec3(0.f), {0.45f, 0.14f, 0.09f, 1.f})};
    thrown(s, root, "Drum Lid", {segs(ws::cylinder(0.5f, 0.03f, Vec3(0.f), kCharLight), 8)}, {0.f, 0.8f, 0.f},
           {0.6f, 9.f, -0.8f}, {420.f, 80.f, 260.f}, 0.03f, 5.f);
    thrown(s, root, "Drum Plate", plate, {0.25f, 0.5f, 0.f}, {4.f, 5.f, 1.2f}, {300.f, 200.f, 0.f}, 0.03f, 5.f);
    thrown(s, root, "Drum Plate", redPlate, {-0.2f, 0.5f, 0.15f}, {-3.2f, 6.f, 2.6f}, {-250.f, 0.f, 320.f}, 0.03f, 5.f);
    thrown(s, root, "Drum Plate", plate, {0.f, 0.5f, -0.25f}, {-0.8f, 4.2f, -3.8f}, {0.f, 340.f, -280.f}, 0.03f, 5.f);
    return root;
}

ws::GameObject& makeFireTemplate(ws::Scene& s) {
    ws::GameObject& root = s.createTemplate("fire");
    // Everything stops feeding a little before 8 s, so the last flame and smoke have faded
    // when the fire is taken away instead of vanishing at once.
    auto& flames = emitter(s, root, "Flames", {0.f, 0.6f, 0.f});
    streamFor(flames, 28.f, 7.1f);
    look(flames, 0.8f, 2.6f, 1.05f, 0.25f, kFireHot, kFireEnd);
    flames.coneAngle = 12.f;
    flames.shapeRadius = 0.26f;
    flames.gravity = -0.2f;
    flames.burst = 6;
    flames.maxParticles = 40;

    auto& core = emitter(s, root, "Flame Core", {0.f, 0.66f, 0.f});
    streamFor(core, 14.f, 7.2f);
    look(core, 0.45f, 1.5f, 0.7f, 0.45f, kCoreHot, kCoreEnd);
    core.coneAngle = 10.f;
    core.shapeRadius = 0.12f;
    core.maxParticles = 16;

    auto& smoke = emitter(s, root, "Smoke", {0.f, 1.3f, 0.f});
    // Thin: a yard of drums may burn at once, and smoke puffs are the costly part to draw.
    streamFor(smoke, 4.5f, 5.4f);
    look(smoke, 2.5f, 1.6f, 0.7f, 3.f, {0.18f, 0.17f, 0.16f, 1.1f}, kSmokeEnd);
    smoke.coneAngle = 14.f;
    smoke.shapeRadius = 0.2f;
    smoke.gravity = -0.03f;
    smoke.maxParticles = 20;
    return root;
}

ws::GameObject& makeCarExplosionTemplate(ws::Scene& s) {
    ws::GameObject& root = s.createTemplate("CarExpolosion");

    // The blast: over in a second or two, then these children are gone.
    auto& flash = emitter(s, root, "Blast Flash", {0.f, 1.f, 0.f});
    burstOnly(flash, 8);
    look(flash, 0.22f, 2.f, 4.5f, 1.5f, kFlashHot, kFlashEnd);
    flash.coneAngle = 80.f;
    flash.shapeRadius = 0.8f;
    goesAfter(flash, 1.f);

    auto& ball = emitter(s, root, "Fireball", {0.f, 1.3f, 0.f});
    burstOnly(ball, 34);
    look(ball, 0.75f, 3.f, 1.7f, 1.5f, {1.3f, 0.85f, 0.3f, 1.6f}, {0.7f, 0.18f, 0.04f, 0.f});
    ball.coneAngle = 70.f;
    ball.shapeRadius = 1.1f;
    ball.gravity = -0.18f;
    goesAfter(ball, 2.f);

    auto& core = emitter(s, root, "Fireball Core", {0.f, 1.2f, 0.f});
    burstOnly(core, 10);
    look(core, 0.45f, 2.f, 2.f, 1.3f, kCoreHot, kCoreEnd);
    core.coneAngle = 60.f;
    core.shapeRadius = 0.7f;
    goesAfter(core, 1.f);

    auto& sparks = emitter(s, root, "Sparks", {0.f, 1.f, 0.f});
    burstOnly(sparks, 36);
    look(sparks, 1.2f, 12.f, 0.16f, 0.4f, kSparkHot, kSparkEnd);
    sparks.coneAngle = 75.f;
    sparks.shapeRadius = 0.6f;
    sparks.gravity = 1.f;
    goesAfter(sparks, 2.f);

    auto& chunks = emitter(s, root, "Debris", {0.f, 1.f, 0.f});
    burstOnly(chunks, 16);
    look(chunks, 1.5f, 8.f, 0.32f, 0.8f, {0.1f, 0.09f, 0.09f, 1.f}, {0.14f, 0.13f, 0.12f, 0.6f});
    chunks.coneAngle = 60.f;
    chunks.shapeRadius = 0.8f;
    chunks.gravity = 1.4f;
    goesAfter(chunks, 2.f);

    // The first seconds: the whole car ablaze under a column of black smoke.
    auto& blaze = emitter(s, root, "Blaze", {0.f, 1.3f, 0.1f});
    streamFor(blaze, 30.f, 4.f);
    look(blaze, 0.8f, 2.4f, 1.1f, 0.5f, kFireHot, kFireEnd);
    blaze.coneAngle = 20.f;
    blaze.shapeRadius = 1.f;
    blaze.gravity = -0.12f;
    blaze.maxParticles = 40;
    goesAfter(blaze, 5.f);

    auto& column = emitter(s, root, "Smoke Column", {0.f, 2.1f, 0.f});
    streamFor(column, 10.f, 5.f);
    look(column, 3.6f, 3.f, 1.4f, 4.f, kSmokeDark, kSmokeEnd);
    column.coneAngle = 14.f;
    column.shapeRadius = 0.7f;
    column.gravity = -0.03f;
    column.burst = 6;
    column.maxParticles = 50;
    goesAfter(column, 9.f);

    // What keeps burning on the wreck: a small fire in the engine bay and a thin smoke, a
    // dozen particles for as long as the wreck stands.
    auto& lick = emitter(s, root, "Wreck Flames", {0.f, 1.08f, 0.95f});
    lick.emissionRate = 12.f;
    look(lick, 0.6f, 1.5f, 0.75f, 0.35f, kFireHot, kFireEnd);
    lick.coneAngle = 14.f;
    lick.shapeRadius = 0.45f;
    lick.gravity = -0.1f;
    lick.maxParticles = 12;

    auto& wisp = emitter(s, root, "Wreck Smoke", {0.f, 1.6f, 0.8f});
    wisp.emissionRate = 2.5f;
    look(wisp, 3.2f, 1.3f, 0.7f, 3.2f, {0.2f, 0.19f, 0.18f, 0.9f}, kSmokeEnd);
    wisp.coneAngle = 12.f;
    wisp.shapeRadius = 0.25f;
    wisp.gravity = -0.03f;
    wisp.maxParticles = 10;

    // Parts of the car thrown clear: a door, a wheel, the bonnet, two lumps of body.
    thrown(s, root, "Car Door", {ws::box({0.06f, 0.7f, 1.05f}, Vec3(0.f), kCharLight)}, {0.95f, 0.7f, 0.3f},
           {6.5f, 6.5f, 0.8f}, {60.f, 30.f, 380.f}, 0.04f, 6.f);
    thrown(s, root, "Car Wheel",
           {segs(ws::cylinder(0.56f, 0.22f, Vec3(0.f), kAsh, {0.f, 0.f, 90.f}), 7),
            segs(ws::cylinder(0.3f, 0.24f, Vec3(0.f), kChar, {0.f, 0.f, 90.f}), 6)},
           {-0.9f, 0.3f, -1.35f}, {-5.5f, 7.5f, -2.5f}, {200.f, 420.f, 0.f}, 0.11f, 6.f);
    thrown(s, root, "Car Bonnet", {ws::box({1.5f, 0.07f, 1.1f}, Vec3(0.f), kRust)}, {0.f, 0.9f, 1.4f},
           {0.8f, 10.f, 4.5f}, {320.f, 40.f, 120.f}, 0.04f, 6.f);
    thrown(s, root, "Car Scrap", {ws::box({0.5f, 0.2f, 0.4f}, Vec3(0.f), kChar)}, {0.4f, 1.f, -0.8f}, {4.f, 8.f, -5.f},
           {380.f, 120.f, 200.f}, 0.1f, 6.f);
    thrown(s, root, "Car Scrap", {ws::box({0.4f, 0.3f, 0.3f}, Vec3(0.f), kRust)}, {-0.4f, 1.f, 0.6f}, {-6.f, 9.f, 3.f},
           {-300.f, 200.f, 90.f}, 0.12f, 6.f);
    return root;
}

ws::GameObject& makeBuildingExplosionTemplate(ws::Scene& s) {
    ws::GameObject& root = s.createTemplate("BuildingExplosionEffect");
    // Made for a block of flats (12.5 by 12 m, 16 m tall); BuildingDustFit sizes a copy to its building and
    // starts the emitters. All of it is fed in the first 1.3 s and has faded by 3 s, when the
    // building takes the copy away.
    root.addComponent<BuildingDustFit>();

    // The cloud that rolls out along the street from the foot of the walls.
    // (Emitters start within a ball round their point: it stands high enough that few start
    // under the street, and the cloud settles as it rolls.)
    auto& ring = emitter(s, root, "Dust Ring", {0.f, 2.5f, 0.f});
    burstOnly(ring, 44);
    look(ring, 2.7f, 10.f, 4.5f, 2.f, kDust, kDustEnd);
    ring.coneAngle = 88.f;  // nearly flat: out along the ground
    ring.shapeRadius = 5.f;
    ring.gravity = 0.12f;
    ring.playOnAwake = false;

    auto& roll = emitter(s, root, "Dust Roll", {0.f, 3.f, 0.f});
    streamFor(roll, 28.f, 1.1f);
    look(roll, 1.8f, 3.f, 5.f, 1.8f, {0.68f, 0.65f, 0.6f, 1.6f}, kDustEnd);
    roll.coneAngle = 75.f;
    roll.shapeRadius = 6.f;
    roll.maxParticles = 60;
    roll.playOnAwake = false;

    // The plume the falling floors push up the walls.
    auto& plume = emitter(s, root, "Dust Plume", {0.f, 5.f, 0.f});
    burstOnly(plume, 22);
    look(plume, 2.4f, 5.f, 6.f, 1.8f, {0.64f, 0.61f, 0.57f, 1.5f}, kDustEnd);
    plume.coneAngle = 30.f;
    plume.shapeRadius = 5.f;
    plume.gravity = -0.02f;
    plume.playOnAwake = false;

    // Lumps of wall thrown out, and a few big slabs among them.
    auto& chunks = emitter(s, root, "Chunks", {0.f, 6.f, 0.f});
    burstOnly(chunks, 26);
    look(chunks, 1.6f, 9.f, 0.55f, 0.8f, {0.42f, 0.39f, 0.36f, 1.f}, {0.5f, 0.47f, 0.44f, 0.4f});
    chunks.coneAngle = 65.f;
    chunks.shapeRadius = 5.f;
    chunks.gravity = 1.5f;
    chunks.playOnAwake = false;

    const Vec4 concrete{0.7f, 0.68f, 0.64f, 1.f}, brick{0.62f, 0.34f, 0.26f, 1.f};
    thrown(s, root, "Wall Slab", {ws::box({1.6f, 0.9f, 0.3f}, Vec3(0.f), concrete)}, {5.f, 5.f, 3.f}, {5.f, 5.f, 3.f},
           {90.f, 40.f, 160.f}, 0.15f, 2.4f);
    thrown(s, root, "Wall Slab", {ws::box({1.2f, 0.8f, 0.3f}, Vec3(0.f), brick)}, {-5.f, 6.f, 2.f}, {-6.f, 4.f, 2.5f},
           {-120.f, 60.f, 90.f}, 0.15f, 2.4f);
    thrown(s, root, "Wall Slab", {ws::box({1.4f, 0.7f, 0.35f}, Vec3(0.f), concrete)}, {1.f, 7.f, -5.f},
           {1.f, 3.f, -6.5f}, {140.f, -30.f, 60.f}, 0.15f, 2.4f);
    thrown(s, root, "Wall Slab", {ws::box({1.f, 0.6f, 0.3f}, Vec3(0.f), brick)}, {-2.f, 4.f, 5.f}, {-2.f, 5.f, 6.f},
           {-80.f, 100.f, -140.f}, 0.15f, 2.4f);
    return root;
}

}  // namespace city_fx
