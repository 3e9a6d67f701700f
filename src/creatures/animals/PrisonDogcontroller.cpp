/*
 * Finds the player each frame, sends the agent after it, and runs a bite timer while the player is
 * in range. A bite is a timed sequence: bite() silences the bark and triggers the attack, then two
 * delayed calls switch the bite volume on and off, the second also bringing the bark back. Once
 * `dead` is set, the agent is stopped and switched off.
 */
#include "creatures/animals/PrisonDogcontroller.h"

#include <cmath>

#include "platform/anim/scene/AnimationController.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/Collider.h"

// These names must match the strings that bite() passes to invoke.
WS_DEFINE_OPERATIONS(PrisonDogcontroller, t.add("re_oncollider", &PrisonDogcontroller::re_oncollider);
                     t.add("re_offcollider", &PrisonDogcontroller::re_offcollider);)

namespace {
float headingOf(const ws::Transform& t) {
    const ws::Vec3 f = t.forward();
    // With x before z, the heading is 0 degrees along +z and 90 along +x.
    return glm::degrees(std::atan2(f.x, f.z));
}
}  // namespace

void PrisonDogcontroller::start() {
    animator = getComponent<ws::AnimationController>();
    navAgent = getComponent<ws::NavMeshAgent>();
    audio = getComponent<ws::AudioSource>();
}

void PrisonDogcontroller::update() {
    ws::Scene* scene = gameObject().scene();
    if (scene == nullptr) return;
    Target = scene->findWithTag("Player");
    ws::NavMeshAgent* agent = navAgent.get();
    if (!Target || agent == nullptr) return;
    const ws::Vec3 player = Target->transform().position();
    distance = glm::distance(player, transform().position());
    const float dt = ws::Time::deltaTime();
    if (!dead) {
        // Beyond this distance no new destination is set; the last one given stands.
        if (distance <= max_followdistance) {
            if (!agent->enabled()) agent->setEnabled(true);
            agent->setStoppingDistance(navstopdistance);
            agent->setDestination(player);
            if (ws::AnimationController* a = animator.get())
                a->setFloat("speed", agent->speed() > 0.f ? glm::length(agent->velocity()) / agent->speed() : 0.f);
        }
        // The range comes from the agent, whose stopping distance equals `navstopdistance` once a
        // chase has begun.
        const bool inRange = distance <= agent->stoppingDistance();
        if (inRange) {
            const ws::Vec3 to = player - transform().position();
            const float want = glm::degrees(std::atan2(to.x, to.z));
            const ws::Vec3 e = transform().eulerAngles();
            // Only the yaw changes, and lerpAngle takes the short way round: from 350 to 10
            // degrees is a turn of 20.
            transform().setEulerAngles({e.x, ws::lerpAngle(e.y, want, dt * 6.f), e.z});
        }
        canPunch = inRange;
        m_Yaw = ws::deltaAngle(YPrevAngle, headingOf(transform()));
        if (inRange) {
            // The timer advances only in range and keeps its value when the player steps away, so
            // a returning player may be bitten sooner than `punchRate`.
            if (rate > punchRate) {
                rate = 0;
                bite();
            } else {
                rate += dt;
            }
        }
    } else if (agent->enabled()) {
        agent->setStopped(true);
        agent->setEnabled(false);
    }
    // Stored last, after `m_Yaw` has been taken from the old value.
    YPrevAngle = headingOf(transform());
}

void PrisonDogcontroller::bite() {
    punch = true;
    if (ws::AudioSource* a = audio.get()) {
        // The looping bark is cut off so that the attack sound is heard alone.
        a->stop();
        a->clip.clear();
        a->loop = false;
    }
    if (ws::AnimationController* a = animator.get()) a->setTrigger("Attack");
    invoke("re_oncollider", 0.5);
    invoke("re_offcollider", 1.5);
    if (ws::AudioSource* a = audio.get(); a && !attacksound.empty()) a->playOneShot(attacksound, 0.6f);
}

void PrisonDogcontroller::re_oncollider() {
    if (ws::CapsuleCollider* c = enemycol.get()) c->setEnabled(true);
}

void PrisonDogcontroller::re_offcollider() {
    if (ws::CapsuleCollider* c = enemycol.get()) c->setEnabled(false);
    punch = false;
    if (ws::AudioSource* a = audio.get(); a && !barksound.empty()) {
        a->clip = barksound;
        a->loop = true;
        a->play();
    }
}
