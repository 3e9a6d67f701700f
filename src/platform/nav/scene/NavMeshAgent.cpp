/*
 * Passes an agent's settings, orders and queries on to the crowd owned by the NavSystem. Calls
 * that need the agent's crowd entry go through liveSystem, and without one they fall back to
 * defaults or to the object's own position. Setters write params_ first, so values set early reach
 * the crowd when NavSystem adds the agent with them. A destination given early waits in
 * pendingDestination_ and pendingTarget_, which NavSystem takes up at the same moment. The
 * component's enable, disable and destroy events become join, disable and leave there.
 */
#include "platform/nav/scene/NavMeshAgent.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/scene/NavSystem.h"

namespace ws {

NavMeshAgent::~NavMeshAgent() = default;

// Returns the system only while this agent's membership is good, so callers may use crowd() and
// the id unchecked. The epoch is compared because an id from a closed scene could match another
// agent in the next crowd: a membership of epoch 3 stops counting once the scene closes and the
// epoch becomes 4.
NavSystem* NavMeshAgent::liveSystem() const {
    NavSystem* s = NavSystem::get();
    if (s == nullptr || member_.epoch != s->epoch() || s->crowd() == nullptr) return nullptr;
    return s->crowd()->valid(member_.id) ? s : nullptr;
}

bool NavMeshAgent::joined() const {
    return liveSystem() != nullptr;
}

void NavMeshAgent::pushParams() {
    if (NavSystem* s = liveSystem()) s->crowd()->setParams(member_.id, params_);
}

void NavMeshAgent::setSpeed(float v) {
    // The crowd got params_ on joining and each later change, so an equal speed leaves nothing to
    // pass on.
    if (params_.speed == v) return;
    params_.speed = v;
    if (NavSystem* s = liveSystem()) s->crowd()->setSpeed(member_.id, v);
}
void NavMeshAgent::setAngularSpeed(float v) {
    params_.angularSpeed = v;
    if (NavSystem* s = liveSystem()) s->crowd()->setAngularSpeed(member_.id, v);
}
void NavMeshAgent::setAcceleration(float v) {
    params_.acceleration = v;
    if (NavSystem* s = liveSystem()) s->crowd()->setAcceleration(member_.id, v);
}
void NavMeshAgent::setStoppingDistance(float v) {
    params_.stoppingDistance = v;
    if (NavSystem* s = liveSystem()) s->crowd()->setStoppingDistance(member_.id, v);
}
void NavMeshAgent::setRadius(float v) {
    params_.radius = v;
    if (NavSystem* s = liveSystem()) s->crowd()->setRadius(member_.id, v);
}
void NavMeshAgent::setHeight(float v) {
    params_.height = v;
    pushParams();
}
void NavMeshAgent::setAutoBraking(bool on) {
    params_.autoBraking = on;
    pushParams();
}
void NavMeshAgent::setAvoidance(bool on) {
    params_.avoidance = on;
    pushParams();
}
void NavMeshAgent::setUpdatePosition(bool on) {
    params_.updatePosition = on;
    if (NavSystem* s = liveSystem()) s->crowd()->setUpdatePosition(member_.id, on);
}
void NavMeshAgent::setUpdateRotation(bool on) {
    params_.updateRotation = on;
    if (NavSystem* s = liveSystem()) s->crowd()->setUpdateRotation(member_.id, on);
}

// On the waiting branch, true means that the target was stored, not that a mesh lies near it. A
// later call before joining replaces the stored target.
bool NavMeshAgent::setDestination(const Vec3& target) {
    if (!isActiveAndEnabled()) return false;
    if (NavSystem* s = liveSystem()) return s->crowd()->setDestination(member_.id, target);
    // Not in the crowd yet (the mesh is still to be baked): take it up on joining.
    pendingDestination_ = true;
    pendingTarget_ = target;
    return true;
}

Vec3 NavMeshAgent::destination() const {
    if (NavSystem* s = liveSystem()) return s->crowd()->destination(member_.id);
    return pendingDestination_ ? pendingTarget_ : transform().position();
}

bool NavMeshAgent::isStopped() const {
    NavSystem* s = liveSystem();
    return s && s->crowd()->stopped(member_.id);
}

// The hold is kept by the crowd alone, so this acts only on an agent that has joined.
void NavMeshAgent::setStopped(bool stopped) {
    if (NavSystem* s = liveSystem()) s->crowd()->setStopped(member_.id, stopped);
}

// The waiting destination is cleared too; otherwise the agent would still set off for it on
// joining.
void NavMeshAgent::resetPath() {
    pendingDestination_ = false;
    if (NavSystem* s = liveSystem()) s->crowd()->resetPath(member_.id);
}

bool NavMeshAgent::warp(const Vec3& position) {
    NavSystem* s = liveSystem();
    if (s == nullptr || !s->crowd()->warp(member_.id, position)) return false;
    // Moves the object at once instead of at the next animate. With updatePosition off, place
    // leaves the object to its owner.
    s->place(*this);
    return true;
}

bool NavMeshAgent::calculatePath(const Vec3& target, NavPath& path) const {
    NavSystem* s = NavSystem::get();
    if (s == nullptr || s->mesh() == nullptr) return false;
    // Only the mesh is required, so an agent that has not joined can ask as well, starting from
    // its object. The caller's path is overwritten even when none is found.
    const Vec3 from = liveSystem() ? s->crowd()->meshPosition(member_.id) : transform().position();
    path = s->mesh()->findPath(from, target);
    return path.found();
}

float NavMeshAgent::remainingDistance() const {
    NavSystem* s = liveSystem();
    return s ? s->crowd()->remainingDistance(member_.id) : 0.f;
}
Vec3 NavMeshAgent::velocity() const {
    NavSystem* s = liveSystem();
    return s ? s->crowd()->velocity(member_.id) : Vec3(0.f);
}
Vec3 NavMeshAgent::desiredVelocity() const {
    NavSystem* s = liveSystem();
    return s ? s->crowd()->desiredVelocity(member_.id) : Vec3(0.f);
}
Vec3 NavMeshAgent::steeringTarget() const {
    NavSystem* s = liveSystem();
    return s ? s->crowd()->steeringTarget(member_.id) : transform().position();
}
bool NavMeshAgent::hasPath() const {
    NavSystem* s = liveSystem();
    return s && s->crowd()->hasPath(member_.id);
}
bool NavMeshAgent::pathPending() const {
    NavSystem* s = liveSystem();
    // A destination still waiting for the crowd counts as pending, so callers don't mistake the
    // wait for having no path.
    return s ? s->crowd()->pathPending(member_.id) : pendingDestination_;
}
bool NavMeshAgent::isOnNavMesh() const {
    NavSystem* s = liveSystem();
    // A disabled agent keeps its membership, so liveSystem alone would not rule it out.
    return s && enabled() && s->crowd()->onMesh(member_.id);
}
bool NavMeshAgent::isPathStale() const {
    NavSystem* s = liveSystem();
    return s && s->crowd()->pathStale(member_.id);
}
bool NavMeshAgent::hasArrived() const {
    NavSystem* s = liveSystem();
    return s && s->crowd()->hasArrived(member_.id);
}
std::vector<Vec3> NavMeshAgent::pathCorners() const {
    NavSystem* s = liveSystem();
    return s ? s->crowd()->corners(member_.id) : std::vector<Vec3>{transform().position()};
}

void NavMeshAgent::onEnable() {
    if (NavSystem* s = NavSystem::get()) s->join(*this);
}

void NavMeshAgent::onDisable() {
    // Disabling costs an agent its path, and the same goes for a destination it has not taken up
    // yet.
    pendingDestination_ = false;
    if (NavSystem* s = NavSystem::get()) s->disable(*this);
}

void NavMeshAgent::onDestroy() {
    // Unlike disabling, this removes the agent from the crowd and clears its membership.
    if (NavSystem* s = NavSystem::get()) s->leave(*this);
}

}  // namespace ws
