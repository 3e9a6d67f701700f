/*
 * Handles the rifle's controls and the making of bullets. Shoot checks the active flag, the fire
 * rate and the ready state, copies the bullets through fireBullet and then sets gunState, which
 * stepState reads on later frames to work the bolt or reload. Each copy waits in waiting_ until
 * launchPending starts its flight, called from bulletOn shortly after a plain shot or from the
 * bullet camera's sequence on a followed one. The zoom controls mostly set Zooming and IndexZoom,
 * and update eases the field of view towards them.
 */
#include "weapon/rifle/Gun.h"

#include <algorithm>

#include "platform/anim/scene/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "state/SharedInstance.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/bulletcam/follow.h"
#include "weapon/rifle/camRAy.h"
#include "weapon/view/FPSController.h"

WS_DEFINE_OPERATIONS(Gun, t.add("Shoot", &Gun::Shoot); t.add("Reload", &Gun::Reload); t.add("Zoom", &Gun::Zoom);
                     t.add("ZoomToggle", &Gun::ZoomToggle); t.add("ZoomDelta", &Gun::ZoomDelta);
                     t.add("sliderValue", &Gun::sliderValue); t.add("SetActive", &Gun::SetActive);
                     t.add("bulletOn", &Gun::bulletOn); t.add("CamReset", &Gun::CamReset);)

Gun* Gun::instance() {
    return sharedInstance(_instance);
}

void Gun::advanceTemp() {
    // The reset comes before the increment, so 4 gives 5 and 5 gives 1. The result is never 0,
    // which leaves template 0 for shots fired before the first call.
    if (temp >= 5 || temp < 0) temp = 0;
    ++temp;
}

ws::Animation* Gun::animation() const {
    return getComponent<ws::Animation>();
}

ws::Vec3 Gun::moverVelocity() const {
    return FPSmotor ? FPSmotor->moverVelocity() : ws::Vec3(0.f);
}

void Gun::awake() {
    // The rest pose must be read before the model is lowered below, because fixedUpdate pulls the
    // model back to these values.
    rotationTemp = transform().localRotation();
    positionTemp = transform().localPosition();
    // The model starts low and rises into place through the sway.
    transform().setLocalPosition(positionTemp - ws::Vec3(0.f, 1.f, 0.f));
}

void Gun::start() {
    if (ws::Animation* anim = animation()) anim->animateOffscreen = true;
    FPSmotor = transform().root().gameObject().getComponentInChildren<FPSController>();
    Zooming = false;
    if (auto* own = getComponent<ws::AudioSource>()) audiosource = own;
    // This becomes the unzoomed field of view that update and SetActive return to, so the camera
    // must not be zoomed yet.
    if (ws::Camera* cam = NormalCamera.get()) fovTemp = cam->fieldOfView;
    AmmoIn = std::min(AmmoIn, 1);
}

void Gun::Shoot() {
    // The comparison is strict and timefire starts at 0, so with a FireRate of 0.2 the first shot
    // needs a game time above 0.2 s.
    if (!Active || !(ws::Time::time() > timefire + double(FireRate)) || gunState != 0) return;
    if (AmmoIn >= 1) {
        if (FPSController* view = FPSmotor.get()) view->stunY = KickPower;
        playSound(SoundGunFire);
        // Every pass copies the same template. `bullet` ends up naming the last copy, while
        // waiting_ holds them all.
        for (int i = 0; i < BulletNum; ++i)
            if (temp >= 0 && temp < int(Bullets.size()))
                if (ws::GameObject* original = Bullets[size_t(temp)].get()) fireBullet(*original);
        boltout = false;
        if (ws::Animation* anim = animation()) {
            anim->stop();
            anim->play(ShootPose);
        }
        timefire = cooldowntime = ws::Time::time();
        if (SemiAuto) {
            throwShell();
            if (Clip >= 1) {
                AmmoIn = 1;
                --Clip;
            } else {
                gunState = 3;
            }
        } else {
            gunState = 1;
            --AmmoIn;
        }
    }
    // The last cartridge of a magazine leads straight into the reload.
    if (Clip <= 0) gunState = 3;
}

void Gun::fireBullet(ws::GameObject& original) {
    ws::Camera* view = NormalCamera.get();
    if (view == nullptr) {
        ws::log("Gun: no view camera to fire from");
        return;
    }
    const ws::Image* aim = simpleAim.get();
    // The colour must equal kOnTarget exactly. Without a marker the shot is not followed.
    follow::followChk = aim != nullptr && aim->color == camRAy::kOnTarget;

    const ws::Transform& eye = view->transform();
    ws::GameObject& copy = ws::World::current()->scene()->instantiate(original, eye.position(), eye.rotation());
    bullet = &copy;
    waiting_.emplace_back(&copy);
    auto noise = [this] { return Spread == 0 ? 0 : ws::Random::range(-Spread, Spread); };
    // Separate variables fix the order of the random draws, which constructor arguments would not.
    // The sums are thousandths: an Offset.x of 5 with no spread adds 0.005 to the forward vector.
    const int r1 = noise(), r2 = noise(), r3 = noise();
    const ws::Vec3 aimOffset(Offset.x + float(r1), Offset.y + float(r2), float(r3));
    copy.transform().setForward(eye.forward() + aimOffset * 0.001f);

    // Exactly one route is taken per copy: a followed bullet is held until the camera sequence
    // releases it, any other flies after 0.01 s.
    if (follow::followChk)
        startFollow();
    else
        invoke("bulletOn", 0.01);
}

// Copies that are already gone or carry no AS_Bullet are skipped. Clearing the list means a second
// call cannot start the same bullets again.
void Gun::launchPending() {
    for (const ws::Ref<ws::GameObject>& b : waiting_)
        if (ws::GameObject* o = b.get())
            if (auto* flight = o->getComponent<AS_Bullet>()) flight->setEnabled(true);
    waiting_.clear();
}

// The timed call in fireBullet refers to this method by its name as a string, so both must change
// together.
void Gun::bulletOn() {
    launchPending();
}

// Cartridges still loaded are dropped, not returned to the reserve. With Clip 12, ClipSize 30 and
// a finite reserve of 90, the reload ends with Clip 30 and AmmoPack 60, and the bolt then chambers
// one.
void Gun::Reload() {
    if (gunState != 0) return;
    AmmoIn = 0;
    Clip = 0;
    gunState = 3;
}

void Gun::Zoom() {
    Zooming = !Zooming;
}

void Gun::ZoomToggle() {
    Zooming = true;
    // With three levels, presses from level 0 give 1, then 2, then the scope comes down and the
    // level returns to 0.
    if (IndexZoom < int(ZoomFOVLists.size()) - 1) {
        ++IndexZoom;
    } else {
        Zooming = false;
        IndexZoom = 0;
    }
}

void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    const int last = int(ZoomFOVLists.size()) - 1;
    // Only the sign of `plus` counts, and 0 steps down. The inner max keeps the index at 0 when
    // there are no zoom levels.
    if (plus > 0)
        IndexZoom = std::min(IndexZoom + 1, std::max(last, 0));
    else
        IndexZoom = std::max(IndexZoom - 1, 0);
}

void Gun::sliderValue() {
    const ws::Slider* slider = mainSlider.get();
    if (slider == nullptr) return;
    const float value = slider->value();
    if (IndexZoom <= int(ZoomFOVLists.size()) - 1) IndexZoom = int(value);
    auto show = [](const ws::Ref<ws::Image>& w, bool on) {
        if (ws::Image* i = w.get()) i->gameObject().setActive(on);
    };
    // The slider doubles as the scope switch: 2 selects level 2 and raises the scope, 0 lowers it
    // and brings the aim marker back.
    if (value > 0.f) {
        show(crossHairOwnUse, true);
        Zooming = true;
        show(simpleAim, false);
    } else if (value == 0.f) {
        Zooming = false;
        show(simpleAim, true);
        show(crossHairOwnUse, false);
    }
}

void Gun::OffsetAdjust(float x, float y) {
    Offset += ws::Vec2(x, y);
}

void Gun::SetActive(bool on) {
    Active = on;
    gameObject().setActive(on);
    Zooming = false;
    IndexZoom = 0;
    transform().setLocalPosition(positionTemp - ws::Vec3(0.f, 1.f, 0.f));
    // Rifles can share one view camera, so the zoom of the rifle being put away must not carry
    // over to the next.
    if (ws::Camera* cam = NormalCamera.get()) cam->fieldOfView = fovTemp;
}
