/*
 * Keeps the player's rifles and forwards the controls to the current one. At start it hands each
 * rifle the view camera and its field of view, then selects rifle 0. Selecting switches all rifles
 * off before the chosen one goes on and fits the zoom slider to its levels. The forwarded controls
 * do nothing while CurrentGun is empty.
 */
#include "weapon/rifle/GunHanddle.h"

#include "platform/core/GameObject.h"
#include "weapon/rifle/Gun.h"
#include "weapon/view/FPSController.h"

// SwitchGun is overloaded, so the cast is needed to pick the version that takes an index.
WS_DEFINE_OPERATIONS(GunHanddle, t.add("SwitchGun", static_cast<void (GunHanddle::*)(int)>(&GunHanddle::SwitchGun));
                     t.add("Shoot", &GunHanddle::Shoot); t.add("ZoomToggle", &GunHanddle::ZoomToggle);
                     t.add("Reload", &GunHanddle::Reload); t.add("Zoom", &GunHanddle::Zoom);
                     t.add("ZoomAdjust", &GunHanddle::ZoomAdjust); t.add("OffsetAdjust", &GunHanddle::OffsetAdjust);
                     t.add("HoldBreath", &GunHanddle::HoldBreath);)

void GunHanddle::start() {
    if (Guns.empty())
        for (Gun* g : gameObject().getComponentsInChildren<Gun>()) Guns.emplace_back(g);
    if (ws::Camera* cam = FPScamera.get())
        for (const ws::Ref<Gun>& ref : Guns)
            if (Gun* g = ref.get()) {
                g->NormalCamera = cam;
                // Must be set before SwitchGun below, because SetActive writes fovTemp into the
                // camera; the default of 60 would otherwise replace the scene's value.
                g->fovTemp = cam->fieldOfView;
            }
    SwitchGun(0);
}

void GunHanddle::SwitchGun(int index) {
    ws::Camera* cam = FPScamera.get();
    // The view camera is off during a bullet-camera run, so the rifle cannot be changed in the
    // middle of one.
    if (cam == nullptr || !cam->enabled()) return;
    for (const ws::Ref<Gun>& ref : Guns)
        if (Gun* g = ref.get()) g->SetActive(false);
    if (index >= 0 && index < int(Guns.size()) && Guns[size_t(index)]) {
        GunIndex = index;
        CurrentGun = Guns[size_t(index)];
        CurrentGun->SetActive(true);
    }
    // Five zoom levels give a maximum of 4. The size is cast before the subtraction because it is
    // unsigned.
    if (Gun* g = CurrentGun.get())
        if (ws::Slider* s = mainSlider.get()) s->maxValue = float(int(g->ZoomFOVLists.size()) - 1);
}

void GunHanddle::SwitchGun() {
    if (!CurrentGun) return;
    const int next = GunIndex + 1 < int(Guns.size()) ? GunIndex + 1 : 0;
    SwitchGun(next);
}

void GunHanddle::Shoot() {
    if (Gun* g = CurrentGun.get()) g->Shoot();
}

void GunHanddle::ZoomToggle() {
    if (Gun* g = CurrentGun.get()) g->ZoomToggle();
}

void GunHanddle::Reload() {
    if (Gun* g = CurrentGun.get()) g->Reload();
}

void GunHanddle::Zoom() {
    if (Gun* g = CurrentGun.get()) g->Zooming = !g->Zooming;
}

void GunHanddle::ZoomAdjust(int delta) {
    if (Gun* g = CurrentGun.get()) g->ZoomDelta(delta);
}

void GunHanddle::OffsetAdjust(ws::Vec3 v) {
    if (Gun* g = CurrentGun.get()) g->OffsetAdjust(v.x, v.y);
}

void GunHanddle::HoldBreath(int value) {
    if (Gun* g = CurrentGun.get())
        if (FPSController* view = g->FPSmotor.get()) view->breathHolderValtarget = float(value);
}
