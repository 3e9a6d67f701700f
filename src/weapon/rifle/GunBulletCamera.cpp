// The rifle's side of the bullet camera: the start on a followed shot, the timed sequence
// that swoops to the vantage point and rides the bullet, the camera switching after each
// frame, and the reset once the bullet is gone.
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tweener.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/bulletcam/SmoothFollowBullet.h"
#include "weapon/bulletcam/TimeManager.h"
#include "weapon/bulletcam/bulletDetector.h"
#include "weapon/bulletcam/follow.h"
#include "weapon/rifle/Gun.h"

namespace {
void show(ws::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void show(const ws::Ref<ws::Image>& w, bool on) {
    if (ws::Image* i = w.get()) i->gameObject().setActive(on);
}
void slowMotion(float value, float length) {
    // With no detector in the scene the request is dropped and the time scale stays as it was.
    if (bulletDetector* hub = bulletDetector::instance()) hub->slowMotionNow(value, length);
}
/// Switches on the animation controller and the sound of one of the bullet's trail parts.
void wakePart(ws::GameObject& bullet, size_t index) {
    if (index >= bullet.transform().childCount()) return;
    ws::GameObject& part = bullet.transform().child(index).gameObject();
    if (auto* a = part.getComponent<ws::AnimationController>()) a->setEnabled(true);
    if (auto* s = part.getComponent<ws::AudioSource>()) s->setEnabled(true);
}
}  // namespace

// GunParts asks this again after its waits, since the bullet may vanish or the rifle be disabled
// while the sequence is suspended.
bool Gun::bulletLive() const {
    return bullet && enabled();
}

// Sets the stage for a followed shot, then leaves the timing to GunParts. The view camera's
// enabled flag marks a run: it is cleared here and set again by lateUpdate, so further bullets of
// the same shot turn back at that test instead of starting a second sequence.
void Gun::startFollow() {
    ws::Camera* trailing = followCam.get();
    if (trailing) {
        if (ws::GameObject* start = followInitialPosition.get())
            trailing->transform().setRotation(start->transform().rotation());
        trailing->setEnabled(true);
    }
    if (ws::ParticleSystem* glow = fireGlow.get()) glow->play();

    ws::Camera* view = NormalCamera.get();
    if (view == nullptr || !view->enabled()) return;  // a run is already in progress
    view->setEnabled(false);
    if (ws::Camera* g = gunCam.get()) g->setEnabled(false);
    show(firstGun.get(), true);
    for (const ws::Ref<ws::GameObject>& part : gunHideParts) show(part.get(), false);
    if (TimeManager* slow = time.get()) slow->DoSlowotion(0.01f, 300.f);
    // Without a vantage point the bullet camera stays where it is and only turns to the bullet
    // later.
    if (trailing && followCamEndPosition)
        if (ws::Tweener* tween = ws::Tweener::get())
            tween->moveTo(trailing->gameObject(), followCamEndPosition->transform().position(), 0.045f);
    show(crossHairOwnUse, false);
    show(simpleAim, false);
    startCoroutine(GunParts());
}

// Runs the followed shot in timed steps: wait for the camera's move, attach it to the bullet,
// release the bullet, play the trail parts, prepare the scope, then restore the rifle model. The
// bullet is looked up anew after each wait because it may be gone by then.
ws::Task Gun::GunParts() {
    if (ws::GameObject* b = bullet.get()) {
        ws::Transform* t = b->transform().find("Behind");
        behind = t ? &t->gameObject() : nullptr;
    }
    if (!behind) ws::log("Behind position not found in bullet");
    // Slightly longer than the 0.045 given to the camera's move in startFollow, so the camera has
    // arrived before it is turned and attached.
    co_await ws::Seconds{0.0455};

    if (ws::GameObject* b = bullet.get(); b && followCam) {
        if (ws::Tweener* tween = ws::Tweener::get())
            tween->lookAt(followCam->gameObject(), b->transform().position(), 0.01f);
        followCam->transform().setParent(&b->transform(), true);
    }
    co_await ws::Seconds{0.0001};

    // The bullet is released only after the camera has become its child; released earlier, it
    // would fly off without the camera. The call does not depend on the camera, so the bullet also
    // flies when there is none.
    launchPending();
    slowMotion(0.004f, 400.f);
    co_await ws::Seconds{0.002};

    if (bulletLive()) wakePart(*bullet, 0);
    co_await ws::Seconds{0.008};
    if (bulletLive()) wakePart(*bullet, 1);
    co_await ws::Seconds{0.008};

    // Both trail parts are hidden together: child 0 has then run for 0.016 s and child 1 for 0.008
    // s.
    if (bulletLive())
        for (size_t i = 0; i < 2 && i < bullet->transform().childCount(); ++i)
            bullet->transform().child(i).gameObject().setActive(false);
    // The bullet is on its way to a target: the scope will be at a sensible level when the
    // view comes back.
    const int mode = ws::Settings::getInt(keys::Mode);
    if (behind && bulletLive() && (mode == ModeHunting || mode == ModeSurvival)) {
        const int levels = int(ZoomFOVLists.size());
        // With six levels, hunting selects 3 and survival selects 2, except that survival level
        // index 0 selects 0.
        const int value =
            mode == ModeHunting ? levels - 3 : (GlobalScripts::CurrentLevelsIndexSurvival != 0 ? levels - 4 : 0);
        ws::log("slider value on found ", value);
        if (ws::Slider* s = mainSlider.get()) s->setValue(float(value));
        // A change of the slider leads to sliderValue, which shows the overlay for values above 0,
        // so the overlay is hidden after the value is set.
        show(crossHairOwnUse, false);
        show(targetButton.get(), true);
        if (ws::Slider* s = mainSlider.get()) s->gameObject().setActive(false);
    }
    if (bulletLive() && followCam) {
        if (auto* trail = followCam->getComponent<SmoothFollowBullet>()) trail->setEnabled(true);
        if (auto* sound = followCam->getComponent<ws::AudioSource>()) sound->setEnabled(true);
    }
    slowMotion(0.003f, 500.f);
    co_await ws::Seconds{0.004};

    if (ws::ParticleSystem* glow = fireGlow.get()) glow->stop();
    show(firstGun.get(), false);
    for (const ws::Ref<ws::GameObject>& part : gunHideParts) show(part.get(), true);
}

void Gun::lateUpdate() {
    ws::Camera* trailing = followCam.get();
    // The camera is released while the bullet still exists, and the flag is cleared so that one
    // request detaches it once.
    if (bullet && camDetachChk) {
        if (trailing) trailing->transform().setParent(nullptr, true);
        camDetachChk = false;
    }
    // Hands the picture back as soon as the shot is not a followed one or its bullet is gone. The
    // view and gun cameras are switched on only if the view was off, while the bullet camera is
    // kept off on every such frame.
    if (!follow::followChk || !bullet) {
        ws::Camera* view = NormalCamera.get();
        if (view && !view->enabled()) {
            view->setEnabled(true);
            if (ws::Camera* g = gunCam.get()) g->setEnabled(true);
        }
        if (trailing) trailing->setEnabled(false);
    }
}

void Gun::CamReset() {
    ws::log("cameraReset");
    Bullet_hitted = false;
    if (ws::Camera* trailing = followCam.get()) {
        ws::Transform& t = trailing->transform();
        if (ws::Camera* view = NormalCamera.get()) t.setParent(&view->transform(), false);
        // Position and angles are relative to the parent, so they are set after the camera is back
        // under the view camera.
        t.setLocalPosition({-0.545f, 0.06999969f, -0.982f});
        t.setLocalEulerAngles({0.f, 27.055f, 0.f});
        if (auto* trail = trailing->getComponent<SmoothFollowBullet>()) trail->setEnabled(false);
    }
    show(simpleAim, true);
}
