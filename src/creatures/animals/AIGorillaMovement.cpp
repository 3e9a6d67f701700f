// Grazing, wandering, walking and running, the startle and the flight, tiring, the
// return to the start point and following a herd leader.
#include <utility>

#include "creatures/animals/AIGorilla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/scene/NavMeshAgent.h"

// Moves the animal between grazing, walking, flight and recovery. The steps read and change shared
// flags such as isGrazing, isFleeing and isCoolingDown, so what one step sets steers the next.
// Frozen ends a startle by calling Flee, which sends a first leg away from the threat and then 50
// m hops, until fleeEndStep or exhaustion stops it. Leaders and loners pick targets with Wander,
// while members keep a place near their leader through FollowAlpha.
void AIGorilla::startGrazingStep() {
    if ((preyOrPredator == 1 && arrived() && !isFleeing) || (preyOrPredator == 2 && arrived() && !huntMode))
        isGrazing = true;
}

void AIGorilla::exhaustionCountStep() {
    // Only prey tires, and the time spent frozen before a flight does not count.
    if (preyOrPredator != 1 || !isFleeing || isFrozen || isExhausted) return;
    chaseTimer += ws::Time::deltaTime();
    if (chaseTimer >= float(chaseSeconds)) {
        isFleeing = false;
        calculateFlee = false;
        isExhausted = true;
        chaseTimer = 0;
    }
}

void AIGorilla::grazingStep() {
    if (!isGrazing) return;
    timer += ws::Time::deltaTime();
    crossFade(grazeClip(grazeAnimationNumber));
    if (timer < float(grazeLength)) return;
    isGrazing = false;
    timer = 0;
    // The upper bound is excluded, hence the + 1: with 3 clips the draw gives 1 to 3.
    grazeAnimationNumber = ws::Random::range(1, grazeClipCount() + 1);
    // A member whose leader has just gone takes neither this branch nor Wander; it wanders once
    // leaderGoneStep has cleared inHerd.
    if (inHerd && animalToFollow) {
        offSetHerdX = ws::Random::range(offSetHerdXMin, offSetHerdXMax);
        offSetHerdZ = ws::Random::range(offSetHerdZMin, offSetHerdZMax);
        FollowAlpha();
    }
    if (leader() || !inHerd) Wander();
}

void AIGorilla::firstFlightStep() {
    // Leaders and loners call Flee from here for the first second of a flight; rotateFlee then
    // closes this step.
    if (!isFleeing || rotateFlee || !(leader() || !inHerd)) return;
    rotateTimer += ws::Time::deltaTime();
    if (rotateTimer <= 1.f) {
        if (agentEnabled()) Flee();
    } else {
        rotateFlee = true;
    }
}

void AIGorilla::walkingStep() {
    // agentEnabled is tested first because it also establishes that navMeshAgent is there to be
    // read.
    if (!agentEnabled() || remaining() < navMeshAgent->stoppingDistance()) return;
    if ((preyOrPredator == 1 && !isFleeing && !isCoolingDown) || (preyOrPredator == 2 && !huntMode && !isCoolingDown)) {
        crossFade(walkAnimation);
        isGrazing = false;
    }
}

void AIGorilla::speedStep() {
    // velocity is the last sample taken by Flee, HuntMode or FollowAlpha. A fleeing animal below
    // the threshold gets neither branch and keeps its present speed and clip.
    const bool runs =
        (preyOrPredator == 1 && isFleeing && !isGrazing && systemOn && !isExhausted && velocity > 0.05f) ||
        (preyOrPredator == 2 && huntMode && !isGrazing && systemOn && !isCoolingDown && velocity > 0.5f);
    if (runs) {
        if (!withinAttackDistance && !attackWhileRunning) crossFade(runAnimation);
        if (clipPlaying(runAnimation) && useRunSound) {
            runTimer += ws::Time::deltaTime();
            // The remainder is dropped at each step sound: with 0.15 s between steps and frames of
            // 0.04 s, the sound comes every fourth frame, at 0.16 s.
            if (runTimer >= footStepSeconds) {
                if (systemOn) playSound(runSound);
                runTimer = 0;
            }
        }
        setAgentSpeed(runSpeed);
    } else if (!isFleeing && !isGrazing && !huntMode && !isCoolingDown) {
        crossFade(walkAnimation);
        setAgentSpeed(walkSpeed);
    }
}

void AIGorilla::fleeEndStep() {
    if (!startFleeTimer || !threatIsOutOfTigger) return;
    fleeTimer -= ws::Time::deltaTime();
    if (fleeTimer <= 0) {
        isFleeing = calculateFlee = currentlyBeingPursued = false;
        // If distantFlee stayed set, the next flight would skip its first leg and go straight to
        // hops.
        threatIsOutOfTigger = startFleeTimer = distantFlee = false;
    }
}

void AIGorilla::coolDownStep() {
    if (!isCoolingDown) return;
    coolDownTimer += ws::Time::deltaTime();
    setAgentSpeed(walkSpeed);
    crossFade(walkAnimation);
    if (coolDownTimer >= coolDownSeconds) {
        isCoolingDown = false;
        coolDownTimer = 0;
    }
}

void AIGorilla::exhaustedStep() {
    if (!isExhausted) return;
    // Exhaustion counts on the same timer as the cool-down and lasts the same coolDownSeconds.
    coolDownTimer += ws::Time::deltaTime();
    if (inHerd && !leader()) FollowAlpha();
    crossFade(walkAnimation);
    setAgentSpeed(walkSpeed);
    if (coolDownTimer >= coolDownSeconds) {
        isExhausted = false;
        coolDownTimer = 0;
    }
}

void AIGorilla::leaderGoneStep() {
    // From here on the animal acts as a loner. A leader, which may follow nobody, is not affected
    // where the tests read leader() || !inHerd.
    if (!animalToFollow) inHerd = false;
}

void AIGorilla::Wander() {
    // A flight keeps its own destination; wandering must not replace it.
    if (!systemOn || isFleeing) return;
    // A wanderRange of 20 reaches 10 m each way: from a start at (100, 0, 50), x falls within 90
    // to 110 and z within 40 to 60.
    const float half = float(wanderRange) / 2.f;
    const float x = ws::Random::range(-half, half);
    const float z = ws::Random::range(-half, half);
    destination = startPosition + ws::Vec3(x, 0.f, z);
    NewDestination(destination);
    if (!isCoolingDown) crossFade(walkAnimation);
    isGrazing = false;
    setAgentSpeed(walkSpeed);
    if (drawWaypoints) moveMarker(destination);
}

void AIGorilla::Flee() {
    isGrazing = false;
    if (useAnimations && !withinAttackDistance) {
        velocity = agentSquaredSpeed();
        if (velocity <= 0.05f && clipPlaying(runAnimation)) crossFade(idleAnimation);
    }
    // A member that has seen no threat itself flees from the one its leader has.
    if (preyOrPredator == 1 && inHerd && !leader() && !fleeTarget)
        if (AIGorilla* l = leaderBehaviour()) fleeTarget = l->fleeTarget;

    const float stop = navMeshAgent ? navMeshAgent->stoppingDistance() : stoppingDistance;
    auto run = [&] {
        crossFade(runAnimation);
        setAgentSpeed(runSpeed);
    };
    // First leg: to the point fleeRadius from the threat on the animal's side. An
    // animal standing at its last target reads a remaining distance of 0, so the leg
    // of a new flight goes out before that distance counts.
    if (!distantFlee && (!fleeLegSent_ || remaining() > stop)) {
        run();
        if (ws::GameObject* threat = fleeTarget.get()) {
            const ws::Vec3 from = threat->transform().position();
            Direction = transform().position() - from;
            ws::Vec3 away = Direction;
            away.y = 0.f;
            // Directly above or below the threat, the flat direction has no length and cannot be
            // normalized, so the animal's heading stands in.
            if (glm::dot(away, away) < 1e-6f) away = transform().forward();
            // Measured from the threat, not the animal: with the threat at the origin, the animal
            // at (3, 0, 4) and a fleeRadius of 15, the target is (9, 0, 12), 10 m further on.
            const ws::Vec3 target = from + glm::normalize(away) * float(fleeRadius);
            NewDestination(target);
            if (drawWaypoints) moveMarker(target);
            fleeLegSent_ = true;
        }
    }
    // Without the fleeLegSent_ test, an animal still at its old target would count the first leg
    // as finished before it was sent.
    if (fleeLegSent_ && remaining() < stop) distantFlee = true;

    // Hops: 50 m on along its facing whenever the last one ran out or went nowhere.
    if (distantFlee && fleeTarget) {
        run();
        // A missing or stale path, or an agent off the mesh, calls for a new hop at once, since
        // the remaining distance may then never run out.
        const bool lost =
            navMeshAgent && (!navMeshAgent->hasPath() || !navMeshAgent->isOnNavMesh() || navMeshAgent->isPathStale());
        if ((lost || remaining() < stop) && currentHealth > 0) hop();
    }
}

namespace {
/// A hop that gains less than this ran into the edge of the ground: the agent's target
/// snapped back onto the mesh beside the animal, which would then stand "fleeing".
constexpr float kShortestHop = 10.f;

float flatLength(ws::Vec3 v) {
    v.y = 0.f;
    return glm::length(v);
}
}  // namespace

bool AIGorilla::hopGetsAway(const ws::Vec3& target, const ws::Vec3& from) {
    // Trying a way also commits the agent to it. The gain is measured to the destination the agent
    // really took: a 50 m request that ends 6 m away fails, one that ends 30 m away passes.
    return navMeshAgent->setDestination(target) && flatLength(navMeshAgent->destination() - from) >= kShortestHop;
}

void AIGorilla::hop() {
    const ws::Vec3 here = transform().position();
    const ws::Vec3 ahead = transform().forward();
    destination = here + ahead * 50.f;
    if (agentEnabled() && !hopGetsAway(destination, here)) {
        // Cornered: it turns as little as it must, of two equal turns first to the side
        // away from the threat. Hemmed in all round, it keeps to its heading.
        ws::Vec3 away = ahead;
        // With the threat gone, the heading serves as the direction to favour.
        if (ws::GameObject* threat = fleeTarget.get()) away = here - threat->transform().position();
        away.y = 0.f;
        bool out = false;
        // Turns of 45, 90, 135 and 180 degrees to both sides make seven ways at most, the smallest
        // turn first.
        for (int step = 1; step <= 4 && !out; ++step) {
            ws::Vec3 first = ws::angleAxis(45.f * float(step), ws::kUp) * ahead;
            ws::Vec3 second = ws::angleAxis(-45.f * float(step), ws::kUp) * ahead;
            // The larger dot product marks the way that leads more directly away from the threat.
            if (glm::dot(second, away) > glm::dot(first, away)) std::swap(first, second);
            for (const ws::Vec3& way : {first, second}) {
                if (hopGetsAway(here + way * 50.f, here)) {
                    destination = here + way * 50.f;
                    out = true;
                    break;
                }
                if (step == 4) break;  // both turns of 180 degrees are the same way
            }
        }
        // The failed tries have replaced the agent's target, so the way ahead has to be sent
        // again.
        if (!out) navMeshAgent->setDestination(destination);
    }
    if (drawWaypoints) moveMarker(destination);
}

void AIGorilla::Frozen() {
    freezeSecondsTimer += ws::Time::deltaTime();
    // The timer goes on counting while the agent is disabled; the flight then starts at the first
    // call that finds it enabled.
    if (freezeSecondsTimer >= freezeSecondsTotal && agentEnabled()) {
        isFleeing = true;
        currentlyBeingPursued = true;
        Flee();
        freezeSecondsTimer = 0;
        isFrozen = false;
    }
}

void AIGorilla::ReturnBackToStartingPoint() {
    NewDestination(startPosition);
    huntMode = startHuntTimer = currentlyBeingPursued = false;
    // The cool-down keeps huntAndAttackStep from resuming the chase on the way back.
    isCoolingDown = true;
    setAgentSpeed(runSpeed);
    huntTimer = huntSeconds;
    crossFade(runAnimation);
}

ws::Vec3 AIGorilla::herdPlace(const ws::GameObject& leader) const {
    const ws::Vec3 p = leader.transform().localPosition();
    // The offsets follow fixed axes, so the place does not swing round as the leader turns. A
    // leader at (20, 0, 30) with offsets 3 and -4 gives (28, 0, 34).
    return {p.x + offSetHerdX + 5.f, p.y, p.z - offSetHerdZ};
}

void AIGorilla::FollowAlpha() {
    ws::GameObject* leaderObject = animalToFollow.get();
    if (leaderObject == nullptr) return;
    NewDestination(herdPlace(*leaderObject));
    if (useAnimations && !withinAttackDistance) {
        velocity = agentSquaredSpeed();
        if (velocity <= 0.05f && clipPlaying(runAnimation)) crossFade(idleAnimation);
    }
    // Right on top of the leader is no place to stand.
    if (offSetHerdX >= -1.f && offSetHerdX <= 1.f) offSetHerdX = ws::Random::range(offSetHerdXMin, offSetHerdXMax);
    // A redraw can land between -1 and 1 again; the next call then draws once more.
    if (offSetHerdZ >= -1.f && offSetHerdZ <= 1.f) offSetHerdZ = ws::Random::range(offSetHerdZMin, offSetHerdZMax);
    // An animal already in place is sent on at once, so a redrawn offset counts now; otherwise it
    // takes effect at the next call.
    if (arrived()) NewDestination(herdPlace(*leaderObject));
}
