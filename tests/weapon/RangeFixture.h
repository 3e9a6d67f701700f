#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/TestRangeScene.h"
#include "hunting/DamageManager.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/HeadlessWorld.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/bulletcam/TimeManager.h"
#include "weapon/bulletcam/bulletRayHit.h"
#include "weapon/bulletcam/follow.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/camRAy.h"
#include "weapon/view/FPSController.h"

/// The shooting range, open and settled, in hunting mode in the Forest; the run statics as
/// at program start. Frames of 0.02 s real time.
struct RangeFixture {
    HeadlessWorld w{false};
    ws::InputSystem* input = nullptr;

    explicit RangeFixture(int mode = ModeHunting) {
        GlobalScripts::resetToInitialValues();
        Gun::temp = 0;
        Gun::camDetachChk = false;
        follow::followChk = false;
        bulletRayHit::Bullet_hitted = false;
        DamageManager::KilledAnimal = 0;
        ws::Settings::setInt(keys::Mode, mode);
        ws::Settings::setInt(keys::ModeSelection, 1);
        w.world.addSystem(std::make_unique<ws::PhysicsSystem>());
        w.world.addSystem(std::make_unique<ws::Tweener>());
        w.world.addSystem(std::make_unique<ws::AnimationSystem>());
        w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
        input = &w.world.addSystem(std::make_unique<ws::InputSystem>(ws::InputSystem::Events::Injected));
        auto scene = w.world.makeScene("TestRange", 0);
        buildTestRange(*scene);
        w.world.openScene(std::move(scene));
        // The rifle rises into place and the camera settles on its rest height.
        frames(150);
    }

    ws::Scene& scene() { return *w.world.scene(); }
    ws::GameObject& object(const std::string& path) {
        ws::GameObject* o = scene().find(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& get(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (c == nullptr) throw std::runtime_error("no component on " + path);
        return *c;
    }
    /// A widget of the heads-up display, shown or hidden.
    ws::GameObject& hud(const char* name) { return testrange::part(object("HUD"), name); }
    const std::string& hudText(const char* name) { return hud(name).getComponent<ws::Text>()->text; }
    Gun& gun() { return get<Gun>("Player/Eyes/Main Camera/Gun Camera/Rifle"); }
    FPSController& view() { return get<FPSController>("Player"); }
    ws::Camera& mainCamera() { return *view().FPSCamera; }
    camRAy& aiming() { return get<camRAy>("Player/Eyes/Main Camera"); }
    TimeManager& slowMotion() { return get<TimeManager>("BulletHub"); }
    DamageManager& health(const char* target) { return get<DamageManager>(target); }
    ws::Vec3 head(const char* target) { return object(std::string(target) + "/Head").transform().position(); }
    ws::Vec3 body(const char* target) { return object(std::string(target) + "/Body").transform().position(); }

    void frames(int n) { w.frames(n); }
    /// Runs frames until `done` holds (checked after each frame); false after `most` frames.
    bool until(const std::function<bool()>& done, int most) {
        for (int i = 0; i < most; ++i) {
            w.frames(1);
            if (done()) return true;
        }
        return false;
    }

    /// Turns the view onto `point` (settled: no smoothing left) and lets the aiming ray look.
    void aimAt(const ws::Vec3& point) {
        FPSController& v = view();
        for (int pass = 0; pass < 3; ++pass) {
            const ws::Vec3 d = point - mainCamera().transform().position();
            const float yaw = std::atan2(d.x, d.z) * 57.29578f;
            const float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
            v.rotationX = v.rotationXtemp = yaw;
            v.rotationY = v.rotationYtemp = pitch;
            v.stunY = 0.f;
            frames(2);
        }
    }
    /// What a finger on the fire button does.
    void fire() { ws::UiEvents::tap(object("HUD/Controls/FireButton")); }
    bool markerGreen() { return aiming().simpleAim->color == camRAy::kOnTarget; }
    /// The bullet of the last shot is gone and the view is back.
    bool runOver() { return !gun().bullet && mainCamera().enabled(); }
};
