#include "rampage/NavMeshMovement.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/anim/scene/AnimationController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "rampage/RampageTally.h"
#include "rampage/StairDismount.h"
#include "state/Globalscript.h"

WS_DEFINE_OPERATIONS(NavMeshMovement, t.add("PauseMovement", &NavMeshMovement::PauseMovement);
                     t.add("ResumeMovement", &NavMeshMovement::ResumeMovement); t.add("Walk", &NavMeshMovement::Walk);
                     t.add("Civillian_voice", &NavMeshMovement::Civillian_voice);
                     t.add("Delay", &NavMeshMovement::Delay); t.add("delayragdoll", &NavMeshMovement::delayragdoll);
                     t.add("Dead", &NavMeshMovement::Dead); t.add("Respawn", &NavMeshMovement::Respawn);)

namespace {
/// A call for help repeats at most this often: a delay of 0 would call every frame.
constexpr float kShortestCallGap = 0.1f;
}  // namespace

ws::NavMeshAgent* NavMeshMovement::agent() const {
    return getComponent<ws::NavMeshAgent>();
}

ws::GameObject* NavMeshMovement::pointAhead(int from, int places) const {
    const int n = int(targertArray.size());
    if (n == 0) return nullptr;
    const int i = ((from + places) % n + n) % n;
    return targertArray[size_t(i)].get();
}

void NavMeshMovement::start() {
    anim_ = getComponent<ws::AnimationController>();
    if (ws::GameObject* points = MovingPoints.get()) {
        targertArray.clear();
        for (ws::Transform* child : points->transform().children()) targertArray.emplace_back(&child->gameObject());
    }
    agentDestination = Referencmovingpoint;
    if (ws::GameObject* marker = agentDestination.get())
        if (ws::NavMeshAgent* a = agent()) a->setDestination(marker->transform().position());
    canMove = true;
    Helpsound = true;
}

void NavMeshMovement::update() {
    // A civilian without a route stands where it was placed: there is no point to walk to.
    const bool routed = !targertArray.empty();
    if (routed) destination = targertArray[size_t(std::clamp(pointCount, 0, int(targertArray.size()) - 1))];

    // The animal is looked up again only once the one found is gone or hidden (the
    // placement shows one of several, and a dead one hides).
    const ws::GameObject* player = player_.get();
    if (player == nullptr || !player->activeInHierarchy()) {
        ws::Scene* scene = gameObject().scene();
        player_ = ws::Ref<ws::GameObject>(scene != nullptr ? scene->findWithTag("Player") : nullptr);
        player = player_.get();
    }
    if (player != nullptr) {
        const float d = glm::distance(player->transform().position(), transform().position());
        if (d < LookRadius && increment) {
            increment = false;
            ++incremented;
            // Only the first of civilians frightened together raises the alarm, so one of
            // them calls for help, not each in turn.
            if (!Range) Globalscript::Civilliansound = true;
            if (!countedFleeing_) ++fleeing_;
            countedFleeing_ = true;
            Range = true;
            if (anim_ != nullptr) anim_->setBool("Run", true);
            ws::NavMeshAgent* a = agent();
            if (a != nullptr) a->setSpeed(5.f);
            canMove = false;
            // Five places ahead runs on round the route rather than past its end.
            if (ws::GameObject* away = pointAhead(pointCount, 5); away != nullptr && a != nullptr)
                a->setDestination(away->transform().position());
        } else if (d > LookRadius && !increment) {
            increment = true;
            Helpsound = true;
            Globalscript::Civilliansound = false;
            invoke("Walk", 3.0);
            // One calming down while others still run keeps the alarm up: in a street of
            // people the shared flag would otherwise fall with every one that gets away, and
            // the calls for help stop while the street is still running.
            stopFleeingCount();
            canMove = true;
        }
    }

    if (routed) {
        ws::GameObject* point = destination.get();
        if (canMove && point != nullptr) {
            ws::NavMeshAgent* a = agent();
            ws::GameObject* marker = agentDestination.get();
            const ws::Vec3 target = marker != nullptr ? marker->transform().position() : point->transform().position();
            // The same destination again would only plan the same path again.
            if (a != nullptr && (target != sentTarget_ || !a->hasPath())) {
                a->setDestination(target);
                sentTarget_ = target;
            }
            if (marker != nullptr) marker->transform().setPosition(point->transform().position());
        }
        if (point != nullptr) distance = glm::distance(transform().position(), point->transform().position());
        const int n = int(targertArray.size());
        if (distance < targetSwitchDistance && pointCount != n) ++pointCount;
        if (pointCount >= n) pointCount = 0;
    }

    if (Helpsound && Globalscript::Civilliansound) {
        Civillian_voice();
        Globalscript::Civilliansound = false;
        Helpsound = false;
        ws::log("Help");
    }
}

void NavMeshMovement::resetAlarm() {
    fleeing_ = 0;
    Range = false;
}

void NavMeshMovement::stopFleeingCount() {
    if (countedFleeing_) fleeing_ = std::max(0, fleeing_ - 1);
    countedFleeing_ = false;
    Range = fleeing_ > 0;
}

void NavMeshMovement::Walk() {
    if (anim_ != nullptr) anim_->setBool("Run", false);
    if (ws::NavMeshAgent* a = agent()) a->setSpeed(3.f);
}

void NavMeshMovement::playSound(const char* op) {
    ws::Component* audio = audio_.get();
    if (audio == nullptr) {
        ws::Scene* scene = gameObject().scene();
        if (scene == nullptr) return;
        for (ws::Component* c : scene->componentsInOrder())
            if (c != nullptr && !c->removing() && c->className() == "AudioScript") {
                audio = c;
                break;
            }
        audio_ = ws::Ref<ws::Component>(audio);
    }
    if (audio != nullptr) audio->call(op);
}

void NavMeshMovement::Civillian_voice() {
    ws::log("Civillian_voice");
    if (!Range || !IsLive) return;
    if (compareTag("Male")) {
        playSound("PlayHelp");
        ws::log("Delay");
        invoke("Civillian_voice", std::max(AIsoundDelay, kShortestCallGap));
    } else if (compareTag("Female")) {
        playSound("PlayFemaleSound");
        ws::log("Delay");
        invoke("Civillian_voice", std::max(AIsoundDelay, kShortestCallGap));
    }
}

void NavMeshMovement::Delay() {
    ws::log("Delay");
    invoke("Civillian_voice", std::max(AIsoundDelay, kShortestCallGap));
}

void NavMeshMovement::startragdoll(ws::GameObject* direction, float force) {
    // A second blow before the limp copy has taken over would leave two bodies behind.
    if (knockPending_ || !gameObject().activeInHierarchy()) return;
    knockPending_ = true;
    getdirection = ws::Ref<ws::GameObject>(direction);
    getforce = force;
    if (const ws::GameObject* limp = PedsRagdoll.get())
        tempPedsRagdoll = ws::Ref<ws::GameObject>(
            &gameObject().scene()->instantiate(*limp, transform().position(), transform().rotation()));
    invoke("delayragdoll", 0.0);
}

void NavMeshMovement::delayragdoll() {
    if (ws::GameObject* limp = tempPedsRagdoll.get())
        if (auto* dismount = limp->getComponent<StairDismount>()) dismount->do_Ragdoll(getdirection.get(), getforce);
    gameObject().setActive(false);
    // Down, it runs no more: it is no longer among the fleeing.
    if (countedFleeing_) stopFleeingCount();
    RampageTally::civilianDown();
    Dead();
}

void NavMeshMovement::Dead() {
    IsLive = false;
    invoke("Respawn", 10.0);
}

void NavMeshMovement::Respawn() {
    knockPending_ = false;
    if (ws::GameObject* start = pointAhead(0, 0)) {
        transform().setPosition(start->transform().position());
        transform().setRotation(start->transform().rotation());
    }
    // Shown again, its agent takes up the new place (it does not walk back from where it fell).
    gameObject().setActive(true);
    sentTarget_ = ws::Vec3(1e30f);
}

void NavMeshMovement::PauseMovement() {
    if (ws::NavMeshAgent* a = agent()) a->setStopped(true);
    canMove = false;
}

void NavMeshMovement::ResumeMovement() {
    if (ws::NavMeshAgent* a = agent()) a->setStopped(false);
    canMove = true;
}
