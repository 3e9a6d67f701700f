#include "rampage/Building.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/AudioScript.h"
#include "rampage/CityContact.h"
#include "rampage/RampageTally.h"

using namespace city_contact;

WS_DEFINE_OPERATIONS(Building, t.add("OFFRotation", &Building::OFFRotation); t.add("sinkCheck", &Building::sinkCheck);)

namespace {
constexpr int kCollapsingHit = 3;
constexpr double kShakeSeconds = 1.0;
constexpr double kDustSeconds = 3.0;
/// Below its own height under where it stood a building is out of sight under the street.
constexpr float kSunkMargin = 1.f;
/// Metres per second below which a collapsed building is taken as lying still, once it has
/// had this long to get moving.
constexpr float kStillSpeed = 0.05f;
constexpr float kSettleSeconds = 1.f;
}  // namespace

void Building::onCollisionEnter(const ws::Collision& contact) {
    struck(otherOf(contact));
}

void Building::onTriggerEnter(ws::Collider& other) {
    struck(otherOf(other));
}

void Building::struck(const ws::GameObject* other) {
    ws::Log::line("Head " + (other != nullptr ? other->name() : std::string()));
    if (!touchedBy(other, "Head")) return;
    ++AttackingHit;
    if (AttackingHit == kCollapsingHit) {
        collapse();
        return;
    }
    shakeOn();
    invoke("OFFRotation", kShakeSeconds);
}

void Building::shakeOn() {
    ws::Tweener* tweens = ws::Tweener::get();
    if (shake_ != 0 || tweens == nullptr) return;
    shake_ = tweens->shakeRotation(gameObject(), shakeDegrees, shakeSeconds, -1);
}

void Building::OFFRotation() {
    // A building going down shakes until it is gone or lies still.
    if (goingDown_ || shake_ == 0) return;
    if (ws::Tweener* tweens = ws::Tweener::get()) tweens->cancel(shake_);
    shake_ = 0;
}

void Building::collapse() {
    collapsed_ = true;
    goingDown_ = true;
    cancelInvoke("OFFRotation");
    shakeOn();
    // Its size while it still stands, to know when it has sunk out of sight.
    ws::Bounds standing;
    for (ws::Collider* c : gameObject().getComponentsInChildren<ws::Collider>()) standing.add(c->bounds());
    standingY_ = transform().position().y;
    height_ = standing.empty() ? 0.f : standing.size().y;
    makeDynamic(*this);
    if (auto* mesh = getComponent<ws::MeshCollider>()) mesh->setEnabled(false);
    if (const ws::GameObject* dust = BuildingExplosionEffect.get()) {
        ws::GameObject& copy = gameObject().scene()->instantiate(*dust, transform().position(), transform().rotation());
        ws::World::current()->remove(copy, kDustSeconds);
    }
    if (ws::GameObject* heap = Rubble.get()) heap->setActive(true);
    RampageTally::destroyed("building");
    addScore(*this, Score);
    if (AudioScript* a = sounds()) a->playHousesounds();
    invokeRepeating("sinkCheck", sinkCheckSeconds, sinkCheckSeconds);
}

void Building::sinkCheck() {
    sinkingFor_ += sinkCheckSeconds;
    const float sunk = standingY_ - transform().position().y;
    if (sunk > height_ + kSunkMargin) {
        cancelInvoke("sinkCheck");
        ws::World::current()->remove(gameObject());
        return;
    }
    const auto* body = getComponent<ws::Rigidbody>();
    // Still for a moment after it began to go down: lying on something.
    const bool still = body == nullptr || body->isSleeping() || glm::length(body->velocity()) < kStillSpeed;
    const bool resting = sinkingFor_ >= kSettleSeconds && still;
    if (!resting && sinkingFor_ < restAfterSeconds) return;
    // Lying on something: a heap of rubble that stays, still and quiet.
    cancelInvoke("sinkCheck");
    goingDown_ = false;
    if (ws::Tweener* tweens = ws::Tweener::get(); tweens != nullptr && shake_ != 0) tweens->cancel(shake_);
    shake_ = 0;
}
