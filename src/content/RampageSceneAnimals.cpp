// The five playable animals of the city, all hidden until the placement shows the chosen
// one: each with its physics body and capsule, the kick and hand colliders, its points of
// health, the brawler's input, body, control rules and weapon set, the car carry, and the
// dust and shock effects of its jumps and punches.
#include <string>

#include "content/CityCrowd.h"
#include "content/PlayableAnimals.h"
#include "content/RampageScene.h"
#include "creatures/DamageManagerPlayer.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Shape.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/projectiles/ProjectileLauncher.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/MyThirdPersonUserControl.h"
#include "rampage/UIControlsHandler.h"
#include "rampage/WeaponController.h"

namespace {
using ws::Vec3;
using ws::Vec4;

/// A puff of street dust: the landing after a high jump, or the ring of a ground punch.
ws::GameObject& dust(ws::Scene& s, const char* name, int burst, float speed, float size, float seconds) {
    ws::GameObject& t = s.createTemplate(name);
    t.transform().setEulerAngles({-90.f, 0.f, 0.f});  // emits upwards
    auto& p = t.addComponent<ws::ParticleSystem>();
    p.looping = false;
    p.burst = burst;
    p.emissionRate = 0.f;
    p.duration = 0.2f;
    p.startLifetime = seconds * 0.8f;
    p.startSpeed = speed;
    p.startSize = size;
    p.endSizeFactor = 2.6f;
    p.coneAngle = 80.f;
    p.shapeRadius = 1.2f;
    p.gravity = 0.15f;
    p.startColor = {0.76f, 0.7f, 0.6f, 0.8f};
    p.endColor = {0.7f, 0.66f, 0.6f, 0.f};
    t.addComponent<RemoveAfter>().seconds = seconds;
    return t;
}

/// Metres above the punch point at which the character drops its ground punch's shock.
constexpr float kShockDrop = 6.7f;

/// A ground punch's shock: a "Head" blow over a square stride around the fist, from the
/// height it is dropped at down to the street, with its ring of dust where the fist lands.
/// The character places it unturned, so its dust rides on a child turned to face up.
ws::GameObject& groundShock(ws::Scene& s) {
    ws::GameObject& shock = s.createTemplate("GroundImpact");
    shock.setTag("Head");
    shock.addComponent<ws::Rigidbody>().isKinematic = true;
    auto& reach = shock.addComponent<ws::BoxCollider>();
    reach.isTrigger = true;
    reach.size = {5.f, kShockDrop + 0.5f, 5.f};
    reach.center = {0.f, -kShockDrop * 0.5f, 0.f};
    ws::GameObject& ring = dust(s, "GroundImpact Dust", 90, 9.f, 1.f, 2.f);
    ws::GameObject& onGround = s.instantiate(ring, &shock);
    onGround.transform().setLocalPosition({0.f, -kShockDrop, 0.f});
    return shock;
}

/// The trail behind a high jump: sparks of grit streaming off the animal.
ws::GameObject& trail(ws::Scene& s) {
    ws::GameObject& t = s.createTemplate("JumpTrail");
    t.transform().setEulerAngles({90.f, 0.f, 0.f});  // streams downwards, behind the rise
    auto& p = t.addComponent<ws::ParticleSystem>();
    p.emissionRate = 60.f;
    p.startLifetime = 0.6f;
    p.startSpeed = 3.f;
    p.startSize = 0.35f;
    p.endSizeFactor = 0.2f;
    p.coneAngle = 20.f;
    p.shapeRadius = 0.8f;
    p.startColor = {1.f, 0.84f, 0.5f, 0.9f};
    p.endColor = {1.f, 0.5f, 0.2f, 0.f};
    return t;
}

/// The cannon's shot: a glowing slug with a short hot tail, and the burst where it strikes.
struct Shot {
    ws::GameObject* slug;
    ws::GameObject* burst;
};
Shot cannonShot(ws::Scene& s) {
    ws::GameObject& slug = s.createTemplate("CannonShot");
    auto& look = slug.addComponent<ws::MeshRenderer>();
    look.castShadows = false;
    look.setShapes({ws::sphere(0.6f, Vec3(0.f), {1.f, 0.9f, 0.5f, 1.f}),
                    ws::cone(0.5f, 1.6f, {0.f, 0.f, -0.9f}, {1.f, 0.5f, 0.15f, 1.f}, {-90.f, 0.f, 0.f})});
    ws::GameObject& burst = dust(s, "CannonBurst", 36, 7.f, 0.45f, 1.2f);
    auto& sparks = *burst.getComponent<ws::ParticleSystem>();
    sparks.startColor = {1.f, 0.78f, 0.3f, 1.f};
    sparks.endColor = {0.5f, 0.45f, 0.4f, 0.f};
    sparks.shapeRadius = 0.3f;
    return {&slug, &burst};
}

/// The combat stance's weapon: a stubby arm cannon with a bright muzzle ring, held in the
/// right hand; the left hand rests on its fore-grip. It fires glowing slugs that shove
/// what they strike.
ws::GameObject& cannon(ws::Scene& s, ws::GameObject& mount, ws::GameObject*& foreGrip, const Shot& shot) {
    ws::GameObject& gun = s.createObject("Cannon", &mount);
    gun.transform().setLocalScale(Vec3(1.8f));  // sized for the beast's fist
    auto& model = gun.addComponent<ws::MeshRenderer>();
    const Vec4 steel{0.24f, 0.26f, 0.29f, 1.f}, dark{0.12f, 0.13f, 0.15f, 1.f}, brass{0.86f, 0.62f, 0.22f, 1.f};
    model.setShapes({ws::box({0.34f, 0.36f, 0.9f}, {0.f, 0.f, 0.2f}, steel),
                     ws::cylinder(0.26f, 0.9f, {0.f, 0.04f, 0.95f}, dark, {90.f, 0.f, 0.f}),
                     ws::cylinder(0.34f, 0.1f, {0.f, 0.04f, 1.4f}, brass, {90.f, 0.f, 0.f}),
                     ws::box({0.12f, 0.3f, 0.14f}, {0.f, -0.28f, 0.f}, dark)});
    ws::GameObject& muzzle = s.createObject("Muzzle", &gun);
    muzzle.transform().setLocalPosition({0.f, 0.04f, 1.5f});
    auto& launcher = gun.addComponent<ws::ProjectileLauncher>();
    launcher.projectile = ws::Ref<ws::GameObject>(shot.slug);
    launcher.muzzle = ws::Ref<ws::GameObject>(&muzzle);
    launcher.speed = 70.f;
    launcher.rate = 5.f;
    launcher.damage = 25.f;
    launcher.range = 120.f;
    launcher.layerMask = rampage_scene::kStandOn;
    launcher.impactForce = 2500.f;  // enough to rock a parked car
    launcher.impactEffect = ws::Ref<ws::GameObject>(shot.burst);
    launcher.shotSound = "rifle_shot";
    ws::GameObject& grip = s.createObject("ForeGrip", &gun);
    grip.transform().setLocalPosition({0.f, -0.2f, 0.75f});
    foreGrip = &grip;
    gun.setActive(false);
    return gun;
}

/// A soft dark patch under the animal: it anchors the beast to the street.
ws::GameObject& blobShadow(ws::Scene& s, ws::GameObject& animal, float radius) {
    ws::GameObject& shadow = s.createObject("Shadow", &animal);
    auto& r = shadow.addComponent<ws::MeshRenderer>();
    r.castShadows = false;
    r.setShapes({ws::cylinder(radius * 3.2f, 0.01f, {0.f, 0.02f, 0.f}, {0.16f, 0.16f, 0.17f, 1.f}),
                 ws::cylinder(radius * 2.4f, 0.01f, {0.f, 0.025f, 0.f}, {0.1f, 0.1f, 0.11f, 1.f})});
    shadow.addComponent<GroundShadow>().groundLayers = rampage_scene::kStandOn;
    shadow.setActive(false);  // the placement shows it with the animal
    return shadow;
}

ws::BoxCollider& striker(ws::Scene& s, ws::GameObject& joint, const char* name, const char* tag, const Vec3& size,
                         const Vec3& centre) {
    ws::GameObject& o = s.createObject(name, &joint);
    o.setTag(tag);
    o.setLayer(rampage_scene::kAnimalLayer);
    auto& box = o.addComponent<ws::BoxCollider>();
    box.size = size;
    box.center = centre;
    box.isTrigger = true;
    box.setEnabled(false);  // the kick and the lift switch it on
    return box;
}

}  // namespace

void RemoveAfter::start() {
    world().remove(gameObject(), seconds);
}

namespace rampage_scene {

Animals addAnimals(ws::Scene& s, const Hud& hud, ws::GameObject& camera, const ws::Vec3& start) {
    Animals out;
    ws::GameObject& landing = dust(s, "LandingDust", 40, 4.f, 0.7f, 1.6f);
    ws::GameObject& shock = groundShock(s);
    city::shockCivilians(shock);
    ws::GameObject& streak = trail(s);
    const Shot shot = cannonShot(s);
    for (int k = 0; k < playable::kAnimalCount; ++k) {
        const playable::AnimalRig rig = playable::buildAnimal(s, k, start);
        ws::GameObject& a = *rig.root;
        a.setName(std::string("Player ") + playable::animalName(k));
        a.setTag("Player");
        a.setLayer(kAnimalLayer);

        auto& body = a.addComponent<ws::Rigidbody>();
        body.mass = 600.f;  // heavy enough to shove a parked car aside
        auto& capsule = a.addComponent<ws::CapsuleCollider>();
        capsule.radius = rig.radius;
        capsule.height = rig.height;
        capsule.center = {0.f, rig.height * 0.5f, 0.f};
        // The foot that kicks breaks walls; the hands that lift cars take them.
        ws::BoxCollider& kick =
            striker(s, *rig.footR, "KickCollider", "Tail", Vec3(rig.radius * 0.9f), {0.f, 0.f, rig.radius * 0.3f});
        ws::BoxCollider& hands = striker(s, *rig.carryPoint, "HandCollider", "Head",
                                         {rig.radius * 2.2f, rig.radius, rig.radius * 1.2f}, Vec3(0.f));
        city::strikeCivilians(a, kick.gameObject(), hands.gameObject());
        kick.gameObject().addComponent<StrikeKnock>();

        auto& health = a.addComponent<DamageManagerPlayer>();
        health.HP = 100;
        if (hud.healthBar != nullptr) health.HealthBar = hud.healthBar->getComponent<ws::Image>();
        health.HitSound = {"impact_flesh"};

        auto& character = a.addComponent<MyThirdPersonCharacter>();
        character.GroundLayer = kStandOn;
        character.HeadLayer = kStandOn;
        character.Camera_ = ws::Ref<ws::GameObject>(&camera);
        character.kickCollider = ws::Ref<ws::BoxCollider>(&kick);
        character.HandCollider = ws::Ref<ws::BoxCollider>(&hands);
        character.PunchImpactPosition = ws::Ref<ws::GameObject>(rig.punchPoint);
        character.JumpEffect = ws::Ref<ws::GameObject>(&landing);
        character.GroundImact = ws::Ref<ws::GameObject>(&shock);
        character.flyingeffect = ws::Ref<ws::GameObject>(&streak);
        // The probe starts at the hips: a heavy body sinks a little into its contacts.
        character.m_GroundCheckDistance = 0.3f;

        auto& weapons = a.addComponent<WeaponController>();
        ws::GameObject* foreGrip = nullptr;
        ws::GameObject& gun = cannon(s, *rig.weaponMount, foreGrip, shot);
        weapons.Weapons.emplace_back(&gun);
        weapons.LeftHandTargets.emplace_back(foreGrip);
        weapons.RightHandTargets.emplace_back(nullptr);
        weapons.Character = ws::Ref<MyThirdPersonCharacter>(&character);

        auto& input = a.addComponent<MyThirdPersonUserControl>();
        input.WC = ws::Ref<WeaponController>(&weapons);

        auto& controls = a.addComponent<UIControlsHandler>();
        controls.Anim = a.getComponent<ws::AnimationController>();
        controls.Character = ws::Ref<MyThirdPersonCharacter>(&character);
        controls.CharacterInput = ws::Ref<MyThirdPersonUserControl>(&input);
        controls.TransformBtn = ws::Ref<ws::GameObject>(hud.crouch);
        controls.sprintBtn = ws::Ref<ws::GameObject>(hud.sprint);
        controls.KickBtn = ws::Ref<ws::GameObject>(hud.kick);
        controls.JumpBtn = ws::Ref<ws::GameObject>(hud.jump);
        controls.MoveJoystick = ws::Ref<ws::GameObject>(hud.moveStick);
        controls.AimJoystick = ws::Ref<ws::GameObject>(hud.cameraArea);
        controls.CarPickBtn = ws::Ref<ws::GameObject>(hud.pick);
        controls.CarThrowBtn = ws::Ref<ws::GameObject>(hud.throwCar);
        controls.Gunbtn = ws::Ref<ws::GameObject>(hud.arm);
        controls.CarLayer = 1u << kCarLayer;
        // Over the ground a stride ahead of the chest, high enough to see a car's roof.
        controls.offsetForPickup = {0.f, rig.height * 0.8f, rig.radius + 1.f};

        a.addComponent<StrikerWindow>();
        auto& carry = a.addComponent<CarCarry>();
        carry.carryPoint = ws::Ref<ws::GameObject>(rig.carryPoint);
        carry.offsetForPickup = controls.offsetForPickup;
        carry.CarLayer = controls.CarLayer;
        carry.carriedLayer = kCarriedLayer;
        carry.carLayer = kCarLayer;

        out.roots[size_t(k)] = &a;
        ws::GameObject& centre = s.createObject(std::string("CameraTarget ") + playable::animalName(k));
        centre.addComponent<OrbitCentre>().follow = ws::Ref<ws::GameObject>(rig.cameraTarget);
        out.cameraTargets[size_t(k)] = &centre;
        out.companions[size_t(k)] = &blobShadow(s, a, rig.radius);
        a.setActive(false);
    }
    return out;
}

}  // namespace rampage_scene
