#include "app/HuntingHunter.h"

#include <algorithm>
#include <cmath>

#include "creatures/DamageCharacter.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenWidgets.h"
#include "weapon/bullet/AS_Bullet.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/view/FPSController.h"

namespace {

constexpr float kDegrees = 57.2957795f;
/// Real seconds between two taps on the same menu button (a tap takes two frames to land).
constexpr double kMenuTapEvery = 0.25;
/// Frames between two taps of the scope button (its state shows in the next frame).
constexpr int kZoomTapFrames = 4;
/// An animal out of sight this long (real seconds) is given up for another.
constexpr double kGiveUpAfter = 1.5;
/// The crosshair must lie within this share of the zone's half size from its centre.
constexpr float kOnZone = 0.45f;
/// Pitch of the view while searching, degrees (a little below the horizon).
constexpr float kSearchPitch = -3.f;
/// Metres within which a predator, or any animal running at the hunter, is dealt with first.
constexpr float kThreatRange = 30.f;
/// Metres per second towards the hunter that make an animal a charge.
constexpr float kCharging = 2.f;
/// Real seconds a hit on the hunter keeps it turning round fast for what it cannot see.
constexpr double kHurtSeconds = 4.0;

/// A predator near, or an animal charging at the eye, in sight now.
bool threatens(const Quarry& q, const ws::Vec3& eye) {
    if (!q.inSight()) return false;
    float nearest = q.zones.front().distance;
    for (const SeenZone& z : q.zones) nearest = std::min(nearest, z.distance);
    if (nearest > kThreatRange) return false;
    ws::Vec3 away = q.seenAt - eye;
    away.y = 0.f;
    const float length = glm::length(away);
    const float closing = length > 1e-3f ? -glm::dot(q.velocity, away / length) : 0.f;
    return q.predator || closing > kCharging;
}

bool shows(const ws::Ref<ws::GameObject>& o) {
    const ws::GameObject* g = o.get();
    return g != nullptr && g->activeInHierarchy();
}

struct PlayerParts {
    ws::GameObject* player = nullptr;
    FPSController* view = nullptr;
    Gun* gun = nullptr;
    ws::Camera* eye = nullptr;
};

PlayerParts playerOf(ws::Scene& scene) {
    PlayerParts p;
    p.player = scene.findWithTag("Player");
    if (p.player == nullptr) return p;
    p.view = p.player->getComponent<FPSController>();
    if (const GunHanddle* guns = p.player->getComponent<GunHanddle>()) p.gun = guns->CurrentGun.get();
    if (p.gun != nullptr) p.eye = p.gun->NormalCamera.get();
    if (p.eye == nullptr && p.view != nullptr) p.eye = p.view->FPSCamera.get();
    return p;
}

/// Speed and gravity of the bullet the rifle fires next (read off its template).
struct Ballistics {
    float speed = 790.f;
    bool drops = false;
};
Ballistics ballisticsOf(const Gun& gun) {
    Ballistics b;
    if (Gun::temp < 0 || Gun::temp >= int(gun.Bullets.size())) return b;
    const ws::GameObject* bullet = gun.Bullets[size_t(Gun::temp)].get();
    if (bullet == nullptr) return b;
    if (const AS_Bullet* flight = bullet->getComponent<AS_Bullet>()) b.speed = std::max(flight->MuzzleVelocity, 1.f);
    if (const ws::Rigidbody* body = bullet->getComponent<ws::Rigidbody>())
        b.drops = body->useGravity && !body->isKinematic;
    return b;
}

/// Vertical field of view of scope level `level` (-1: the scope down).
float fovOf(const Gun& gun, int level) {
    if (level < 0 || gun.ZoomFOVLists.empty()) return gun.fovTemp;
    return gun.ZoomFOVLists[size_t(std::min(level, int(gun.ZoomFOVLists.size()) - 1))];
}

/// Pixels a zone of half size `radius` at `distance` spans on a screen `height` pixels high.
float pixelsAcross(float radius, float distance, float fovDegrees, float height) {
    const float angle = 2.f * std::atan(radius / std::max(distance, 0.01f));
    return angle / (fovDegrees / kDegrees) * height;
}

int scopeLevel(const Gun& gun) {
    return gun.Zooming ? std::max(gun.IndexZoom, 0) : -1;
}

}  // namespace

HuntingHunter::HuntingHunter(const Style& style) : style_(style), look_(hands_) {
    sweep_ = (style.seed & 1u) ? 1.f : -1.f;
}

HuntingHunter::Outcome HuntingHunter::outcome(ws::Scene& scene) {
    const GamePlay_UI_Handler* display = scene.findFirst<GamePlay_UI_Handler>();
    if (display == nullptr || playerOf(scene).gun == nullptr) return Outcome::NoLevel;
    if (shows(display->successPanel)) return Outcome::Success;
    if (shows(display->failedPanel)) return Outcome::Failed;
    return Outcome::Playing;
}

bool HuntingHunter::tapButton(ws::Scene& scene, const char* name) {
    if (hands_.tapping()) return false;
    for (const ws::ScreenButton& b : ws::screen_widgets::buttons(scene)) {
        if (b.name != name && b.label != name) continue;
        if (!b.interactable || b.covered) continue;
        hands_.tap(b);
        return true;
    }
    return false;
}

void HuntingHunter::think(double realSeconds) {
    hands_.beginFrame();
    aimed_ = false;
    ws::World* world = ws::World::current();
    ws::Scene* scene = world ? world->scene() : nullptr;
    if (scene != nullptr) {
        if (outcome(*scene) != Outcome::Playing) {
            hands_.releaseAll();
        } else {
            const GamePlay_UI_Handler& display = *scene->findFirst<GamePlay_UI_Handler>();
            const bool menuTapDue = lastTap_ < 0.0 || clock_ - lastTap_ >= kMenuTapEvery;
            if (shows(display.pausedPanel) || shows(display.ObjectivePanel) || shows(display.loadingPanel)) {
                // A panel over the level: the hands come off the controls, OK or RESUME is pressed.
                hands_.holdKey("left shift", false);
                hands_.liftLook();
                const char* button = shows(display.pausedPanel) ? "RESUME" : "OK";
                if (!shows(display.loadingPanel) && menuTapDue && tapButton(*scene, button)) lastTap_ = clock_;
            } else {
                play(*scene, realSeconds);
            }
        }
    }
    clock_ += realSeconds;
}

bool HuntingHunter::inRange(const Quarry& q) const {
    const SeenZone* z = q.aimZone(style_.headRange);
    return z == nullptr || (z->distance >= style_.nearest && z->distance <= style_.farthest);
}

Quarry* HuntingHunter::chooseTarget(const ws::Vec3& eye, const ViewAngles& facing) {
    Quarry* best = nullptr;
    float bestScore = 0.f;
    for (Quarry& q : sight_.quarries()) {
        const SeenZone* z = q.aimZone(style_.headRange);
        if (z == nullptr || !inRange(q)) continue;
        const ViewAngles at = ViewAngles::of(z->centre - eye);
        const float turn = std::abs(wrapDegrees(at.yaw - facing.yaw)) + std::abs(at.pitch - facing.pitch);
        // Least turning and nearest first; whatever threatens the hunter comes before everything.
        float score = turn + z->distance * 0.3f;
        if (threatens(q, eye)) score -= 1000.f;
        if (best == nullptr || score < bestScore) {
            best = &q;
            bestScore = score;
        }
    }
    return best;
}

bool HuntingHunter::scopeChanging(const Gun& gun) {
    const int scope = scopeLevel(gun);
    const bool changed = lastScope_ != -2 && scope != lastScope_;
    lastScope_ = scope;
    zoomLanding_ = zoomPressed_;
    zoomPressed_ = false;
    return changed || zoomLanding_;
}

void HuntingHunter::zoomTo(ws::Scene& scene, const Gun& gun, int level) {
    const int now = scopeLevel(gun);
    if (now == level || framesSinceZoomTap_ < kZoomTapFrames || hands_.tapping()) return;
    framesSinceZoomTap_ = 0;
    zoomPressed_ = true;
    // The scope button steps the scope up a level per tap and takes it down after the last.
    if (tapButton(scene, "ZoomButton")) return;
    // Without one: the right button raises or lowers the scope, the wheel steps it.
    ws::InputSystem* input = ws::InputSystem::get();
    if (input == nullptr) return;
    if ((level < 0) == gun.Zooming) {
        input->state().pushMouseButtonDown(1);
        input->state().pushMouseButtonUp(1);
    } else {
        input->state().pushScroll(level > now ? 1.f : -1.f);
    }
}

void HuntingHunter::play(ws::Scene& scene, double dt) {
    const PlayerParts p = playerOf(scene);
    if (p.view == nullptr || p.gun == nullptr || p.eye == nullptr) return;
    FPSController& view = *p.view;
    Gun& gun = *p.gun;
    const ws::Camera& eye = *p.eye;
    ++framesSinceZoomTap_;
    look_.beginFrame(*p.player, view, scopeChanging(gun));

    const ws::Camera* trailing = gun.followCam.get();
    const bool following = trailing != nullptr && trailing->enabled();
    if (following && !followingSeen_) ++followed_;
    followingSeen_ = following;
    if (!eye.enabled()) {
        // The bullet camera has the screen: nothing to aim through until the view is back.
        look_.turnTowards(view, look_.facing(), 0.f, dt);
        return;
    }

    const ws::Vec3 from = eye.transform().position();
    const ws::Vec3 forward = eye.transform().forward();
    ViewAngles facing = ViewAngles::of(forward);
    facing.pitch -= view.stunY;  // the kick lifts the view over the aim and settles
    look_.see(facing);
    sight_.look(scene, eye, clock_, ws::Time::time());

    Quarry* target = target_ ? sight_.find(target_.get()) : nullptr;
    if (target != nullptr && !target->inSight() && clock_ - target->lastSeen > kGiveUpAfter) target = nullptr;
    if (target != nullptr && !inRange(*target)) target = nullptr;
    // Keep to the animal in hand unless it went out of sight, or something else threatens
    // the hunter while it does not.
    if (target == nullptr || !target->inSight() || !threatens(*target, from)) {
        Quarry* other = chooseTarget(from, facing);
        if (other != nullptr && (target == nullptr || !target->inSight() || threatens(*other, from))) target = other;
    }
    target_ = target ? target->animal : ws::Ref<ws::GameObject>();

    // A hit from something out of sight: turn round fast to find it.
    if (const DamageCharacter* health = p.player->getComponent<DamageCharacter>()) {
        if (health->currentHealth < lastHealth_) hurtUntil_ = clock_ + kHurtSeconds;
        lastHealth_ = health->currentHealth;
    }

    const SeenZone* zone = target ? target->aimZone(style_.headRange) : nullptr;
    hands_.holdKey("left shift", zone != nullptr && gun.Zooming);  // hold the breath on the scope
    if (target == nullptr) {
        // Searching: sweep round a little below the horizon, scope down for the wide view.
        zoomTo(scene, gun, -1);
        const float rate = clock_ < hurtUntil_ ? style_.turnRate : style_.searchRate;
        look_.sweep(view, sweep_ * rate, kSearchPitch, dt);
        return;
    }
    if (zone == nullptr) {
        // Just lost behind something: keep the view where it was last seen for a moment.
        const ViewAngles want = ViewAngles::of(target->seenAt + ws::Vec3(0.f, 1.f, 0.f) - from);
        look_.turnTowards(view, {want.yaw, std::clamp(want.pitch, view.minimumY + 2.f, view.maximumY - 2.f)},
                          style_.turnRate, dt);
        return;
    }

    // Where the bullet must go: the zone where it will be when the bullet arrives, raised by
    // the bullet's fall over that flight.
    const Ballistics ball = ballisticsOf(gun);
    const float flight = zone->distance / ball.speed;
    ws::Vec3 point = zone->centre + target->velocity * flight;
    if (ball.drops) point -= ws::Physics::gravity() * (0.5f * flight * flight);
    const ws::Vec3 toPoint = glm::normalize(point - from);
    // The rifle adds its aim offset (thousandths) to the view's forward.
    const ws::Vec3 offset = ws::Vec3(gun.Offset.x, gun.Offset.y, 0.f) * 0.001f;
    const ViewAngles want = ViewAngles::of(glm::normalize(toPoint - offset));
    look_.turnTowards(view, {want.yaw, std::clamp(want.pitch, view.minimumY + 1.f, view.maximumY - 1.f)},
                      style_.turnRate, dt);

    // Scope: the widest level at which the zone looks big enough, raised only once the
    // crosshair is near it (a narrower view must still hold it).
    const float height = ws::Canvas::screenSize().y;
    const float error =
        std::acos(std::clamp(glm::dot(glm::normalize(forward + offset), toPoint), -1.f, 1.f)) * kDegrees;
    const int last = int(gun.ZoomFOVLists.size()) - 1;
    int wanted = last;
    for (int level = style_.alwaysScope ? 1 : -1; level <= last; ++level) {
        if (level == 0) continue;  // the scope button steps from down straight to level 1
        if (pixelsAcross(zone->radius, zone->distance, fovOf(gun, level), height) >= style_.zonePixels * 1.3f) {
            wanted = level;
            break;
        }
    }
    const int scope = scopeLevel(gun);
    if (wanted < scope || error < fovOf(gun, wanted) * 0.25f) zoomTo(scene, gun, wanted);

    // The shot: the rifle ready, the animal watched long enough, big enough in the view, the
    // crosshair on the zone and the view come to rest.
    const float tolerance = std::atan(kOnZone * zone->radius / zone->distance) * kDegrees;
    const ViewAngles waiting = look_.pending();
    const float pendingTurn = std::abs(waiting.yaw) + std::abs(waiting.pitch);
    const bool ready = gun.Active && gun.gunState == 0 && gun.AmmoIn >= 1 && !gun.bullet &&
                       ws::Time::time() > gun.timefire + double(gun.FireRate) && ws::Time::timeScale() > 0.99f;
    const bool watched = clock_ - target->sightedSince >= style_.reaction;
    const bool bigEnough =
        pixelsAcross(zone->radius, zone->distance, eye.fieldOfView, height) >= style_.zonePixels || scope >= last;
    const bool onZone = watched && bigEnough && error <= tolerance && pendingTurn <= tolerance * 0.5f;
    // Aimed as a player sees it: the scope up at the level wanted, its zoom come to rest, the
    // view not following a bullet or slowed.
    aimed_ = onZone && gun.Zooming && scope == wanted && !zoomLanding_ &&
             std::abs(eye.fieldOfView - fovOf(gun, scope)) < 0.02f * fovOf(gun, scope) && ws::Time::timeScale() > 0.99f;
    if (aimed_) aimedRange_ = zone->distance;
    if (style_.holdFire || !ready || !onZone || hands_.tapping()) return;
    if (!tapButton(scene, "FireButton")) hands_.click();
    ++shots_;
}
