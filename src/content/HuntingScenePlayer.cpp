// The hunter: the sniper with six rifles to choose from, both sets of controls and the
// drawn touch areas of the phone.
#include <string>

#include "content/HuntingRifles.h"
#include "content/HuntingScene.h"
#include "content/SniperRig.h"
#include "content/TestRangeScene.h"
#include "content/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "weapon/controls/FPSInputControllerMobile.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/rifle/Guns_Selection.h"

namespace {
using ws::Vec3;
using ws::Vec4;

}  // namespace

namespace hunting_scene {

/// The six rifles by number. 0, the one every player starts with, is a plain hunting rifle;
/// the others trade magazine, rate and kick for stopping power or reach.
const std::vector<RifleSpec>& rifles() {
    static const std::vector<RifleSpec> all = [] {
        std::vector<RifleSpec> r(6);
        // 0: walnut and blued steel, a medium scope.
        r[0].look.stock = {0.45f, 0.27f, 0.14f, 1.f};
        r[0].look.metal = {0.3f, 0.31f, 0.34f, 1.f};
        r[0].look.scope = {0.17f, 0.18f, 0.2f, 1.f};
        r[0].fireRate = 0.25f, r[0].cooldown = 0.9f, r[0].kick = 10.f, r[0].zoom = {40, 24, 14, 8};
        r[0].clipSize = 5, r[0].damage = 100, r[0].semiAuto = false, r[0].spread = 0;
        // 1: grey laminate thumbhole stock, stainless long barrel, five scope steps.
        r[1].look.stock = {0.5f, 0.52f, 0.55f, 1.f};
        r[1].look.metal = {0.66f, 0.68f, 0.7f, 1.f};
        r[1].look.scope = {0.2f, 0.21f, 0.23f, 1.f};
        r[1].look.thumbhole = true;
        r[1].look.barrelLength = 0.72f;
        r[1].fireRate = 0.3f, r[1].cooldown = 1.f, r[1].kick = 12.f, r[1].zoom = {40, 22, 12, 7, 4};
        r[1].clipSize = 4, r[1].damage = 130, r[1].semiAuto = false, r[1].spread = 0;
        // 2: the big-bore: dark wood, a thick barrel with a muzzle brake and a front sight,
        // short low scope, a rubber recoil pad.
        r[2].look.stock = {0.3f, 0.16f, 0.09f, 1.f};
        r[2].look.metal = {0.26f, 0.26f, 0.28f, 1.f};
        r[2].look.scope = {0.15f, 0.15f, 0.16f, 1.f};
        r[2].look.barrelDiameter = 0.03f;
        r[2].look.barrelLength = 0.56f;
        r[2].look.muzzleBrake = true;
        r[2].look.scopeLength = 0.24f;
        r[2].look.ironSights = true;
        r[2].look.recoilPad = true;
        r[2].fireRate = 0.4f, r[2].cooldown = 1.25f, r[2].kick = 16.f, r[2].zoom = {40, 26, 16, 10};
        r[2].clipSize = 3, r[2].damage = 200, r[2].semiAuto = false, r[2].spread = 0;
        // 3: the scout: olive synthetic stock, short barrel, a slim scope far forward,
        // self-loading, big magazine.
        r[3].look.stock = {0.3f, 0.36f, 0.2f, 1.f};
        r[3].look.metal = {0.2f, 0.21f, 0.2f, 1.f};
        r[3].look.scope = {0.28f, 0.32f, 0.2f, 1.f};
        r[3].look.stockLength = 0.27f;
        r[3].look.barrelLength = 0.46f;
        r[3].look.scopeLength = 0.22f;
        r[3].look.scopeDiameter = 0.04f;
        r[3].look.scopeForward = 0.19f;  // a scout scope, far forward over the barrel
        r[3].fireRate = 0.45f, r[3].cooldown = 0.3f, r[3].kick = 7.f, r[3].zoom = {45, 30, 18, 10};
        r[3].clipSize = 10, r[3].damage = 80, r[3].semiAuto = true, r[3].spread = 2;
        // 4: the marksman: black tactical stock with a pistol grip and rail, heavy barrel,
        // bipod, a big-bell scope.
        r[4].look.stock = {0.12f, 0.12f, 0.13f, 1.f};
        r[4].look.metal = {0.24f, 0.25f, 0.27f, 1.f};
        r[4].look.scope = {0.1f, 0.1f, 0.11f, 1.f};
        r[4].look.stockHeight = 0.11f;
        r[4].look.bipod = true;
        r[4].look.bigObjective = true;
        r[4].look.scopeLength = 0.34f;
        r[4].look.pistolGrip = true;
        r[4].look.heavyBarrel = true;
        r[4].look.recoilPad = true;
        r[4].fireRate = 0.2f, r[4].cooldown = 0.7f, r[4].kick = 9.f, r[4].zoom = {40, 20, 10, 6, 3};
        r[4].clipSize = 8, r[4].damage = 120, r[4].semiAuto = false, r[4].spread = 0;
        // 5: the long-range rifle: desert tan thumbhole stock, long heavy barrel with a
        // brake, the strongest scope.
        r[5].look.stock = {0.72f, 0.6f, 0.42f, 1.f};
        r[5].look.metal = {0.3f, 0.28f, 0.25f, 1.f};
        r[5].look.scope = {0.55f, 0.47f, 0.33f, 1.f};
        r[5].look.thumbhole = true;
        r[5].look.barrelLength = 0.8f;
        r[5].look.muzzleBrake = true;
        r[5].look.bigObjective = true;
        r[5].look.scopeLength = 0.36f;
        r[5].look.heavyBarrel = true;
        r[5].look.recoilPad = true;
        r[5].fireRate = 0.35f, r[5].cooldown = 1.1f, r[5].kick = 14.f, r[5].zoom = {35, 18, 9, 5, 2.5f};
        r[5].clipSize = 5, r[5].damage = 170, r[5].semiAuto = false, r[5].spread = 0;
        return r;
    }();
    return all;
}

}  // namespace hunting_scene

namespace {
using hunting_scene::rifles;
using hunting_scene::RifleSpec;

/// Where the rifle rests in the view: in the lower right, its muzzle turned in towards the
/// aim, small enough to stay in the gap left of FIRE and under RELOAD on any screen shape,
/// so the view ahead stays open and no button sits over it.
const Vec3 kRifleRest{0.18f, -0.24f, 0.6f};
const Vec3 kRifleAngle{0.f, -22.f, 0.f};
constexpr float kRifleScale = 0.38f;
/// Where the rifle is seen from the bullet camera: full size, at the shoulder.
const Vec3 kShoulder{0.18f, -0.2f, 0.35f};

void onLayer(ws::GameObject& o, int layer) {
    o.setLayer(layer);
    for (ws::Transform* c : o.transform().children()) onLayer(c->gameObject(), layer);
}

void tune(Gun& gun, const RifleSpec& r) {
    gun.FireRate = r.fireRate;
    gun.CooldownTime = r.cooldown;
    gun.KickPower = r.kick;
    gun.ZoomFOVLists = r.zoom;
    gun.ClipSize = gun.Clip = r.clipSize;
    gun.SemiAuto = r.semiAuto;
    gun.Spread = r.spread;
    gun.InfinityAmmo = true;
}

/// The phone's move stick (bottom left) and look area (the right of the view): the
/// controller places them on the screen and draws them with these widgets.
void touchAreas(ws::Scene& s, FPSInputControllerMobile& mobile, ws::GameObject& controls) {
    // Sizes are canvas units; the areas answer to screen pixels.
    const float px = ws::Canvas::scale();  // pixels per canvas unit
    auto widget = [&](const char* name, const char* sprite, const Vec4& colour) {
        ws::GameObject& o = s.createObject(name, &controls);
        ws::Image& img = o.addComponent<ws::Image>();
        img.sprite = sprite;
        img.color = colour;
        img.anchorMin = img.anchorMax = {0.f, 0.f};
        return &img;
    };
    FPSTouchArea& move = mobile.touchMove;
    move.Position = TouchAnchor::BottomLeft;
    move.ButtonArea = {64.f * px, -44.f * px, 220.f * px, 220.f * px};
    // A dark see-through pad with a light rim and a knob: it reads on grass, sand and snow.
    move.background = "ring";
    move.backgroundImage = widget("Move Area", "ring", {1.f, 1.f, 1.f, 0.55f});
    ws::Image& pad = *widget("Move Pad", "", {0.03f, 0.05f, 0.04f, 0.3f});
    pad.gameObject().transform().setParent(&move.backgroundImage->transform());
    pad.stretch(6.f);
    pad.cornerRadius = 110.f;
    move.buttonImage = widget("Move Knob", "", {0.95f, 0.97f, 0.95f, 0.55f});
    move.buttonImage->cornerRadius = 48.f;
    move.buttonSize = 96.f * px;

    FPSTouchArea& look = mobile.touchAim;
    look.Position = TouchAnchor::MiddleRight;
    look.button = "glow";
    look.buttonImage = widget("Look Glow", "glow", {1.f, 1.f, 1.f, 0.35f});
    look.buttonSize = 130.f * px;
    look.buttonOnlyWhilePressed = true;
    // The right part of the screen, top to bottom (the buttons there keep their own presses).
    const ws::Vec2 screen = ws::Canvas::screenSize();
    look.ButtonArea = {0.f, 0.f, screen.x * 0.6f, screen.y};
}
}  // namespace

namespace hunting_scene {

ws::GameObject& addSniper(ws::Scene& s, ws::GameObject& hud, const Vec3& feet) {
    auto widget = [&](const char* name) -> ws::GameObject& { return testrange::part(hud, name); };
    sniperrig::HudParts parts;
    parts.aim = widget("AimMarker").getComponent<ws::Image>();
    parts.scope = widget("ScopeOverlay").getComponent<ws::Image>();
    parts.zoom = widget("ZoomSlider").getComponent<ws::Slider>();
    parts.distance = widget("DistanceText").getComponent<ws::Text>();
    parts.zone = widget("ZoneText").getComponent<ws::Text>();
    parts.healthBar = widget("HealthFrame/HealthBar").getComponent<ws::Image>();
    parts.targetButton = &widget("TargetButton");
    parts.controls = &widget("Controls");

    const sniperrig::Player rig = sniperrig::addPlayer(s, parts, feet, kPlayerYaw);
    auto& mobile = rig.player->addComponent<FPSInputControllerMobile>();
    mobile.TouchSensMult = 0.08f;
    touchAreas(s, mobile, widget("Controls"));

    // Only the chosen rifle is shown (the display shows it again when it starts): the rifle
    // holder takes the rifles it finds shown, so the chosen one is the one that fires.
    const int chosen = Guns_Selection::g_no;
    std::vector<Gun*> guns;
    for (int i = 0; i < int(rifles().size()); ++i) {
        const std::string name = "Rifle" + std::to_string(i);
        ws::GameObject& rifle = sniperrig::child(s, rig.gunView->gameObject(), name.c_str(), kRifleRest);
        rifle.transform().setLocalEulerAngles(kRifleAngle);
        rifle.transform().setLocalScale(Vec3(kRifleScale));
        guns.push_back(&sniperrig::addRifle(s, rifle, rifles()[size_t(i)].look));
        rifle.setActive(i == chosen);
    }
    for (Gun* g : guns) onLayer(g->gameObject(), hunting_scene::kFirstPersonLayer);
    rig.gunView->cullingMask = 1u << hunting_scene::kFirstPersonLayer;
    rig.main->cullingMask &= ~(1u << hunting_scene::kFirstPersonLayer);
    // The rifle seen from the bullet camera while it follows a shot.
    ws::GameObject& firstGun = sniperrig::child(s, rig.main->gameObject(), "FirstGun", kShoulder);
    std::vector<ws::GameObject*> dummies;
    for (int i = 0; i < int(rifles().size()); ++i) {
        const std::string name = "Dummy" + std::to_string(i);
        ws::GameObject& dummy = sniperrig::child(s, firstGun, name.c_str(), {0.f, 0.f, 0.f});
        sniperrig::rifleModel(s, dummy, rifles()[size_t(i)].look);
        dummy.setActive(i == chosen);
        dummies.push_back(&dummy);
    }
    firstGun.setActive(false);

    const sniperrig::BulletRun run = sniperrig::addBulletRun(s, *rig.main);
    for (int i = 0; i < int(guns.size()); ++i) {
        const RifleSpec& spec = rifles()[size_t(i)];
        const auto bullets = sniperrig::addBullets(s, run, "Rifle" + std::to_string(i) + " Bullet", spec.damage);
        sniperrig::wireGun(s, *guns[size_t(i)], bullets, run, parts, rig, firstGun);
        tune(*guns[size_t(i)], spec);
    }

    // The scope: the zoom slider's thumb and the SCOPE button's steps.
    ws::GameObject& zoom = widget("ZoomSlider");
    zoom.getComponent<ws::Slider>()->raycastTarget = true;
    auto& scope = zoom.addComponent<ScopeControls>();
    scope.slider = zoom.getComponent<ws::Slider>();
    scope.guns = rig.player->getComponent<GunHanddle>();

    // The thumb buttons: FIRE the largest in the corner, RELOAD and SCOPE above it.
    ws::GameObject& controls = widget("Controls");
    struct Control {
        const char* name;
        const char* label;
        ws::GameObject* target;
        const char* op;
        ws::Vec2 at, size;
        Vec4 colour;
    };
    for (const Control& c :
         {Control{"FireButton", "FIRE", rig.player, "Shoot", {-150.f, -140.f}, {150.f, 150.f}, uikit::kPrimary},
          Control{"ZoomButton", "SCOPE", &zoom, "StepScope", {-144.f, -318.f}, {116.f, 116.f}, uikit::kButton},
          Control{"ReloadButton", "RELOAD", rig.player, "Reload", {-292.f, -300.f}, {116.f, 116.f}, uikit::kButton}}) {
        ws::GameObject& b =
            uikit::button(s, controls, c.name, c.label, {1.f, 1.f}, c.at, c.size, *c.target, c.op, c.colour);
        // Round thumb buttons, a little see-through so the view behind stays readable.
        const float round = c.size.x / 2.f;
        b.getComponent<ws::Image>()->cornerRadius = round;
        ws::Image& face = *testrange::part(b, (std::string(c.name) + " Face").c_str()).getComponent<ws::Image>();
        face.cornerRadius = round;
        face.color.a = 0.88f;
        testrange::part(b, (std::string(c.name) + " Face/" + c.name + " Sheen").c_str())
            .getComponent<ws::Image>()
            ->cornerRadius = round * 0.8f;
        testrange::part(b, (std::string(c.name) + " Label").c_str()).getComponent<ws::Text>()->fontSize =
            c.size.y > 140.f ? 36.f : 22.f;
    }
    return *rig.player;
}

int rifleCount() {
    return int(rifles().size());
}

}  // namespace hunting_scene
