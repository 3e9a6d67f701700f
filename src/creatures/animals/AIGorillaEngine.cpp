// How the animal reaches its agent, clip player and sound: small helpers, so the
// behaviour reads as the rules and an animal without one of its parts still runs.
#include <algorithm>

#include "creatures/animals/AIGorilla.h"
#include "platform/anim/scene/Animation.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/nav/scene/NavMeshAgent.h"

// Wraps the agent, clip player and sound source so that callers need no checks of their own. With
// a part missing, queries answer false or 0 and commands do nothing. Reads of the agent and new
// destinations go through agentEnabled, so a disabled agent counts as a missing one, while
// setAgentSpeed only needs the agent to exist.
bool AIGorilla::agentEnabled() const {
    const ws::NavMeshAgent* a = navMeshAgent.get();
    return a != nullptr && a->isActiveAndEnabled();
}

bool AIGorilla::arrived() const {
    return agentEnabled() && navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance();
}

// The 0 given without an enabled agent looks the same as standing at the target; arrived tells the
// two apart, being false then.
float AIGorilla::remaining() const {
    return agentEnabled() ? navMeshAgent->remainingDistance() : 0.f;
}

// Callers compare the square as it is: a threshold of 0.05 means about 0.22 m/s, and 0.5 about
// 0.71 m/s.
float AIGorilla::agentSquaredSpeed() const {
    if (!agentEnabled()) return 0.f;
    const ws::Vec3 v = navMeshAgent->velocity();
    return glm::dot(v, v);
}

void AIGorilla::setAgentSpeed(float metresPerSecond) {
    if (ws::NavMeshAgent* a = navMeshAgent.get()) a->setSpeed(metresPerSecond);
}

void AIGorilla::NewDestination(ws::Vec3 position) {
    if (agentEnabled()) navMeshAgent->setDestination(position);
}

void AIGorilla::crossFade(const std::string& clip) {
    if (useAnimations && anim && !clip.empty()) anim->crossFade(clip);
}

void AIGorilla::playClip(const std::string& clip) {
    if (useAnimations && anim && !clip.empty()) anim->play(clip);
}

bool AIGorilla::clipPlaying(const std::string& clip) const {
    return anim && !clip.empty() && anim->isPlaying(clip);
}

float AIGorilla::clipLength(const std::string& clip) const {
    return anim && !clip.empty() ? anim->length(clip) : 0.f;
}

void AIGorilla::playSound(const std::string& clip) {
    if (ws::AudioSource* a = audioSource.get(); a && !clip.empty()) a->playOneShot(clip);
}

// The pitch is stored on the source, so it must be drawn before the sound it is meant for.
void AIGorilla::drawPitch() {
    const float pitch = ws::Random::range(minSoundPitch, maxSoundPitch);
    if (ws::AudioSource* a = audioSource.get()) a->pitch = pitch;
}

int AIGorilla::grazeClipCount() const {
    return std::clamp(totalGrazeAnimations, 1, 3);
}
int AIGorilla::attackClipCount() const {
    return std::clamp(totalAttackAnimations, 1, 6);
}

// After the clamp, default can only mean 3: a number of 0 gives the first clip and 7 the third.
const std::string& AIGorilla::grazeClip(int number) const {
    switch (std::clamp(number, 1, 3)) {
        case 1:
            return graze1Animation;
        case 2:
            return graze2Animation;
        default:
            return graze3Animation;
    }
}

const std::string& AIGorilla::attackClip(int number) const {
    switch (std::clamp(number, 1, 6)) {
        case 1:
            return attackAnimation1;
        case 2:
            return attackAnimation2;
        case 3:
            return attackAnimation3;
        case 4:
            return attackAnimation4;
        case 5:
            return attackAnimation5;
        default:
            return attackAnimation6;
    }
}

AIGorilla* AIGorilla::other(const ws::GameObject* o) const {
    return o ? o->getComponent<AIGorilla>() : nullptr;
}

AIGorilla* AIGorilla::leaderBehaviour() const {
    return other(animalToFollow.get());
}
