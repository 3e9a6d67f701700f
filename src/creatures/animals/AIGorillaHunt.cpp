// Hunting prey and the player: the chase, the give-up, and the running and standing
// strikes.
#include "creatures/animals/AIGorilla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/scene/NavMeshAgent.h"

// Carries a hunt from its start to strikes or a give-up. beginHunt needs currentAnimal set
// already, since it may hand that target to the leader. While the hunt lasts, huntAndAttackStep
// judges reach and strikes, then chaseStep renews the destination and has HuntMode decide whether
// the next strike is a running or a standing one. huntTimeoutStep ends a chase that stays out of
// reach too long.
void AIGorilla::beginHunt() {
    setAgentSpeed(runSpeed);
    offSetPosition = ws::Random::range(-5, 5);
    huntMode = startHuntTimer = true;
    // A member rouses its leader onto the same target. The leader's huntTimer is left alone, so
    // its chase lasts for whatever that timer still holds.
    if (preyOrPredator == 2 && inHerd && !leader())
        if (AIGorilla* l = leaderBehaviour()) {
            l->currentAnimal = currentAnimal;
            l->huntMode = l->startHuntTimer = true;
        }
}

void AIGorilla::huntTimeoutStep() {
    // The countdown pauses while the target is within reach.
    if (!startHuntTimer || withinAttackDistance) return;
    huntTimer -= ws::Time::deltaTime();
    if (huntTimer > 0) return;
    if (leader() || !inHerd) {
        ReturnBackToStartingPoint();
    } else {
        // Same ending as ReturnBackToStartingPoint, with flags off, cool-down on and timer
        // refilled, but the member heads for its leader instead of its start point.
        huntMode = startHuntTimer = false;
        isCoolingDown = true;
        huntTimer = huntSeconds;
        FollowAlpha();
    }
}

void AIGorilla::huntAndAttackStep() {
    // The target has gone, so every hunt flag is dropped before the animal returns to wandering or
    // to its herd.
    if (huntMode && !currentAnimal) {
        huntMode = withinAttackDistance = attackWhileRunning = startHuntTimer = false;
        setAgentSpeed(walkSpeed);
        if (leader() || !inHerd)
            Wander();
        else if (animalToFollow && agentEnabled())
            FollowAlpha();
    }
    if (!huntMode || !currentAnimal || isCoolingDown) return;
    const ws::Vec3 target = currentAnimal->transform().position();
    // Reach is judged on the way the agent was walking when the frame began (towards
    // the chase point beside the target): the destination sent here is replaced by the
    // chase step below before the agent moves, so its fresh straight-line distance
    // would say nothing about how close the animal is.
    const float left = remaining();
    if (useAnimations && !withinAttackDistance && velocity > 0.5f) crossFade(runAnimation);
    // The flag still holds the previous verdict here, so an animal that was within reach keeps its
    // destination while it strikes.
    if (!withinAttackDistance) NewDestination(target + ws::Vec3(float(offSetPosition), 0.f, stoppingDistance));
    const float stop = navMeshAgent ? navMeshAgent->stoppingDistance() : stoppingDistance;
    withinAttackDistance = left <= stop;
    if (attackWhileRunning && withinAttackDistance) AttackWhileRunning();
    if (withinAttackDistance && !attackWhileRunning && currentAnimal) AttackWhileStationary();
}

void AIGorilla::chaseStep() {
    if (!huntMode || !agentEnabled() || !currentAnimal) return;
    // Aims beside the target along world z, not into it: a target at (10, 0, 4) with a
    // stoppingDistance of 2 gives (10, 0, 6).
    NewDestination(currentAnimal->transform().position() + ws::Vec3(0.f, 0.f, stoppingDistance));
    HuntMode();
}

void AIGorilla::HuntMode() {
    updateSpeedTimer += ws::Time::deltaTime();
    isGrazing = false;
    if (useAnimations && !withinAttackDistance) {
        velocity = agentSquaredSpeed();
        if (velocity <= 0.05f && clipPlaying(runAnimation)) crossFade(idleAnimation);
    }
    // Out of reach with animations on, velocity was already sampled above; this slower sample
    // serves the other cases.
    if (updateSpeedTimer >= updateSpeed) {
        velocity = agentSquaredSpeed();
        updateSpeedTimer = 0;
    }
    const float stop = navMeshAgent ? navMeshAgent->stoppingDistance() : stoppingDistance;
    const float left = remaining();
    // With a stop of 2, a squared speed of 4 at 1.5 m selects running strikes. At exactly 2 m and
    // that speed neither branch applies, and the flag keeps its value.
    if (velocity >= 0.1f && left < stop)
        attackWhileRunning = true;
    else if (velocity < 0.1f || left > stop)
        attackWhileRunning = false;
    if (left > stop && velocity > 0.05f && useAnimations && !withinAttackDistance) {
        crossFade(runAnimation);
        setAgentSpeed(runSpeed);
    }
}

void AIGorilla::strike(bool running, const char* logLine) {
    if (useAttackSound) playSound(attackSound);
    ws::GameObject* target = currentAnimal.get();
    if (target == nullptr) return;
    // Takes health straight from the prey's field instead of calling its Damage, so neither hit
    // sound nor counter-strike follows; the prey's deathStep acts on the result.
    if (target->compareTag(preyTagName))
        if (AIGorilla* prey = other(target)) prey->currentHealth -= attackDamage;
    if (target->compareTag(playerTagName) && aggression == 3) {
        // The player's health answers the damage message (DamageCharacter.ApplyDamage).
        target->sendMessageUpwards("ApplyDamage", attackDamage);
        if (logLine != nullptr) ws::log(logLine);
    }
    if (running && useRunAttackAnimations) playClip(runAttackAnimation);
}

void AIGorilla::AttackWhileRunning() {
    attackTimer += ws::Time::deltaTime();
    if (!currentAnimal) return;
    const ws::Vec3 target = currentAnimal->transform().position();
    if (drawWaypoints) moveMarker(target);
    NewDestination(target + ws::Vec3(0.f, 0.f, stoppingDistance));
    // damageDealt limits each cycle to one strike. With an attackTime of 1, a timer at 1.02
    // strikes and resets in the same call; at exactly 1 it strikes now and resets a frame later
    // without striking again.
    if (attackTimer >= attackTime && !damageDealt) {
        strike(true, "attack running");
        damageDealt = true;
    }
    if (attackTimer > attackTime) {
        attackTimer = 0;
        damageDealt = false;
    }
}

void AIGorilla::AttackWhileStationary() {
    if (currentAnimal && withinAttackDistance) {
        RotateTowards();
        if (drawWaypoints) moveMarker(currentAnimal->transform().position());
    }
    attackTimer += ws::Time::deltaTime();
    if (attackTimer >= attackTime && !attackWhileRunning) {
        if (useAnimations) {
            currentAttackAnimationClip = attackClip(currentAttackAnimation);
            crossFade(currentAttackAnimationClip);
        }
        if (!damageDealt) {
            strike(false, useAnimations ? "Attack Player" : nullptr);
            damageDealt = true;
        }
    }
    // The cycle leaves room for the clip: with an attackTime of 1 and a clip of 0.8 s, damage
    // falls at 1 s and the next cycle starts at 1.8 s.
    const float cycle = attackTime + (useAnimations ? clipLength(currentAttackAnimationClip) : 0.f);
    if (attackTimer >= cycle) {
        if (useAnimations) crossFade(idleBattleAnimation);
        currentAttackAnimation = ws::Random::range(1, attackClipCount() + 1);
        // Clearing the reach flag makes the next pass send a destination again and judge the
        // distance afresh.
        withinAttackDistance = damageDealt = false;
        attackTimer = 0;
    }
}

void AIGorilla::ApplyAttackAnimations() {
    if (preyOrPredator == 2) currentAttackAnimationClip = attackClip(currentAttackAnimation);
}

void AIGorilla::RotateTowards() {
    if (currentAnimal) RotateTowards(currentAnimal->transform());
}

void AIGorilla::RotateTowards(const ws::Transform& target) {
    const ws::Vec3 to = target.position() - transform().position();
    // A target at the animal's own position gives no direction to look in.
    if (glm::dot(to, to) < 1e-8f) return;
    lookRotation = ws::lookRotation(to);
    // Turns by a share of the angle left, 0.16 of it in a 0.02 s frame, so the turn slows as it
    // closes.
    transform().setRotation(ws::slerp(transform().rotation(), lookRotation, ws::Time::deltaTime() * 8.f));
    if (drawWaypoints) moveMarker(target.position());
}
