// The rifle's frame: normal time after a bullet-camera run, zoom and field of view, the
// weapon state machine, and the sway of the model at each physics step.
#include <algorithm>
#include <cmath>

#include "platform/anim/scene/Animation.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Rigidbody.h"
#include "weapon/bulletcam/TimeManager.h"
#include "weapon/rifle/Gun.h"
#include "weapon/view/FPSController.h"

namespace {
double now() {
    return ws::Time::time();
}
double stepTime() {
    return ws::World::current() ? ws::World::current()->clock().fixedTime : 0.0;
}
}  // namespace

void Gun::playSound(const std::string& clip) {
    if (ws::AudioSource* s = audiosource.get(); s && !clip.empty()) s->playOneShot(clip);
}

// Needs both the template and the spawn point, otherwise no case appears. A case without a rigid
// body is still placed but not thrown, and each copy is removed after 5 seconds so that cases do
// not pile up.
void Gun::throwShell() {
    ws::GameObject* shell = Shell.get();
    ws::GameObject* spawn = ShellSpawn.get();
    if (shell == nullptr || spawn == nullptr) return;
    ws::World& world = *ws::World::current();
    const ws::Transform& at = spawn->transform();
    ws::GameObject& copy = world.scene()->instantiate(*shell, at.position(), at.rotation());
    if (auto* rb = copy.getComponent<ws::Rigidbody>()) {
        rb->addForce(at.right() * 2.f);
        rb->addTorque(ws::eulerFromQuat(ws::Random::rotation()) * 10.f);
    }
    world.remove(copy, 5.0);
}

void Gun::update() {
    // Normal time returns once the followed bullet is gone. Only slow motion is undone:
    // a pause, a result panel or a level screen's freeze keep the time scale they set.
    TimeManager* slow = time.get();
    if (!bullet && slow && slow->slowMotionActive() && ws::Time::timeScale() > 0.f) slow->DoSlowotion(1.f, 1.f);

    // Several controls lower the scope without touching the slider, the reload among them. Writing
    // 0 on each unzoomed frame keeps the slider in step with them.
    if (!Zooming)
        if (ws::Slider* s = mainSlider.get()) s->setValue(0.f);
    ws::Camera* view = NormalCamera.get();
    FPSController* fps = FPSmotor.get();
    // While the bullet camera runs, the view camera is off and the model's visibility is left
    // alone.
    if (HideGunWhileZooming && fps && view && view->enabled()) fps->HideGun(!Zooming);

    ws::Animation* anim = animation();
    // The weapon states, look sensitivity and field of view below advance only for an active rifle
    // that has an animation component.
    if (anim == nullptr || !Active) return;
    stepState(*anim);

    if (fps) {
        fps->sensitivityXMult = fps->sensitivityYMult = Zooming ? MouseSensitiveZoom : MouseSensitive;
        fps->Noise = Zooming;
    }
    if (view) {
        if (Zooming && !ZoomFOVLists.empty()) {
            // A slider that reaches past the list reads the last level.
            const int level = std::clamp(IndexZoom, 0, int(ZoomFOVLists.size()) - 1);
            const float fov = ZoomFOVLists[size_t(level)];
            // A narrower view turns more slowly: with MouseSensitive 1, a 20 degree level gives
            // 0.32. The value reaches the controller on the next frame, as the sensitivity was
            // already assigned above.
            MouseSensitiveZoom = fov * (MouseSensitive * 0.16f / 10.f);
            // Each frame closes a tenth of the remaining gap: from 60 towards 10 the view goes to
            // 55, then 50.5.
            view->fieldOfView += (fov - view->fieldOfView) / 10.f;
        } else if (!Zooming) {
            view->fieldOfView += (fovTemp - view->fieldOfView) / 10.f;
        }
    }
    // Sounds drop in pitch with slow motion but not below half: a time scale of 0.01 still gives
    // 0.5.
    if (ws::AudioSource* s = audiosource.get()) s->pitch = std::max(ws::Time::timeScale(), 0.5f);
}

void Gun::startReload(ws::Animation& anim) {
    // State 4 compares the current clip with ReloadPose and restarts the reload when they differ,
    // so the clip is named here as well as faded in.
    anim.player().setCurrentClip(ReloadPose);
    anim.crossFade(ReloadPose, 0.5f);
    gunState = 4;
    Zooming = false;
    playSound(SoundReloadStart);
}

// Overwrites the magazine instead of topping it up; the class requests a reload only with Clip at
// 0 or below. With ClipSize 30, a reserve of 90 becomes 60, and a reserve of 20 gives a Clip of 20
// and leaves 0.
void Gun::refill() {
    if (InfinityAmmo) {
        Clip = ClipSize;
    } else if (AmmoPack >= ClipSize) {
        Clip = ClipSize;
        AmmoPack -= ClipSize;
    } else {
        Clip = AmmoPack;
        AmmoPack = 0;
    }
}

// Handles one state per call. A bolt action with 30 in the magazine and 1 chambered fires to 30
// and 0 in state 1, returns to 0 after the cooldown, enters 2 with 29 left, and is ready again
// with 29 and 1. A reload runs through 3 and 4 back to 0.
void Gun::stepState(ws::Animation& anim) {
    FPSController* fps = FPSmotor.get();
    switch (gunState) {
        case 0:
            if (AmmoIn > 0) break;
            if (Clip <= 0) {
                gunState = 3;
                break;
            }
            anim.player().setCurrentClip(BoltPose);
            anim.crossFade(BoltPose, 0.5f);
            gunState = 2;
            if (fps && Zooming) {
                fps->localCameraRotationOffset = {0.f, 0.f, 20.f};
                fps->stunY = 0.2f;
            }
            playSound(SoundBoltStart);
            --Clip;  // the cartridge leaves the magazine now
            break;
        case 1:
            if (now() >= cooldowntime + double(CooldownTime)) gunState = 0;
            break;
        case 2:
            anim.play();
            // boltout limits this to one case per bolt cycle, since the condition stays true for
            // the rest of the clip. Shoot clears it for the next one.
            if (anim.normalizedTime(BoltPose) > BoltTime && !boltout && Shell && ShellSpawn) {
                throwShell();
                boltout = true;
                if (fps && Zooming) {
                    fps->localCameraRotationOffset = {0.f, 0.f, -5.f};
                    fps->stunY = 0.1f;
                }
            }
            if (anim.normalizedTime(BoltPose) > 0.9f) {
                gunState = 0;
                AmmoIn = 1;
                anim.crossFade(IdlePose);
                playSound(SoundBoltEnd);
            }
            break;
        case 3:
            // With no reload clip, or with a finite reserve that is empty, the request is dropped
            // and nothing is refilled.
            if (!anim.has(ReloadPose) || (AmmoPack <= 0 && !InfinityAmmo)) {
                gunState = 0;
                break;
            }
            startReload(anim);
            break;
        case 4:
            if (!anim.has(ReloadPose)) {
                gunState = 0;
                break;
            }
            if (anim.currentClip() != ReloadPose) startReload(anim);
            // Only the magazine is filled here. If the chamber is empty, state 0 works the bolt on
            // the next call, turning 30 into 29 plus 1.
            if (anim.normalizedTime(ReloadPose) > 0.8f) {
                gunState = 0;
                refill();
                if (Clip >= 1) {
                    anim.crossFade(IdlePose);
                    playSound(SoundReloadEnd);
                }
            }
            break;
        default:
            break;
    }
}

void Gun::fixedUpdate() {
    FPSController* fps = FPSmotor.get();
    if (fps == nullptr || !Active) return;
    // Halving sets the thresholds: a mover speed of 5 gives 2.5 and the wide sway, 3 gives 1.5 and
    // the mild one, 1 gives 0.5 and the resting values.
    const float speed = std::clamp(glm::length(moverVelocity()) * 0.5f, 0.f, 10.f);
    float amplitude = 0.05f, frequency = 0.f;
    if (speed > 2.f) {
        amplitude = 0.2f;
        frequency = 1.4f;
    } else if (speed >= 1.f) {
        amplitude = 0.1f;
        frequency = 1.f;
    }
    const float t = float(stepTime());
    // At rest the frequency is 0, so c is 1 and s is 0 and the model holds still, 0.015 above its
    // rest position. When moving, the vertical part runs at twice the rate of the sideways part.
    const float c = std::cos(frequency * t * 10.f), s = std::sin(frequency * t * 5.f);
    const float dt = ws::Time::fixedDeltaTime();
    ws::Transform& model = transform();
    const ws::Vec3 sway = positionTemp + ws::Vec3(amplitude * s * 0.2f, amplitude * c * 0.3f, 0.f);
    // Moves part of the way on each step; a 0.02 s step covers 8% of the gap. This is also what
    // raises a model that awake or SetActive placed 1 unit low.
    model.setLocalPosition(glm::mix(model.localPosition(), sway, ws::clamp01(dt * 4.f)));
    const ws::Vec3 rest = ws::eulerFromQuat(rotationTemp);
    // The target is built from the rest pose each time, not from the current rotation, so the tilt
    // from turning and side steps cannot add up.
    const ws::Quat lag =
        ws::quatFromEuler({rest.x + fps->rotationDif.x, rest.y + fps->rotationDif.y, rest.z + fps->direction.x * 7.f});
    model.setLocalRotation(ws::slerp(model.localRotation(), lag, dt * 3.f));
}
