// The range's sniper: the player with view and controls, the rifle and its cameras, the
// bullet camera, and the rifle's bullets, case and impact effects.
#include <string>
#include <vector>

#include "content/TestRangeScene.h"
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
#include "platform/ui/Button.h"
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

const Vec4 kSteel{0.22f, 0.23f, 0.25f, 1.f};
const Vec4 kStock{0.36f, 0.22f, 0.12f, 1.f};
const Vec4 kBrass{0.85f, 0.66f, 0.25f, 1.f};
/// Tints of the six bullet templates (the rifle moves to the next one at each kill).
const Vec4 kTips[6] = {{0.72f, 0.45f, 0.2f, 1.f},  {0.8f, 0.8f, 0.82f, 1.f},  {0.2f, 0.6f, 0.25f, 1.f},
                       {0.75f, 0.15f, 0.12f, 1.f}, {0.15f, 0.3f, 0.75f, 1.f}, {0.1f, 0.1f, 0.1f, 1.f}};

ws::GameObject& child(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

/// The rifle model: stock, receiver with bolt, magazine, barrel and scope; the parts the
/// rifle clips move are "body", "bolt" and "magazine".
void rifleModel(ws::Scene& s, ws::GameObject& rifle) {
    ws::GameObject& body = child(s, rifle, "body", {0.f, 0.f, 0.f});
    body.addComponent<ws::MeshRenderer>().setShapes(
        {ws::box({0.05f, 0.09f, 0.32f}, {0.f, -0.03f, -0.28f}, kStock),
         ws::box({0.06f, 0.07f, 0.3f}, {0.f, 0.f, 0.f}, kSteel),
         ws::cylinder(0.022f, 0.62f, {0.f, 0.01f, 0.45f}, kSteel, {90.f, 0.f, 0.f}),
         ws::cylinder(0.05f, 0.3f, {0.f, 0.075f, 0.02f}, {0.08f, 0.08f, 0.09f, 1.f}, {90.f, 0.f, 0.f})});
    child(s, body, "bolt", {0.035f, 0.015f, -0.05f})
        .addComponent<ws::MeshRenderer>()
        .setShapes({ws::cylinder(0.014f, 0.06f, {0.02f, 0.f, 0.f}, kSteel, {0.f, 0.f, 90.f}),
                    ws::sphere(0.025f, {0.05f, 0.f, 0.f}, kSteel)});
    child(s, body, "magazine", {0.f, -0.07f, 0.04f})
        .addComponent<ws::MeshRenderer>()
        .setShapes({ws::box({0.04f, 0.09f, 0.08f}, {0.f, 0.f, 0.f}, kSteel)});
}

/// A bullet template: a small body flying on its own (no collider: the flight's swept test
/// finds what it strikes), two trail parts for the bullet camera and the "Behind" point.
ws::GameObject& bulletTemplate(ws::Scene& s, int index) {
    ws::GameObject& b = s.createTemplate("Bullet" + std::to_string(index));
    b.setTag("Bullet");
    b.setLayer(ws::kIgnoreRaycastLayer);
    auto& rb = b.addComponent<ws::Rigidbody>();
    rb.mass = 0.01f;
    rb.angularDrag = 0.f;
    b.addComponent<ws::MeshRenderer>().setShapes(
        {ws::capsule(0.012f, 0.04f, {0.f, 0.f, 0.f}, kTips[index], {90.f, 0.f, 0.f}),
         ws::cylinder(0.013f, 0.03f, {0.f, 0.f, -0.03f}, kBrass, {90.f, 0.f, 0.f})});
    b.addComponent<AS_Bullet>().setEnabled(false);
    b.addComponent<bulletRayHit>();
    for (const char* name : {"Trail0", "Trail1"}) {
        ws::GameObject& trail = child(s, b, name, {0.f, 0.f, -0.05f});
        trail.addComponent<ws::AnimationController>().setEnabled(false);
        auto& whoosh = trail.addComponent<ws::AudioSource>();
        whoosh.clip = "breath";
        whoosh.spatial = true;
        whoosh.setEnabled(false);
    }
    child(s, b, "Behind", {0.f, 0.03f, -0.6f});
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
    p.burst = 20;
    p.looping = false;
    p.emissionRate = 0.f;
    p.startColor = {0.55f, 0.5f, 0.42f, 1.f};
    p.startSpeed = 3.f;
    return dust;
}

ws::Camera& camera(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at, float depth) {
    ws::GameObject& o = child(s, parent, name, at);
    auto& c = o.addComponent<ws::Camera>();
    c.depth = depth;
    return c;
}
}  // namespace

namespace testrange {

ws::GameObject& addSniper(ws::Scene& s, ws::GameObject& hud) {
    auto widget = [&](const char* name) -> ws::GameObject& { return part(hud, name); };
    ws::Image& aim = *widget("AimMarker").getComponent<ws::Image>();
    ws::Slider& slider = *widget("ZoomSlider").getComponent<ws::Slider>();

    ws::GameObject& player = s.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(kPlayerStart);
    auto& capsule = player.addComponent<ws::CharacterController>();
    capsule.height = 1.5f;
    capsule.radius = 0.35f;
    capsule.center = {0.f, 0.75f, 0.f};
    auto& view = player.addComponent<FPSController>();
    auto& guns = player.addComponent<GunHanddle>();
    player.addComponent<FPSInputController>();
    auto& voice = player.addComponent<ws::AudioSource>();
    voice.playOnAwake = false;
    auto& health = player.addComponent<DamageCharacter>();
    health.HealthBar = widget("HealthFrame/HealthBar").getComponent<ws::Image>();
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
    aiming.simpleAim = &aim;
    aiming.showDistance = widget("DistanceText").getComponent<ws::Text>();
    aiming.BodyDetectiontext = widget("ZoneText").getComponent<ws::Text>();

    ws::Camera& gunView = camera(s, main.gameObject(), "Gun Camera", {0.f, 0.f, 0.f}, 1.f);
    gunView.clear = ws::CameraClear::DepthOnly;
    gunView.nearClip = 0.01f;
    view.FPSmain = &eyes;
    view.GunView = &gunView;
    view.FPSCamera = &main;

    ws::GameObject& rifle = child(s, gunView.gameObject(), "Rifle", {0.18f, -0.2f, 0.35f});
    rifleModel(s, rifle);
    auto& clips = rifle.addComponent<ws::Animation>();
    clips.clips = ClipLibrary::rifle();
    auto& rifleSound = rifle.addComponent<ws::AudioSource>();
    rifleSound.playOnAwake = false;
    rifleSound.ignoreTimeScale = true;  // the rifle pitches its own sounds down in slow motion
    Gun& gun = rifle.addComponent<Gun>();
    ws::GameObject& shellSpawn = child(s, rifle, "ShellSpawn", {0.05f, 0.03f, 0.f});
    ws::GameObject& muzzle = child(s, rifle, "Muzzle", {0.f, 0.01f, 0.77f});
    auto& glow = muzzle.addComponent<ws::ParticleSystem>();
    glow.playOnAwake = false;
    glow.startColor = {1.f, 0.8f, 0.4f, 1.f};
    glow.startLifetime = 0.1f;
    ws::GameObject& firstGun = child(s, main.gameObject(), "FirstGun", {0.18f, -0.2f, 0.35f});
    rifleModel(s, firstGun);
    firstGun.setActive(false);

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
    ws::GameObject& start = child(s, main.gameObject(), "FollowStart", {0.f, 0.f, 0.f});
    start.transform().setLocalEulerAngles({0.f, -20.f, 0.f});
    ws::GameObject& vantage = child(s, main.gameObject(), "FollowEnd", {1.4f, 0.5f, 3.f});

    ws::GameObject& dust = dustTemplate(s);
    for (int i = 0; i < 6; ++i) {
        ws::GameObject& b = bulletTemplate(s, i);
        b.getComponent<AS_Bullet>()->ParticleHit = &dust;
        gun.Bullets.emplace_back(&b);
    }
    gun.targetButton = &widget("TargetButton");
    gun.Shell = &shellTemplate(s);
    gun.ShellSpawn = &shellSpawn;
    gun.ZoomFOVLists = {40.f, 20.f, 10.f, 6.f, 3.f};
    gun.SoundGunFire = "rifle_shot";
    gun.SoundBoltStart = "bolt_open";
    gun.SoundBoltEnd = "bolt_close";
    gun.SoundReloadStart = "reload_start";
    gun.SoundReloadEnd = "reload_end";
    gun.InfinityAmmo = true;
    gun.crossHairOwnUse = widget("ScopeOverlay").getComponent<ws::Image>();
    gun.simpleAim = &aim;
    gun.mainSlider = &slider;
    gun.followCam = &trailing;
    gun.gunCam = &gunView;
    gun.firstGun = &firstGun;
    gun.gunHideParts = {&widget("Controls")};
    for (const auto& o : s.objects())
        if (o->name() == "BulletHub") gun.time = o->getComponent<TimeManager>();
    gun.followCamEndPosition = &vantage;
    gun.followInitialPosition = &start;
    gun.fireGlow = &glow;
    slider.onValueChanged.push_back({&rifle, "sliderValue"});

    guns.FPScamera = &main;
    guns.mainSlider = &slider;

    // Fire, reload and zoom controls on the screen.
    ws::GameObject& controls = widget("Controls");
    struct Control {
        const char* name;
        const char* op;
        ws::Vec2 at;
        const char* label;
    };
    for (const Control& c : {Control{"FireButton", "Shoot", {-120.f, -140.f}, "FIRE"},
                             Control{"ReloadButton", "Reload", {-260.f, -90.f}, "RELOAD"},
                             Control{"ZoomButton", "ZoomToggle", {-120.f, -280.f}, "SCOPE"}}) {
        ws::GameObject& b = s.createObject(c.name, &controls);
        ws::Image& face = b.addComponent<ws::Image>();
        face.place({1.f, 1.f}, c.at, {110.f, 110.f});
        face.color = {0.08f, 0.1f, 0.08f, 0.45f};  // a see-through disc: the view stays clear
        face.cornerRadius = 55.f;
        b.addComponent<ws::Button>().bind(player, c.op);
        b.getComponent<ws::Button>()->place({1.f, 1.f}, c.at, {110.f, 110.f});
        ws::GameObject& label = s.createObject(std::string(c.name) + " Label", &b);
        ws::Text& t = label.addComponent<ws::Text>();
        t.stretch();
        t.text = c.label;
        t.fontSize = 24.f;
        t.bold = true;
    }
    return player;
}

}  // namespace testrange
