// Damage, death into the corpse, and a dead leader's herd passing to a member.
#include "creatures/animals/AIGorilla.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/nav/scene/NavMeshAgent.h"

void AIGorilla::Damage(float amount) {
    currentHealth -= amount;
    drawPitch();
    if (useHitSound) playSound(getHitSound);
    if (aggression == 3) {
        // Strikes back at whatever it was after; with nothing, the hunt ends next frame.
        isCoolingDown = false;
        coolDownTimer = 0;
        setAgentSpeed(runSpeed);
        huntMode = true;
        huntTimer = huntSeconds;
    }
    if (!useAnimations || !anim) return;
    const bool grazing = clipPlaying(grazeClip(1)) || (totalGrazeAnimations == 2 && clipPlaying(grazeClip(2))) ||
                         (totalGrazeAnimations == 3 && clipPlaying(grazeClip(3)));
    if (grazing) {
        playClip(hitAnimation);
        ws::log("Death Play");
    }
}

void AIGorilla::deathStep() {
    if (currentHealth > 0) return;
    if (navMeshAgent) navMeshAgent->setEnabled(false);
    if (leader() && !herdList.empty() && !isDead) handOverHerd();
    placeCorpse();
}

void AIGorilla::handOverHerd() {
    // The successor is drawn from the members still alive: a list whose entries have all
    // gone has no successor (drawing on among empty entries would never end).
    const std::vector<int> alive = herdList.living();
    if (!alive.empty()) {
        const int index = alive[size_t(ws::Random::range(0, int(alive.size())))];
        if (AIGorilla* next = other(herdList.at(index))) {
            next->isAlpha = 1;
            next->herdList.shareWith(herdList);
            next->AssignAlphaStatus();
            next->herdList.removeAt(index);
        }
    }
    isDead = true;
}

void AIGorilla::placeCorpse() {
    ws::GameObject& self = gameObject();
    if (self.removing()) return;
    if (ws::GameObject* corpse = deadObject.get(); corpse && self.scene()) {
        self.scene()->instantiate(*corpse, transform().position(), transform().rotation());
    } else {
        ws::log("AIGorilla on \"", self.name(), "\" has no deadObject: it is removed without a corpse");
    }
    world().remove(self);
}

void AIGorilla::AssignAlphaStatus() {
    for (int i = 0; i < herdList.count(); ++i)
        if (AIGorilla* m = other(herdList.at(i))) m->animalToFollow = &gameObject();
}
