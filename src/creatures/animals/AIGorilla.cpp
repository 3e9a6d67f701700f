// Creation, start-up, the per-frame order and the visibility switch of the animals.
#include "creatures/animals/AIGorilla.h"

#include "creatures/animals/AlignWaypoint.h"
#include "platform/anim/scene/Animation.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/physics/scene/Terrain.h"

// These names let other components run the methods by string. The cast selects the RotateTowards()
// that takes no arguments.
WS_DEFINE_OPERATIONS(AIGorilla, t.add("SystemOptimizerUpdater", &AIGorilla::SystemOptimizerUpdater);
                     t.add("MainSystem", &AIGorilla::MainSystem); t.add("CheckSystem", &AIGorilla::CheckSystem);
                     t.add("Wander", &AIGorilla::Wander); t.add("NewDestination", &AIGorilla::NewDestination);
                     t.add("Flee", &AIGorilla::Flee); t.add("Frozen", &AIGorilla::Frozen);
                     t.add("ReturnBackToStartingPoint", &AIGorilla::ReturnBackToStartingPoint);
                     t.add("FollowAlpha", &AIGorilla::FollowAlpha); t.add("AlignNavMesh", &AIGorilla::AlignNavMesh);
                     t.add("CalculateRotation", &AIGorilla::CalculateRotation);
                     t.add("RotateTowards", static_cast<void (AIGorilla::*)()>(&AIGorilla::RotateTowards));
                     t.add("GetPath", &AIGorilla::GetPath); t.add("Damage", &AIGorilla::Damage);
                     t.add("HuntMode", &AIGorilla::HuntMode);
                     t.add("AttackWhileRunning", &AIGorilla::AttackWhileRunning);
                     t.add("AttackWhileStationary", &AIGorilla::AttackWhileStationary);
                     t.add("ApplyAttackAnimations", &AIGorilla::ApplyAttackAnimations);
                     t.add("AssignAlphaStatus", &AIGorilla::AssignAlphaStatus);)

void AIGorilla::awake() {
    startPosition = transform().position();
    grazeLength = ws::Random::range(grazeLengthMin, grazeLengthMax);
}

// Gathers the components, applies the settings and leaves the animal asleep: agent, collider,
// sound and animation end up disabled until SystemOptimizerUpdater() finds it in a camera's view.
// The order matters, since GetPath() and Wander() are called before the agent is switched off
// here.
void AIGorilla::start() {
    ws::GameObject& self = gameObject();
    navMeshAgent = getComponent<ws::NavMeshAgent>();
    boxCollider = getComponent<ws::BoxCollider>();
    if (ws::Rigidbody* body = getComponent<ws::Rigidbody>()) {
        body->setKinematic(true);
        body->setUseGravity(false);
    }
    audioSource = getComponent<ws::AudioSource>();

    // The ground is looked up by the object name Terrain. If none is found, alignAI is cleared, so
    // update() does not call AlignNavMesh() and the agent's own turning is not switched off below.
    terrainGameObeject = self.scene() ? self.scene()->find("Terrain") : nullptr;
    if (!terrainGameObeject)
        alignAI = false;
    else if (alignAI)
        terrain = terrainGameObeject->getComponent<ws::Terrain>();

    objectsRender = self.getComponentInChildren<ws::MeshRenderer>();
    huntTimer = huntSeconds;

    if (drawPaths) {
        line = getComponent<ws::LineRenderer>();
        if (!line) line = &self.addComponent<ws::LineRenderer>();
    }
    if (drawWaypoints && self.scene()) {
        ws::GameObject& marker = self.scene()->createObject(self.name() + " Waypoint");
        marker.transform().setPosition(transform().position());
        marker.transform().setLocalScale({0.15f, 2.5f, 0.15f});
        marker.addComponent<ws::MeshRenderer>().setShapes({ws::box({1, 1, 1}, {0, 0, 0}, pathColor)});
        marker.addComponent<ws::BoxCollider>().setTrigger(true);
        marker.addComponent<AlignWaypoint>();
        currentWaypoint = &marker;
    }

    if (navMeshAgent) {
        navMeshAgent->setAngularSpeed(float(turnSpeed));
        navMeshAgent->setStoppingDistance(stoppingDistance);
    }
    currentHealth = startingHealth;
    // Clips are numbered from 1 and the upper bound is left out of the draw, hence the + 1: three
    // clips give 1, 2 or 3.
    currentAttackAnimation = ws::Random::range(1, attackClipCount() + 1);

    if (useAnimations) {
        anim = getComponent<ws::Animation>();
        if (anim) {
            anim->setSpeed(walkAnimation, walkAnimationSpeed);
            anim->setSpeed(runAnimation, runAnimationSpeed);
        } else {
            useAnimations = false;
        }
    }
    if (useDustEffect && dustEffect && self.scene()) {
        // The offset is along the world's axes, 0.35 up and one step of kForward, whichever way
        // the animal faces. Emission starts at 0, so the clone gives off no dust until the rate is
        // raised.
        const ws::Vec3 at = transform().position() + ws::Vec3(0.f, 0.35f, 0.f) + ws::kForward;
        ws::GameObject& dust = self.scene()->instantiate(*dustEffect, at, ws::Quat(1, 0, 0, 0), &self);
        dustClone = dust.getComponent<ws::ParticleSystem>();
        if (dustClone) dustClone->emissionRate = 0;
    }
    if (drawPaths && line) {
        line->width = pathWidth * 0.01f;
        line->color = pathColor;
        GetPath();
    }
    if (aggression == 2) Wander();

    ApplyAttackAnimations();
    grazeAnimationNumber = ws::Random::range(1, grazeClipCount() + 1);
    drawPitch();

    if (navMeshAgent) navMeshAgent->setEnabled(false);
    if (boxCollider) {
        boxCollider->setTrigger(true);
        boxCollider->setEnabled(false);
    }

    // A generated alpha comes up for one draw in five (a 4 out of 0 to 4). Without generation
    // isAlphaOrNot decides, 1 for alpha and 2 for not; another value leaves isAlpha as it was.
    if (autoGenerateAlpha)
        isAlpha = ws::Random::range(0, 5) == 4 ? 1 : 0;
    else if (isAlphaOrNot == 2)
        isAlpha = 0;
    else if (isAlphaOrNot == 1)
        isAlpha = 1;

    offSetHerdX = ws::Random::range(offSetHerdXMin, offSetHerdXMax);
    offSetHerdZ = ws::Random::range(offSetHerdZMin, offSetHerdZMax);
    fleeTimer = extraFleeSeconds;
    // update() compares this with the number of animals in herdList, so a setting of 6 marks the
    // herd full at 5 listed members. It must be lowered just once, or the limit shrinks again.
    maxPackSize -= 1;

    if (audioSource) audioSource->setEnabled(false);
    if (drawPaths) drawWaypoints = true;
    if (useAnimations && anim) anim->setEnabled(false);
    if (alignAI) {
        originalLookRotation = transform().rotation();
        // With alignment on, the agent must not turn the animal as well, or both would write its
        // rotation.
        if (navMeshAgent) navMeshAgent->setUpdateRotation(false);
    }
}

// The wake check runs first, even while the animal sleeps, since it is what turns systemOn back
// on. After the main steps a leader or lone animal flees by itself, whereas a herd member follows
// its alpha, either when fleeing or, with preyOrPredator at 2, when not hunting.
void AIGorilla::update() {
    SystemOptimizerUpdater();
    if (!systemOn) return;
    MainSystem();
    CheckSystem();
    if (alignAI) AlignNavMesh();
    if (calculateFlee && fleeTarget && (leader() || !inHerd) && agentEnabled()) Flee();
    if (inHerd && !leader() && animalToFollow && navMeshAgent && agentEnabled()) {
        if (isFleeing)
            FollowAlpha();
        else if (preyOrPredator == 2 && !huntMode)
            FollowAlpha();
    }
    if (herdList.count() == maxPackSize) herdFull = true;
}

// Looks for the animal once every updateSystemSpeed seconds, while the countdown to sleep advances
// every frame. A sighting wakes everything at once; without one the collider goes off straight
// away and the rest follows after 15 seconds.
void AIGorilla::SystemOptimizerUpdater() {
    const float dt = ws::Time::deltaTime();
    updateSystemTimer += dt;
    if (updateSystemTimer >= updateSystemSpeed) {
        if (seenByACamera()) {
            systemOn = true;
            if (navMeshAgent) navMeshAgent->setEnabled(true);
            if (boxCollider) boxCollider->setEnabled(true);
            if (audioSource) audioSource->setEnabled(true);
            if (useAnimations && anim) anim->setEnabled(true);
            navMeshDisabled = false;
            updateSystemTimer = 0;
            // navMeshCountDown is not cleared here, so this reset is what keeps a visible animal
            // awake. The check interval must therefore stay below 15 seconds: at 2, the count gets
            // to about 2 and starts over.
            navMeshCountDownTimer = 0;
        } else {
            if (boxCollider) boxCollider->setEnabled(false);
            navMeshCountDown = true;
            updateSystemTimer = 0;
        }
    }
    if (navMeshCountDown && !navMeshDisabled) {
        // An animal after the player or striking it keeps going unseen: a bear mauling
        // the player from behind does not stop. Its count starts once it lets go.
        if (busyWithPlayer())
            navMeshCountDownTimer = 0;
        else
            navMeshCountDownTimer += dt;
        if (navMeshCountDownTimer >= 15.f) {
            if (navMeshAgent) navMeshAgent->setEnabled(false);
            if (audioSource) audioSource->setEnabled(false);
            systemOn = false;
            // Halts the countdown until a sighting clears the flag, so the shutdown runs once per
            // sleep.
            navMeshDisabled = true;
            if (useAnimations && anim) anim->stop();
            updateSystemTimer = 0;
            navMeshCountDownTimer = 0;
        }
    }
}

// All three must hold: hunting, a target that still exists, and that target carrying the player's
// tag. Hunting another animal does not hold off sleep.
bool AIGorilla::busyWithPlayer() const {
    const ws::GameObject* target = currentAnimal.get();
    return huntMode && target != nullptr && target->compareTag(playerTagName);
}

bool AIGorilla::seenByACamera() {
    ws::MeshRenderer* r = objectsRender.get();
    if (r == nullptr) return false;
    if (visibilityKnown_) return r->isVisible();
    // The first look comes before any frame was drawn with this animal in it: ask the
    // cameras directly, so an animal placed in view wakes in its first frame.
    visibilityKnown_ = true;
    if (r->isVisible()) return true;
    ws::Scene* scene = gameObject().scene();
    if (scene == nullptr) return false;
    // The scene's camera list, not a search of every component: a level that wakes a
    // large herd at once would otherwise pay for each animal a walk over all of them.
    for (ws::Camera* cam : scene->registry().all<ws::Camera>())
        if (cam->isActiveAndEnabled() && cam->sees(r->worldBounds(), r->gameObject().layer())) return true;
    return false;
}

// Runs the behaviour steps in a fixed order, before CheckSystem() and the herd following in
// update(), which thus work on the state these steps leave.
void AIGorilla::MainSystem() {
    startGrazingStep();
    exhaustionCountStep();
    grazingStep();
    firstFlightStep();
    dustStep();
    walkingStep();
    speedStep();
    if (drawPaths) GetPath();
    fleeEndStep();
    huntTimeoutStep();
    coolDownStep();
    exhaustedStep();
    huntAndAttackStep();
    deathStep();
    chaseStep();
    if (isFrozen) Frozen();
    leaderGoneStep();
}

void AIGorilla::CheckSystem() {
    if (threatIsOutOfTigger && isFleeing && !startFleeTimer) startFleeTimer = true;
    if (leader() && alphaWaitForHerd && hasPack && isFleeing) {
        // The first member may have left the list (a successor is taken out of it):
        // with nobody listed there is nobody to wait for.
        ws::GameObject* first = herdList.at(0);
        if (first == nullptr) return;
        // Just the first listed member is measured, not the whole pack. With maxDistanceFromHerd
        // at 20, a gap of 25 stops the leader and a gap of 19 lets it run again; exactly 20 still
        // stops it.
        if (glm::distance(transform().position(), first->transform().position()) >= float(maxDistanceFromHerd)) {
            setAgentSpeed(0);
            waitingForHerd = true;
        } else {
            setAgentSpeed(runSpeed);
            waitingForHerd = false;
        }
    }
}
