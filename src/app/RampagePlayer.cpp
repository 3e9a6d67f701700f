#include "app/RampagePlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/RampageReport.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/scene/TouchJoystick.h"
#include "platform/physics/scene/Collider.h"
#include "platform/ui/ScreenWidgets.h"
#include "platform/ui/Widget.h"
#include "rampage/Barrel.h"
#include "rampage/Building.h"
#include "rampage/Cars.h"
#include "rampage/CityProps.h"
#include "rampage/Manager.h"
#include "rampage/Missions.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/MyThirdPersonUserControl.h"
#include "rampage/ob.h"
#include "rampage/wallHited.h"
#include "state/Globalscript.h"

namespace {

using ws::Vec3;

/// Real seconds between two taps on the same menu button (a tap takes two frames to land).
constexpr double kMenuTapEvery = 0.25;
/// Metres a second the brawler covers at the stick's reach (for choosing what is near).
constexpr float kPace = 4.f;
/// Seconds a wreck takes once there: a body blow, a car's punch, a building's three.
constexpr float kBodySeconds = 1.f, kCarSeconds = 2.5f, kBuildingSeconds = 8.f;
/// Real seconds between progress checks while walking, and the metres that count as progress.
constexpr double kCheckEvery = 1.5;
constexpr float kProgress = 0.8f;
/// Stuck this many checks running: the object is given up.
constexpr int kStuckLimit = 4;
/// Seconds of a sidestep round what the beast ran into.
constexpr double kDodgeSeconds = 1.2;
/// Seconds without headway before the punching spot is moved along the side, how far, and
/// how often before the object is given up.
constexpr double kNoHeadwaySeconds = 8.0;
constexpr float kDetourShift = 5.f;
constexpr int kDetours = 2;
/// The longest time given to one object, and the longest strike at it, real seconds.
constexpr double kTargetSeconds = 60.0;
constexpr double kBodyStrikeSeconds = 3.0, kCarStrikeSeconds = 7.0, kBuildingStrikeSeconds = 20.0;
/// Within this of its outline (metres, flat) the body is at an object, and the punch's point.
constexpr float kBodyReach = 0.7f;
/// Frames the punch button is held for one ground punch.
constexpr int kPunchFrames = 40;
/// Degrees a frame of the orbit camera's turn a window pixel of drag gives (as a player's
/// thumb learns it), the fastest turn it asks for, and how far off the way the view may look.
constexpr float kTurnPerPixel = 0.0125f;
constexpr float kFastestTurn = 2.f;
constexpr float kLooksAlong = 20.f;
/// The view within this of the way (degrees) and the next turn this far off (metres): a sprint
/// of this many frames.
constexpr float kSprintsAlong = 8.f;
constexpr float kSprintStretch = 10.f;
constexpr int kSprintFrames = 12;
/// Ground punches at a car before it is lifted and thrown instead, and the seconds the lift
/// and the throw's flight are given.
constexpr int kPunchesBeforeLift = 3;
/// Metres from a car's side the beast punches and lifts from.
constexpr float kCarStandOff = 1.3f;
constexpr double kLiftSeconds = 4.0, kThrowSeconds = 3.0;
/// A prop pushed this far (metres) or tilted this much (degrees) from where it stood is down.
constexpr float kMoved = 0.4f, kTilted = 10.f;

bool shows(const ws::Ref<ws::GameObject>& o) {
    const ws::GameObject* g = o.get();
    return g != nullptr && g->activeInHierarchy();
}

float flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// The world box of what the object is made of, as it looks: its solid colliders, else what
/// is drawn of it, else the point it stands on.
ws::Bounds outline(const ws::GameObject& o) {
    ws::Bounds b;
    for (const ws::Collider* c : o.getComponentsInChildren<ws::Collider>())
        if (c->enabled() && !c->isTrigger) b.add(c->bounds());
    if (b.empty())
        for (const ws::MeshRenderer* r : o.getComponentsInChildren<ws::MeshRenderer>()) b.add(r->worldBounds());
    if (b.empty()) b.add(o.transform().position());
    return b;
}

/// Flat distance from `p` to the box (0 inside it).
float toOutline(const Vec3& p, const ws::Bounds& b) {
    const float dx = std::max({b.min.x - p.x, 0.f, p.x - b.max.x});
    const float dz = std::max({b.min.z - p.z, 0.f, p.z - b.max.z});
    return std::hypot(dx, dz);
}

ws::GameObject* mainCamera(ws::Scene& scene, MyThirdPersonUserControl& input) {
    if (ws::GameObject* cam = input.m_Cam.get()) return cam;
    return scene.findWithTag("MainCamera");
}

}  // namespace

const ws::Widget* RampagePlayer::shownControl(ws::Scene& scene, const char* name) {
    // The display's controls, looked up once per scene: the city has thousands of objects.
    if (controlsOf_ != &scene) {
        controls_.clear();
        controlsOf_ = &scene;
    }
    ws::Ref<ws::GameObject>& known = controls_[name];
    if (known.get() == nullptr) {
        ws::GameObject* hud = scene.find("HUD");
        ws::Transform* t = hud != nullptr ? hud->transform().findDescendant(name) : nullptr;
        if (t == nullptr) return nullptr;
        known = ws::Ref<ws::GameObject>(&t->gameObject());
    }
    const ws::GameObject* o = known.get();
    return o->activeInHierarchy() ? o->getComponent<ws::Widget>() : nullptr;
}

RampagePlayer::RampagePlayer(const Style& style) : style_(style), dice_(style.seed * 2654435761u + 1u) {}

void RampagePlayer::think(double realSeconds) {
    hands_.beginFrame();
    ws::World* world = ws::World::current();
    ws::Scene* scene = world ? world->scene() : nullptr;
    if (scene != nullptr) {
        if (RampageReport::outcome(*scene) != RampageReport::Outcome::Playing) {
            hands_.releaseAll();
        } else {
            const Missions* statement = scene->findFirst<Missions>();
            const Manager* manager = scene->findFirst<Manager>();
            const bool menuTapDue = lastTap_ < 0.0 || clock_ - lastTap_ >= kMenuTapEvery;
            if (statement != nullptr && shows(statement->statementPanel)) {
                // Read, and on with it.
                hands_.liftStick();
                if (menuTapDue && tapButton(*scene, "StartMission")) lastTap_ = clock_;
            } else if (manager != nullptr && shows(manager->PausePanel)) {
                hands_.liftStick();
                if (menuTapDue && tapButton(*scene, "RESUME")) lastTap_ = clock_;
            } else {
                play(*scene, realSeconds);
            }
        }
    }
    clock_ += realSeconds;
}

bool RampagePlayer::tapButton(ws::Scene& scene, const char* name) {
    if (hands_.pressing()) return false;
    for (const ws::ScreenButton& b : ws::screen_widgets::buttons(scene)) {
        if (b.name != name && b.label != name) continue;
        if (!b.interactable || b.covered) continue;
        hands_.press(b.rect.center());
        return true;
    }
    return false;
}

bool RampagePlayer::pressControl(ws::Scene& scene, const char* name, int frames) {
    if (hands_.pressing()) return false;
    const ws::Widget* control = shownControl(scene, name);
    if (control == nullptr) return false;
    hands_.press(control->rect().center(), frames);
    return true;
}

void RampagePlayer::gather(ws::Scene& scene) {
    gathered_ = true;
    auto add = [&](ws::GameObject& o, Blow blow, float worth) {
        // What scores nothing is no target (it is still knocked about on the way).
        if (worth <= 0.f || o.isTemplate() || !o.activeInHierarchy()) return;
        for (const Target& t : targets_)
            if (t.object.get() == &o) return;
        Target t;
        t.object = ws::Ref<ws::GameObject>(&o);
        t.blow = blow;
        t.worth = worth;
        t.placedAt = o.transform().position();
        t.placedTurn = o.transform().rotation();
        targets_.push_back(t);
    };
    for (WoodFence* c : scene.findAll<WoodFence>()) add(c->gameObject(), Blow::Body, c->score);
    for (MetalFence* c : scene.findAll<MetalFence>()) add(c->gameObject(), Blow::Body, c->score);
    for (StreetLightpole* c : scene.findAll<StreetLightpole>()) add(c->gameObject(), Blow::Body, c->score);
    for (Tree* c : scene.findAll<Tree>()) add(c->gameObject(), Blow::Body, c->score);
    for (Box* c : scene.findAll<Box>()) add(c->gameObject(), Blow::Body, c->score);
    for (Barrel* c : scene.findAll<Barrel>()) add(c->gameObject(), Blow::Body, c->score);
    for (wallHited* c : scene.findAll<wallHited>()) add(c->gameObject(), Blow::Body, c->Score);
    for (Cars* c : scene.findAll<Cars>()) add(c->gameObject(), Blow::Punch, c->score);
    for (Building* c : scene.findAll<Building>())
        if (!c->collapsed()) add(c->gameObject(), Blow::Punch, c->Score);
}

bool RampagePlayer::wreckedNow(const Target& t) const {
    const ws::GameObject* o = t.object.get();
    if (o == nullptr || !o->activeInHierarchy()) return true;  // exploded, or collapsed and gone
    if (const Building* b = o->getComponent<Building>()) return b->collapsed();
    if (o->getComponent<Cars>() != nullptr) return false;  // a car is down when it has exploded
    const float tilt = glm::degrees(
        2.f * std::acos(std::clamp(std::abs(glm::dot(o->transform().rotation(), t.placedTurn)), 0.f, 1.f)));
    return flat(o->transform().position(), t.placedAt) > kMoved || tilt > kTilted;
}

RampagePlayer::Target* RampagePlayer::choose(const Vec3& at) {
    Target* best = nullptr;
    float bestRate = 0.f;
    for (Target& t : targets_) {
        if (t.finished) continue;
        if (wreckedNow(t)) {
            // Wrecked by something else on the way (a thrown car, a stray blow).
            t.finished = true;
            continue;
        }
        const ws::GameObject& o = *t.object;
        const Vec3 where = o.transform().position();
        // Along the streets, a block's corner costs its two sides.
        const float walk = std::abs(where.x - at.x) + std::abs(where.z - at.z);
        const bool building = o.getComponent<Building>() != nullptr;
        const float work = t.blow == Blow::Body ? kBodySeconds : building ? kBuildingSeconds : kCarSeconds;
        // Score per second of the player's time, with a little of the seed's taste.
        dice_ = dice_ * 6364136223846793005ull + 1442695040888963407ull;
        const float taste = 1.f + 0.1f * float((dice_ >> 40) & 0xffff) / 65535.f;
        const float rate = t.worth * taste / (walk / kPace + work);
        if (best == nullptr || rate > bestRate) {
            best = &t;
            bestRate = rate;
        }
    }
    return best;
}

void RampagePlayer::finish(Target& t, bool wrecked) {
    lifting_ = false;
    t.finished = true;
    (wrecked ? wrecked_ : givenUp_)++;
    current_ = -1;
    phase_ = Phase::Choose;
    hands_.liftStick();
}

void RampagePlayer::steerTowards(ws::Scene& scene, const Vec3& from, const Vec3& point, float speed) {
    const ws::Widget* stick = shownControl(scene, "MoveJoystick");
    MyThirdPersonUserControl* input = scene.findFirst<MyThirdPersonUserControl>();
    ws::GameObject* cam = input != nullptr ? mainCamera(scene, *input) : nullptr;
    if (stick == nullptr || cam == nullptr) {
        hands_.liftStick();
        return;
    }
    Vec3 way = point - from;
    way.y = 0.f;
    const float length = glm::length(way);
    if (length < 1e-3f) {
        hands_.steer(stick->rect().center(), 1.f, {0.f, 0.f});
        return;
    }
    way /= length;
    // The stick moves the animal the way the camera looks: forward along its flat forward,
    // sideways along its right.
    Vec3 forward = cam->transform().forward();
    forward.y = 0.f;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : ws::kForward;
    Vec3 right = cam->transform().right();
    right.y = 0.f;
    right = glm::length(right) > 1e-4f ? glm::normalize(right) : ws::kRight;
    ws::Vec2 push(glm::dot(way, right), glm::dot(way, forward));
    if (glm::length(push) > 1e-4f) push = glm::normalize(push) * speed;
    const auto* joystick = stick->gameObject().getComponent<ws::TouchJoystick>();
    hands_.steer(stick->rect().center(), joystick != nullptr ? joystick->radius : 70.f, push);
}

bool RampagePlayer::aimView(ws::Scene& scene, const Vec3& way) {
    const ob* orbit = scene.findFirst<ob>();
    const ws::Widget* area = shownControl(scene, "CameraArea Middle");
    MyThirdPersonUserControl* input = scene.findFirst<MyThirdPersonUserControl>();
    ws::GameObject* cam = input != nullptr ? mainCamera(scene, *input) : nullptr;
    if (orbit == nullptr || !orbit->enabled() || area == nullptr || cam == nullptr || std::hypot(way.x, way.z) < 1.f) {
        hands_.liftView();
        return false;
    }
    const Vec3 looks = cam->transform().forward();
    const float error =
        ws::deltaAngle(glm::degrees(std::atan2(looks.x, looks.z)), glm::degrees(std::atan2(way.x, way.z)));
    if (std::abs(error) < kLooksAlong && std::abs(orbit->velocityX) < 0.3f) {
        hands_.liftView();
        return std::abs(error) < kSprintsAlong;
    }
    // A drag that sets the view turning at a rate that closes the gap, slowing as it does.
    const float wanted = std::clamp(error * 0.04f, -kFastestTurn, kFastestTurn);
    const float pixels = std::clamp((wanted - orbit->velocityX) / kTurnPerPixel, -40.f, 40.f);
    const ws::Rect r = area->rect();
    hands_.dragView({r.min.x, r.min.y, r.size().x, r.size().y}, pixels);
    return std::abs(error) < kSprintsAlong;
}

void RampagePlayer::begin(Target& t, const Vec3& at, float punchAhead, bool streets) {
    const ws::Bounds box = outline(*t.object);
    if (t.blow == Blow::Body) {
        face_ = spot_ = box.center();
    } else {
        // Square to a side, not at a corner, the punch's reach from it: the side the street
        // reaches (a building's back may face a yard shut in by others), nearest the beast.
        const Vec3 centre = box.center();
        const Vec3 half = box.size() * 0.5f;
        // A car close enough for the hands to reach down onto it as well.
        const bool car = t.object->getComponent<Building>() == nullptr;
        const float standOff = car ? kCarStandOff : std::max(punchAhead - 0.4f, 1.5f);
        float best = 1e30f;
        for (int side = 0; side < 4; ++side) {
            const bool acrossX = side < 2;
            const float sign = side % 2 == 0 ? -1.f : 1.f;
            Vec3 face(0.f), out(0.f);
            if (acrossX) {
                out.x = sign;
                face.x = sign < 0.f ? box.min.x : box.max.x;
                face.z = std::clamp(at.z, box.min.z + std::min(2.f, half.z), box.max.z - std::min(2.f, half.z));
            } else {
                out.z = sign;
                face.z = sign < 0.f ? box.min.z : box.max.z;
                face.x = std::clamp(at.x, box.min.x + std::min(2.f, half.x), box.max.x - std::min(2.f, half.x));
            }
            const Vec3 spot = face + out * standOff;
            float cost = std::abs(spot.x - at.x) + std::abs(spot.z - at.z);
            // Facing the beast already, or open to the street: else a side it may not reach.
            const bool facesBeast = glm::dot(out, Vec3(at.x - centre.x, 0.f, at.z - centre.z)) > 0.f;
            if (streets && !RampageRoute::clear(spot, RampageRoute::onStreet(spot), t.object.get())) cost += 1000.f;
            if (!facesBeast) cost += 2.f * standOff;
            if (cost < best) {
                best = cost;
                face_ = face;
                out_ = out;
                spot_ = spot;
            }
        }
    }
    detours_ = 0;
    setOff(at, t, streets);
}

void RampagePlayer::setOff(const Vec3& at, const Target& t, bool streets) {
    route_.plan(at, spot_, t.object.get(), streets);
    bestLeft_ = route_.remaining(at);
    headwayAt_ = clock_;
}

bool RampagePlayer::detour(const Vec3& at, const Target& t, bool streets) {
    if (t.blow == Blow::Body || detours_ >= kDetours) return false;
    // Something stands before that side: along it, first one way, then the other.
    ++detours_;
    const ws::Bounds box = outline(*t.object);
    const Vec3 along(-out_.z, 0.f, out_.x);
    const float shift = (detours_ % 2 == 1 ? 1.f : -1.f) * kDetourShift;
    const Vec3 moved = face_ + along * shift;
    const Vec3 onSide(std::clamp(moved.x, box.min.x, box.max.x), 0.f, std::clamp(moved.z, box.min.z, box.max.z));
    spot_ += onSide - face_;
    face_ = onSide;
    setOff(at, t, streets);
    return true;
}

void RampagePlayer::play(ws::Scene& scene, double dt) {
    (void)dt;
    MyThirdPersonUserControl* input = scene.findFirst<MyThirdPersonUserControl>();
    const MyThirdPersonCharacter* body = input ? input->getComponent<MyThirdPersonCharacter>() : nullptr;
    if (input == nullptr || body == nullptr || body->dead ||
        (!lifting_ && shownControl(scene, "MoveJoystick") == nullptr)) {
        // No beast to play, or its controls are away (the mission won).
        hands_.liftStick();
        hands_.liftView();
        return;
    }
    if (!gathered_) gather(scene);
    const Vec3 at = input->transform().position();
    const bool streets = scene.find("City") != nullptr;
    const ws::GameObject* punchPoint = body->PunchImpactPosition.get();
    const Vec3 hitsAt = punchPoint != nullptr ? punchPoint->transform().position() : at;
    const float punchAhead = flat(hitsAt, at);

    if (phase_ == Phase::Choose || current_ < 0) {
        Target* next = choose(at);
        if (next == nullptr) {
            hands_.liftStick();
            hands_.liftView();
            return;
        }
        current_ = int(next - targets_.data());
        phase_ = Phase::Approach;
        targetSince_ = phaseSince_ = checkTime_ = clock_;
        checkAt_ = at;
        stuck_ = 0;
        begin(*next, at, punchAhead, streets);
    }
    Target& t = targets_[size_t(current_)];
    if (wreckedNow(t)) {
        finish(t, true);
        return;
    }
    const ws::GameObject& object = *t.object;
    const ws::Bounds box = outline(object);
    if (clock_ - targetSince_ > kTargetSeconds) {
        finish(t, false);
        return;
    }

    if (phase_ == Phase::Approach) {
        // A body blow is struck by walking on into the thing; a punch from the spot before it.
        const bool there = t.blow == Blow::Body ? toOutline(at, box) < kBodyReach + 0.6f : flat(at, spot_) < 0.9f;
        if (there) {
            phase_ = Phase::Strike;
            phaseSince_ = clock_;
            scoreAtStrike_ = Globalscript::Score;
            punches_ = 0;
        } else {
            // Headway: the way left to walk shrinks. Without it for a while the spot is moved
            // along the side, and then the object given up.
            if (const float left = route_.remaining(at); left < bestLeft_ - kProgress) {
                bestLeft_ = left;
                headwayAt_ = clock_;
            } else if (clock_ - headwayAt_ > kNoHeadwaySeconds) {
                if (!detour(at, t, streets)) {
                    finish(t, false);
                    return;
                }
            }
            if (clock_ - checkTime_ >= kCheckEvery) {
                stuck_ = flat(at, checkAt_) < kProgress ? stuck_ + 1 : 0;
                checkAt_ = at;
                checkTime_ = clock_;
                if (stuck_ >= kStuckLimit) {
                    finish(t, false);
                    return;
                }
                if (stuck_ > 0) {
                    // Something in the way: a hop and a sidestep round it.
                    dodgeUntil_ = clock_ + kDodgeSeconds;
                    dodgeSide_ = -dodgeSide_;
                    pressControl(scene, "JumpBtn");
                }
            }
            Vec3 goal = route_.left() > 0 ? route_.next(at) : (t.blow == Blow::Body ? box.center() : spot_);
            if (clock_ < dodgeUntil_) {
                Vec3 ahead = goal - at;
                ahead.y = 0.f;
                if (glm::length(ahead) > 1e-3f) ahead = glm::normalize(ahead);
                goal = at + Vec3(-ahead.z, 0.f, ahead.x) * (5.f * dodgeSide_) - ahead * 0.5f;
            }
            // Easing off for the last steps onto a punching spot, so the beast stops on it.
            const float speed = t.blow == Blow::Punch && route_.left() == 0 && flat(at, spot_) < 2.5f ? 0.7f : 1.f;
            steerTowards(scene, at, goal, speed);
            const bool lookingAlong = aimView(scene, goal - at);
            // A long straight stretch with the view along it: flat out (the sprint runs the way
            // the camera looks, whatever the stick says).
            if (lookingAlong && clock_ >= dodgeUntil_ && flat(at, goal) > kSprintStretch && !hands_.pressing())
                pressControl(scene, "SprintBtn", kSprintFrames);
            return;
        }
    }

    // Striking.
    hands_.liftView();
    const bool building = object.getComponent<Building>() != nullptr;
    if (t.blow == Blow::Body) {
        // Into it at full tilt, a kick for good measure.
        steerTowards(scene, at, box.center(), 1.f);
        if (!hands_.pressing() && clock_ - phaseSince_ > 0.3) pressControl(scene, "KickBtn");
        const bool scored = Globalscript::Score > scoreAtStrike_ + 1e-4f;
        if (scored && clock_ - phaseSince_ > 0.5) {
            finish(t, true);
            return;
        }
        if (clock_ - phaseSince_ > kBodyStrikeSeconds) finish(t, scored);
        return;
    }
    Vec3 toward = face_ - at;
    toward.y = 0.f;
    Vec3 facing = input->transform().forward();
    facing.y = 0.f;
    const float off =
        glm::length(toward) > 0.3f && glm::length(facing) > 1e-3f
            ? glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(toward), glm::normalize(facing)), -1.f, 1.f)))
            : 0.f;
    // A car the punches leave whole goes up over the head and is thrown down the street.
    if (!building && (lifting_ || (punches_ >= kPunchesBeforeLift && !hands_.pressing()))) {
        if (!lifting_ && off > 8.f) {
            steerTowards(scene, at, face_, 0.3f);  // square to it: the hands reach straight ahead
            if (clock_ - phaseSince_ > kCarStrikeSeconds) finish(t, false);
            return;
        }
        hands_.liftStick();
        if (!lifting_) {
            if (!tapButton(scene, "CarPickBtn")) {
                if (clock_ - phaseSince_ > kCarStrikeSeconds) finish(t, false);
                return;
            }
            lifting_ = true;
            liftSince_ = clock_;
            thrown_ = false;
            return;
        }
        if (!thrown_ && tapButton(scene, "CarThrowBtn")) {
            thrown_ = true;
            liftSince_ = clock_;
        }
        if (clock_ - liftSince_ > (thrown_ ? kThrowSeconds : kLiftSeconds)) {
            lifting_ = false;
            finish(t, wreckedNow(t));
        }
        return;
    }
    // Ground punches from the spot: stand still, square to it.
    if (off > 25.f && !hands_.pressing())
        steerTowards(scene, at, face_, 0.3f);  // turn on the spot
    else
        hands_.liftStick();
    if (!hands_.pressing() && off <= 25.f && pressControl(scene, "PunchBtn", kPunchFrames)) ++punches_;
    const double limit = building ? kBuildingStrikeSeconds : kCarStrikeSeconds;
    if (clock_ - phaseSince_ > limit) {
        finish(t, false);
        return;
    }
    // Pushed off the spot (a car rolled, the beast slid): back onto it.
    if (flat(at, spot_) > 2.5f) {
        phase_ = Phase::Approach;
        phaseSince_ = checkTime_ = clock_;
        checkAt_ = at;
        setOff(at, t, streets);
    }
}
