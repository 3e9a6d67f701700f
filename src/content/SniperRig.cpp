// The sniper's shared pieces: player frame, cameras, rifle models, bullet camera, bullets.
#include "content/SniperRig.h"

#include <string>

#include "content/ScopeViewClip.h"
#include "content/clips/ClipLibrary.h"
#include "creatures/DamageCharacter.h"
#include "platform/anim/scene/Animation.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/audio/scene/AudioListener.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/bulletcam/SmoothFollowBullet.h"
#include "weapon/bulletcam/TimeManager.h"
#include "weapon/bulletcam/bulletRayHit.h"
#include "weapon/controls/FPSInputController.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/rifle/camRAy.h"
#include "weapon/view/FPSController.h"

namespace {
using ws::Vec3;
using ws::Vec4;

const Vec4 kBrass{0.85f, 0.66f, 0.25f, 1.f};
/// Tints of the six bullet templates (the rifle moves to the next one at each kill).
const Vec4 kTips[6] = {{0.72f, 0.45f, 0.2f, 1.f},  {0.8f, 0.8f, 0.82f, 1.f},  {0.2f, 0.6f, 0.25f, 1.f},
                       {0.75f, 0.15f, 0.12f, 1.f}, {0.15f, 0.3f, 0.75f, 1.f}, {0.1f, 0.1f, 0.1f, 1.f}};
// Measured from the feet. The capsule in addPlayer ends at 1.5, so the eyes sit 0.15 above its
// top.
constexpr float kEyeHeight = 1.65f;

/// A bullet template: a small body flying on its own (no collider: the flight's swept test
/// finds what it strikes), two trail parts for the bullet camera and the "Behind" point.
ws::GameObject& bulletTemplate(ws::Scene& s, const std::string& prefix, int index) {
    // The index reads kTips unchecked, so it must stay between 0 and 5.
    ws::GameObject& b = s.createTemplate(prefix + std::to_string(index));
    b.setTag("Bullet");
    b.setLayer(ws::kIgnoreRaycastLayer);
    auto& rb = b.addComponent<ws::Rigidbody>();
    rb.mass = 0.01f;
    rb.angularDrag = 0.f;
    // Both shapes are turned 90 degrees about X so that their length lies along Z. The brass case
    // is 0.03 long around z = -0.03, so it covers -0.045 to -0.015, behind the tip.
    b.addComponent<ws::MeshRenderer>().setShapes(
        {ws::capsule(0.012f, 0.04f, {0.f, 0.f, 0.f}, kTips[index], {90.f, 0.f, 0.f}),
         ws::cylinder(0.013f, 0.03f, {0.f, 0.f, -0.03f}, kBrass, {90.f, 0.f, 0.f})});
    // The flight starts switched off, and addBullets still has to give it the dust and the damage.
    // It looks the component up without a null check, so it must be added here.
    b.addComponent<AS_Bullet>().setEnabled(false);
    b.addComponent<bulletRayHit>();
    for (const char* name : {"Trail0", "Trail1"}) {
        ws::GameObject& trail = sniperrig::child(s, b, name, {0.f, 0.f, -0.05f});
        trail.addComponent<ws::AnimationController>().setEnabled(false);
        auto& whoosh = trail.addComponent<ws::AudioSource>();
        whoosh.clip = "breath";
        whoosh.spatial = true;
        whoosh.setEnabled(false);
    }
    sniperrig::child(s, b, "Behind", {0.f, 0.03f, -0.6f});
    return b;
}

ws::GameObject& shellTemplate(ws::Scene& s) {
    ws::GameObject& shell = s.createTemplate("Shell");
    shell.setLayer(ws::kIgnoreRaycastLayer);
    shell.addComponent<ws::Rigidbody>().mass = 0.01f;
    shell.addComponent<ws::BoxCollider>().size = {0.012f, 0.012f, 0.05f};
    shell.addComponent<ws::MeshRenderer>().setShapes(
        {ws::cylinder(0.012f, 0.05f, {0.f, 0.f, 0.f}, kBrass, {90.f, 0.f, 0.f})});
    return shell;
}

ws::GameObject& dustTemplate(ws::Scene& s) {
    ws::GameObject& dust = s.createTemplate("ImpactDust");
    auto& p = dust.addComponent<ws::ParticleSystem>();
    // With no steady emission and no looping, the burst is the whole effect: 20 particles in one
    // puff.
    p.burst = 20;
    p.looping = false;
    p.emissionRate = 0.f;
    p.startColor = {0.55f, 0.5f, 0.42f, 1.f};
    p.startSpeed = 3.f;
    return dust;
}
}  // namespace

namespace sniperrig {

// The offset is in the parent's space and the rotation is left alone, so callers that need a turn
// set it afterwards, as addBulletRun does.
ws::GameObject& child(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

// Depth sets the order in which cameras paint: 0 for the main view, 1 for the rifle and 2 for the
// bullet camera, so a later one lands on top.
ws::Camera& camera(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at, float depth) {
    ws::GameObject& o = child(s, parent, name, at);
    auto& c = o.addComponent<ws::Camera>();
    c.depth = depth;
    return c;
}

// Builds a chain: the eyes hang from the player, the main camera from the eyes, the gun camera
// from the main one. Call it before addBulletRun, which hangs its objects on the main camera, and
// before wireGun, which needs the returned Player.
Player addPlayer(ws::Scene& s, const HudParts& hud, const Vec3& feet, float yaw) {
    ws::GameObject& player = s.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(feet);
    if (yaw != 0.f) player.transform().setEulerAngles({0.f, yaw, 0.f});
    auto& capsule = player.addComponent<ws::CharacterController>();
    // The centre is half the height, which puts the capsule's lower end at the player's origin,
    // the feet. Change 1.5 and 0.75 together, or the player floats or sinks.
    capsule.height = 1.5f;
    capsule.radius = 0.35f;
    capsule.center = {0.f, 0.75f, 0.f};
    auto& view = player.addComponent<FPSController>();
    player.addComponent<GunHanddle>();
    player.addComponent<FPSInputController>();
    auto& voice = player.addComponent<ws::AudioSource>();
    voice.playOnAwake = false;
    auto& health = player.addComponent<DamageCharacter>();
    health.HealthBar = hud.healthBar;
    health.audioSource = &voice;
    health.hitsound = "impact_flesh";
    health.deadSound = "level_fail";

    // The eyes turn with the look; the camera under them bobs and rolls on its own.
    ws::GameObject& eyes = child(s, player, "Eyes", {0.f, kEyeHeight, 0.f});
    ws::Camera& main = camera(s, eyes, "Main Camera", {0.f, 0.f, 0.f}, 0.f);
    main.gameObject().setTag("MainCamera");
    main.farClip = 2000.f;
    main.gameObject().addComponent<ws::AudioListener>();
    auto& aiming = main.gameObject().addComponent<camRAy>();
    aiming.simpleAim = hud.aim;
    aiming.showDistance = hud.distance;
    aiming.BodyDetectiontext = hud.zone;

    // With no offset it shares the main camera's eye point. Clearing only depth keeps the world
    // already painted and lets the rifle draw over it, and the short near distance keeps parts
    // close to the eye from being cut away.
    ws::Camera& gunView = camera(s, main.gameObject(), "Gun Camera", {0.f, 0.f, 0.f}, 1.f);
    gunView.clear = ws::CameraClear::DepthOnly;
    gunView.nearClip = 0.01f;
    view.FPSmain = &eyes;
    view.GunView = &gunView;
    view.FPSCamera = &main;
    // Crops only the main camera. The overlay is the same image wireGun hands to the rifle, so
    // whenever it is shown the view narrows to the lens; with no overlay the whole viewport is
    // painted.
    auto& clip = main.gameObject().addComponent<ScopeViewClip>();
    clip.view = &main;
    clip.overlay = hud.scope;
    return {&player, &eyes, &main, &gunView};
}

// Everything is placed from the receiver, a box from z = -0.15 to 0.15, with the muzzle towards
// +Z. A barrel 0.6 long is centred at 0.44 and spans 0.14 to 0.74, so it starts 0.01 inside the
// receiver and leaves no gap.
void rifleModel(ws::Scene& s, ws::GameObject& rifle, const RifleLook& look) {
    const float barrelZ = 0.14f + look.barrelLength / 2.f;
    // The wrist is whatever the butt leaves, so the two add up to the stock length. At 0.4 the
    // wrist covers z = -0.12 to -0.32 and the butt -0.32 to -0.52, where buttEnd puts the pad.
    const float butt = look.stockLength * 0.5f, wrist = look.stockLength - butt;
    const Vec4 dark = look.metal * Vec4(0.45f, 0.45f, 0.45f, 1.f);
    const Vec4 stockDark = look.stock * Vec4(0.82f, 0.82f, 0.82f, 1.f);
    const Vec4 rubber{0.07f, 0.07f, 0.075f, 1.f};
    const float scopeZ = 0.02f + look.scopeForward, scopeY = 0.075f;
    // The bells end flush with the tube. A 0.3 scope with no forward shift runs from -0.13 to
    // 0.17, its eyepiece from -0.13 to -0.08 and its objective from 0.11 to 0.17.
    const float scopeRear = scopeZ - look.scopeLength / 2.f, scopeFront = scopeZ + look.scopeLength / 2.f;
    const float buttEnd = -0.12f - look.stockLength;
    // Mounts over the barrel reach further down than those on the receiver.
    const float mountHeight = look.scopeForward > 0.f ? 0.042f : 0.03f;
    // Mount tops stay at y = 0.06 whatever their height, so the bottoms fall at 0.03, just inside
    // the receiver, or at 0.018 over the barrel.
    std::vector<ws::Shape> shapes{
        // The stock: a deep butt with its pad, a slim wrist, the fore-end under the barrel.
        ws::box({0.05f, look.stockHeight * 1.3f, butt}, {0.f, -0.04f, -0.12f - wrist - butt / 2.f}, look.stock),
        ws::box({0.052f, look.stockHeight * 1.3f, 0.012f}, {0.f, -0.04f, buttEnd},
                look.recoilPad ? rubber : look.stock * Vec4(0.6f, 0.6f, 0.6f, 1.f)),
        ws::box({0.042f, look.stockHeight * 0.7f, wrist}, {0.f, -0.025f, -0.12f - wrist / 2.f}, stockDark,
                {-6.f, 0.f, 0.f}),
        ws::box({0.046f, 0.04f, 0.3f}, {0.f, -0.03f, 0.28f}, look.stock),
        // The receiver with its trigger guard, the barrel.
        ws::box({0.06f, 0.07f, 0.3f}, {0.f, 0.f, 0.f}, look.metal),
        ws::box({0.012f, 0.035f, 0.07f}, {0.f, -0.05f, -0.07f}, dark),
        ws::cylinder(look.barrelDiameter, look.barrelLength, {0.f, 0.01f, barrelZ}, look.metal, {90.f, 0.f, 0.f}),
        // The scope: its tube, eyepiece and objective bells, the two mounts, and the
        // elevation and windage turrets in the middle.
        ws::cylinder(look.scopeDiameter, look.scopeLength, {0.f, scopeY, scopeZ}, look.scope, {90.f, 0.f, 0.f}),
        ws::cylinder(look.scopeDiameter * 1.25f, 0.05f, {0.f, scopeY, scopeRear + 0.025f}, look.scope,
                     {90.f, 0.f, 0.f}),
        ws::cylinder(look.scopeDiameter * 1.2f, 0.06f, {0.f, scopeY, scopeFront - 0.03f}, look.scope, {90.f, 0.f, 0.f}),
        ws::box({0.02f, mountHeight, 0.02f}, {0.f, 0.06f - mountHeight / 2.f, scopeZ - 0.09f}, dark),
        ws::box({0.02f, mountHeight, 0.02f}, {0.f, 0.06f - mountHeight / 2.f, scopeZ + 0.07f}, dark),
        ws::cylinder(look.scopeDiameter * 0.5f, 0.02f, {0.f, scopeY + look.scopeDiameter * 0.55f, scopeZ}, dark),
        ws::cylinder(look.scopeDiameter * 0.45f, 0.018f, {look.scopeDiameter * 0.55f, scopeY, scopeZ}, dark,
                     {0.f, 0.f, 90.f})};
    // The cut-out is a dark box, not a hole: at 0.055 it is wider than the wrist and the butt, so
    // it shows on both sides.
    if (look.thumbhole) {
        // The cut-out behind the grip and a raised cheek rest.
        shapes.push_back(
            ws::box({0.055f, 0.03f, 0.07f}, {0.f, -0.02f, -0.17f}, look.metal * Vec4(0.4f, 0.4f, 0.4f, 1.f)));
        shapes.push_back(ws::box({0.045f, 0.03f, 0.16f}, {0.f, 0.03f, -0.3f}, look.stock));
    }
    if (look.pistolGrip) {
        // A grip standing down behind the trigger and a rail along the receiver and fore-end.
        shapes.push_back(ws::box({0.036f, 0.1f, 0.045f}, {0.f, -0.085f, -0.13f}, stockDark, {-18.f, 0.f, 0.f}));
        // The receiver's top is at 0.035, exactly where this rail's underside lies.
        shapes.push_back(ws::box({0.024f, 0.01f, 0.3f}, {0.f, 0.04f, 0.f}, dark));
        shapes.push_back(ws::box({0.05f, 0.012f, 0.26f}, {0.f, -0.007f, 0.29f}, dark));
    }
    // The sleeve covers the rear half of the barrel, so its centre lies a quarter of the length
    // along: for 0.6, z = 0.14 to 0.44.
    if (look.heavyBarrel)
        shapes.push_back(ws::cylinder(look.barrelDiameter * 1.4f, look.barrelLength * 0.5f,
                                      {0.f, 0.01f, 0.14f + look.barrelLength * 0.25f}, look.metal, {90.f, 0.f, 0.f}));
    // Half the sight's height is 0.011 but it is raised only 0.009 above the barrel's surface, so
    // its foot sinks 0.002 into the metal.
    if (look.ironSights)
        shapes.push_back(ws::box({0.01f, 0.022f, 0.04f},
                                 {0.f, 0.01f + look.barrelDiameter * 0.5f + 0.009f, 0.14f + look.barrelLength - 0.06f},
                                 dark));
    // The brake wraps the last 0.06 of the barrel without lengthening it, so the muzzle point in
    // addRifle holds with or without it.
    if (look.muzzleBrake)
        shapes.push_back(ws::cylinder(look.barrelDiameter * 1.8f, 0.06f,
                                      {0.f, 0.01f, 0.14f + look.barrelLength - 0.03f}, look.metal, {90.f, 0.f, 0.f}));
    // Centred on the front end of the tube, this bell reaches 0.035 beyond it and covers the front
    // of the ordinary one.
    if (look.bigObjective)
        shapes.push_back(
            ws::cylinder(look.scopeDiameter * 1.45f, 0.07f, {0.f, scopeY, scopeFront}, look.scope, {90.f, 0.f, 0.f}));
    if (look.bipod) {
        // Folded forward under the fore-end: the hinge block and its two legs.
        shapes.push_back(ws::box({0.05f, 0.022f, 0.03f}, {0.f, -0.058f, 0.41f}, dark));
        // The legs span z = 0.19 to 0.41 and end inside the hinge block. These are fixed numbers
        // that don't follow the barrel length.
        for (float side : {-0.016f, 0.016f})
            shapes.push_back(ws::cylinder(0.009f, 0.22f, {side, -0.06f, 0.3f}, look.metal, {90.f, 0.f, 0.f}));
    }
    // The list is moved into the renderer below, so optional shapes must be added before that. The
    // bolt and magazine are separate children, each with a transform that can move without the
    // rest.
    ws::GameObject& body = child(s, rifle, "body", {0.f, 0.f, 0.f});
    body.addComponent<ws::MeshRenderer>().setShapes(std::move(shapes));
    child(s, body, "bolt", {0.035f, 0.015f, -0.05f})
        .addComponent<ws::MeshRenderer>()
        .setShapes({ws::cylinder(0.014f, 0.06f, {0.02f, 0.f, 0.f}, look.metal, {0.f, 0.f, 90.f}),
                    ws::sphere(0.025f, {0.05f, 0.f, 0.f}, look.metal)});
    child(s, body, "magazine", {0.f, -0.07f, 0.04f})
        .addComponent<ws::MeshRenderer>()
        .setShapes({ws::box({0.04f, 0.09f, 0.08f}, {0.f, 0.f, 0.f}, look.metal)});
}

// The rifle is not ready to fire when this returns: wireGun still has to supply the bullets,
// shell, sounds, cameras and controls.
Gun& addRifle(ws::Scene& s, ws::GameObject& rifle, const RifleLook& look) {
    rifleModel(s, rifle, look);
    auto& clips = rifle.addComponent<ws::Animation>();
    clips.clips = ClipLibrary::rifle();
    auto& rifleSound = rifle.addComponent<ws::AudioSource>();
    rifleSound.playOnAwake = false;
    rifleSound.ignoreTimeScale = true;  // the rifle pitches its own sounds down in slow motion
    Gun& gun = rifle.addComponent<Gun>();
    gun.ShellSpawn = &child(s, rifle, "ShellSpawn", {0.05f, 0.03f, 0.f});
    // The barrel ends at 0.14 plus its length, so this point is 0.01 in front of it and the glow
    // starts clear of the metal.
    ws::GameObject& muzzle = child(s, rifle, "Muzzle", {0.f, 0.01f, 0.15f + look.barrelLength});
    auto& glow = muzzle.addComponent<ws::ParticleSystem>();
    glow.playOnAwake = false;
    glow.startColor = {1.f, 0.8f, 0.4f, 1.f};
    glow.startLifetime = 0.1f;
    gun.fireGlow = &glow;
    return gun;
}

// The bullet camera, its follower and its sound all start disabled, so the normal view stays in
// charge until the rifle, which gets the camera as followCam, uses it. Dust and shell are made
// once here and can be shared by several rifles.
BulletRun addBulletRun(ws::Scene& s, ws::Camera& main) {
    BulletRun run;
    ws::Camera& trailing = camera(s, main.gameObject(), "Bullet Camera", {-0.545f, 0.07f, -0.982f}, 2.f);
    trailing.transform().setLocalEulerAngles({0.f, 27.055f, 0.f});
    trailing.nearClip = 0.01f;
    trailing.setEnabled(false);
    auto& trail = trailing.gameObject().addComponent<SmoothFollowBullet>();
    trail.distance = 1.2f;
    trail.height = 0.25f;
    trail.setEnabled(false);
    auto& rush = trailing.gameObject().addComponent<ws::AudioSource>();
    rush.clip = "breath";
    rush.setEnabled(false);
    run.trailing = &trailing;
    run.start = &child(s, main.gameObject(), "FollowStart", {0.f, 0.f, 0.f});
    run.start->transform().setLocalEulerAngles({0.f, -20.f, 0.f});
    run.vantage = &child(s, main.gameObject(), "FollowEnd", {1.4f, 0.5f, 3.f});

    run.dust = &dustTemplate(s);
    run.shell = &shellTemplate(s);
    return run;
}

// Needs a run already filled by addBulletRun, since the templates share its dust. The count of six
// matches kTips; a higher one would read past that array.
std::vector<ws::GameObject*> addBullets(ws::Scene& s, const BulletRun& run, const std::string& prefix, int damage) {
    std::vector<ws::GameObject*> out;
    for (int i = 0; i < 6; ++i) {
        ws::GameObject& b = bulletTemplate(s, prefix, i);
        auto* flight = b.getComponent<AS_Bullet>();
        flight->ParticleHit = run.dust;
        flight->Damage = damage;
        out.push_back(&b);
    }
    return out;
}

// The last step, joining what the other functions made. Call it once for each rifle: bullets and
// the slider callback are appended, so a second call would double both.
void wireGun(ws::Scene& s, Gun& gun, const std::vector<ws::GameObject*>& bullets, const BulletRun& run,
             const HudParts& hud, const Player& player, ws::GameObject& firstGun) {
    for (ws::GameObject* b : bullets) gun.Bullets.emplace_back(b);
    gun.targetButton = hud.targetButton;
    gun.Shell = run.shell;
    gun.SoundGunFire = "rifle_shot";
    gun.SoundBoltStart = "bolt_open";
    gun.SoundBoltEnd = "bolt_close";
    gun.SoundReloadStart = "reload_start";
    gun.SoundReloadEnd = "reload_end";
    gun.crossHairOwnUse = hud.scope;
    gun.simpleAim = hud.aim;
    gun.mainSlider = hud.zoom;
    gun.followCam = run.trailing;
    gun.gunCam = player.gunView;
    gun.firstGun = &firstGun;
    if (hud.controls) gun.gunHideParts = {hud.controls};
    // The hub must already be in the scene, or the rifle's time manager stays unset. The loop runs
    // to the end, so with several hubs the last one wins.
    for (const auto& o : s.objects())
        if (o->name() == "BulletHub") gun.time = o->getComponent<TimeManager>();
    gun.followCamEndPosition = run.vantage;
    gun.followInitialPosition = run.start;
    // The slider finds its target by name, so "sliderValue" must match an operation on the rifle's
    // object. Without a zoom slider nothing is hooked up.
    if (hud.zoom) hud.zoom->onValueChanged.push_back({&gun.gameObject(), "sliderValue"});
    // The result is used without a null check, so the player must carry the GunHanddle that
    // addPlayer puts on it.
    auto* guns = player.player->getComponent<GunHanddle>();
    guns->FPScamera = player.main;
    guns->mainSlider = hud.zoom;
}

}  // namespace sniperrig
