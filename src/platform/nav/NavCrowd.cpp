/*
 * Keeps a table of agent slots beside a Detour crowd and translates between the two. An id names a
 * slot by index and generation, the slot holds a crowd index while its agent is placed, and
 * slotOfCrowd maps back. place() and unplace() move an agent into and out of the Detour crowd,
 * with restPosition holding its location meanwhile, and grow() swaps the crowd for a larger one.
 * setDestination() only records a snapped target, which the next update turns into a path.
 */
#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>

#include <algorithm>

#include "platform/base/LogSink.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/detail/CrowdImpl.h"
#include "platform/nav/detail/CrowdSetup.h"
#include "platform/nav/detail/NavMeshImpl.h"

namespace ws {

using navdetail::AgentSlot;

namespace {
// Detour takes points as three consecutive floats, which is how glm lays out a vec3. The pointer
// lives only as long as v.
const float* fv(const glm::vec3& v) {
    return &v.x;
}
// Sending an agent again to (about) its current destination keeps the path.
constexpr float kSameDestination = 0.01f;
}  // namespace

// --- Impl helpers -------------------------------------------------------------------

NavCrowd::Impl::~Impl() {
    // Both free functions accept null, so a failed set-up needs no special case. They run before
    // the members are destroyed, while the mesh is still held.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
}

// A removed slot moves to another generation: after slot 3 goes from 5 to 6, id {3, 5} finds
// nothing even once the slot is reused. Generation 0 never matches.
AgentSlot* NavCrowd::Impl::find(NavAgentId id) {
    if (id.generation == 0 || id.index >= slots.size()) return nullptr;
    AgentSlot& s = slots[id.index];
    return s.used && s.generation == id.generation ? &s : nullptr;
}

const AgentSlot* NavCrowd::Impl::find(NavAgentId id) const {
    return const_cast<Impl*>(this)->find(id);
}

// Null means the agent has no place in the crowd: it is disabled, or no mesh was found near it.
const dtCrowdAgent* NavCrowd::Impl::agentOf(const AgentSlot& s) const {
    return s.crowdIndex >= 0 ? crowd->getAgent(s.crowdIndex) : nullptr;
}

dtCrowdAgent* NavCrowd::Impl::editableAgentOf(const AgentSlot& s) {
    return s.crowdIndex >= 0 ? crowd->getEditableAgent(s.crowdIndex) : nullptr;
}

bool NavCrowd::Impl::snap(const glm::vec3& pos, const glm::vec3& ext, dtPolyRef& ref, glm::vec3& out) const {
    ref = 0;
    if (!query || !crowd) return false;
    // Detour reports success even when the box holds no polygon, so the reference must be tested
    // as well. On false, out must not be used.
    return dtStatusSucceed(query->findNearestPoly(fv(pos), fv(ext), filter(), &ref, &out.x)) && ref != 0;
}

// Expects a slot that is not in the crowd. The requested position is stored first, so an agent
// that cannot be placed still has somewhere to be reported and retried from.
bool NavCrowd::Impl::place(uint32_t slotIndex, const glm::vec3& pos) {
    AgentSlot& s = slots[slotIndex];
    s.restPosition = pos;
    dtPolyRef ref = 0;
    glm::vec3 snapped;
    if (!crowd || !snap(pos, settings.placementHalfExtents, ref, snapped)) return false;
    const dtCrowdAgentParams params = navdetail::toDetour(s.params);
    int idx = crowd->addAgent(fv(snapped), &params);
    // addAgent() returns -1 when the crowd is full. grow() replaces crowd, so the second call goes
    // to the larger one.
    if (idx < 0 && grow()) idx = crowd->addAgent(fv(snapped), &params);
    if (idx < 0) {
        log("nav: crowd cannot take another agent");
        return false;
    }
    s.crowdIndex = idx;
    s.restPosition = snapped;
    slotOfCrowd[idx] = int(slotIndex);
    return true;
}

void NavCrowd::Impl::unplace(AgentSlot& s) {
    if (s.crowdIndex < 0) return;
    const dtCrowdAgent* ag = crowd->getAgent(s.crowdIndex);
    // The position has to be read before removal, because setEnabled() later puts the agent back
    // from it.
    s.restPosition = glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
    crowd->removeAgent(s.crowdIndex);
    slotOfCrowd[s.crowdIndex] = -1;
    s.crowdIndex = -1;
}

// A Detour crowd has a fixed size, so growing means copying the agents into a new one of twice the
// capacity, such as 128 to 256. If that cannot be created, the old crowd stays as it was. Agent
// pointers taken before a successful call dangle afterwards.
bool NavCrowd::Impl::grow() {
    const int newCapacity = capacity * 2;
    dtCrowd* bigger = navdetail::makeCrowd(mesh->impl().nav, newCapacity, settings.maxAgentRadius);
    if (!bigger) return false;
    std::vector<int> newSlotOf(newCapacity, -1);
    for (AgentSlot& s : slots) {
        if (!s.used || s.crowdIndex < 0) continue;
        const int idx = navdetail::copyAgent(*bigger, *crowd->getAgent(s.crowdIndex));
        // The agent's index may differ in the new crowd, so the reverse entry is looked up by the
        // old index before that is overwritten.
        newSlotOf[idx] = slotOfCrowd[s.crowdIndex];
        s.crowdIndex = idx;
    }
    dtFreeCrowd(crowd);
    crowd = bigger;
    capacity = newCapacity;
    slotOfCrowd = std::move(newSlotOf);
    return true;
}

// The slot holds the master copy of the parameters. An agent outside the crowd gets them when
// place() next adds it.
void NavCrowd::Impl::applyParams(AgentSlot& s) {
    touch();
    dtCrowdAgent* ag = editableAgentOf(s);
    if (!ag) return;
    const dtCrowdAgentParams p = navdetail::toDetour(s.params);
    crowd->updateAgentParameters(s.crowdIndex, &p);
}

// Clears the slot's side only. Detour keeps its corridor and move target, so a caller that wants
// the agent to halt must reset those too, as resetPath() does.
void NavCrowd::Impl::clearDestination(AgentSlot& s) {
    s.plan = navdetail::Plan::None;
    ++s.serial;
    s.arrived = false;
    s.partial = s.truncated = s.failed = false;
    touch();
}

// --- Agents -------------------------------------------------------------------------

NavCrowd::NavCrowd(std::shared_ptr<NavMesh> mesh, const NavCrowdSettings& settings) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.mesh = std::move(mesh);
    m.settings = settings;
    // At least 1, since grow() doubles the capacity and 0 would stay 0.
    m.capacity = std::max(1, settings.initialCapacity);
    if (!m.mesh) {
        log("nav: crowd made without a mesh; its agents will never be on a mesh");
        return;
    }
    dtNavMesh* nav = m.mesh->impl().nav;
    m.crowd = navdetail::makeCrowd(nav, m.capacity, settings.maxAgentRadius);
    m.query = dtAllocNavMeshQuery();
    // The order matters: the null checks come before query and crowd are dereferenced.
    if (!m.crowd || !m.query || dtStatusFailed(m.query->init(nav, navdetail::kQueryNodes)) ||
        !m.planner.init(nav, m.crowd->getFilter(0))) {
        log("nav: cannot create the crowd");
        dtFreeCrowd(m.crowd);
        // A null crowd marks failed set-up for snap(), place() and update(). The query may be
        // allocated yet uninitialised, and is left to the destructor.
        m.crowd = nullptr;
        return;
    }
    m.slotOfCrowd.assign(m.capacity, -1);
}

NavCrowd::~NavCrowd() = default;

const std::shared_ptr<NavMesh>& NavCrowd::mesh() const {
    return impl_->mesh;
}

void NavCrowd::setGroundHeight(GroundHeightFn fn) {
    impl_->ground = std::move(fn);
    impl_->touch();
}

NavAgentId NavCrowd::add(const glm::vec3& position, const NavAgentParams& params, float headingDegrees) {
    Impl& m = *impl_;
    uint32_t index;
    if (!m.freeSlots.empty()) {
        index = m.freeSlots.back();
        m.freeSlots.pop_back();
    } else {
        index = uint32_t(m.slots.size());
        m.slots.emplace_back();
    }
    AgentSlot& s = m.slots[index];
    // Carried across the reset below; otherwise ids of the slot's previous agent could match
    // again.
    const uint32_t generation = s.generation;
    s = AgentSlot{};
    s.generation = generation;
    s.used = true;
    s.params = params;
    s.heading = headingDegrees;
    ++m.live;
    // The result is ignored because an agent without mesh nearby still gets its id.
    m.place(index, position);
    m.touch();
    return NavAgentId{index, generation};
}

void NavCrowd::remove(NavAgentId id) {
    Impl& m = *impl_;
    AgentSlot* s = m.find(id);
    if (!s) return;
    m.unplace(*s);
    s->used = false;
    // Wraps to 1 rather than 0, which find() rejects.
    s->generation = s->generation == UINT32_MAX ? 1 : s->generation + 1;
    m.freeSlots.push_back(id.index);
    --m.live;
    m.touch();
}

bool NavCrowd::valid(NavAgentId id) const {
    return impl_->find(id) != nullptr;
}
int NavCrowd::count() const {
    return impl_->live;
}
int NavCrowd::capacity() const {
    return impl_->capacity;
}

// --- Set-up -------------------------------------------------------------------------

const NavAgentParams& NavCrowd::params(NavAgentId id) const {
    // Returned by reference, so the defaults for an unknown id must outlive the call.
    static const NavAgentParams kNone{};
    const AgentSlot* s = impl_->find(id);
    return s ? s->params : kNone;
}

void NavCrowd::setParams(NavAgentId id, const NavAgentParams& params) {
    if (AgentSlot* s = impl_->find(id)) {
        s->params = params;
        impl_->applyParams(*s);
    }
}

// Each setter changes one stored field and then hands the whole set to the crowd. Unknown ids are
// ignored.
#define WS_NAV_SETTER(Name, field, Type)             \
    void NavCrowd::Name(NavAgentId id, Type value) { \
        if (AgentSlot* s = impl_->find(id)) {        \
            s->params.field = value;                 \
            impl_->applyParams(*s);                  \
        }                                            \
    }
WS_NAV_SETTER(setSpeed, speed, float)
WS_NAV_SETTER(setAngularSpeed, angularSpeed, float)
WS_NAV_SETTER(setAcceleration, acceleration, float)
WS_NAV_SETTER(setStoppingDistance, stoppingDistance, float)
WS_NAV_SETTER(setRadius, radius, float)
WS_NAV_SETTER(setUpdatePosition, updatePosition, bool)
WS_NAV_SETTER(setUpdateRotation, updateRotation, bool)
#undef WS_NAV_SETTER

// --- Steering -----------------------------------------------------------------------

bool NavCrowd::setDestination(NavAgentId id, const glm::vec3& target) {
    Impl& m = *impl_;
    AgentSlot* s = m.find(id);
    if (!s || !s->enabled || s->crowdIndex < 0) return false;
    const dtCrowdAgent* ag = m.agentOf(*s);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    dtPolyRef ref = 0;
    glm::vec3 snapped;
    // The wide box is tried only when the narrow one finds nothing, which spares nearby targets
    // the larger search.
    if (!m.snap(target, m.settings.placementHalfExtents, ref, snapped) &&
        !m.snap(target, m.settings.farDestinationHalfExtents, ref, snapped))
        return false;
    // Snapped points are compared, so different targets off the mesh that snap to one edge point
    // count as the same. A failed destination is excluded so that repeating it plans again.
    if (s->hasDestination() && !s->failed && glm::distance(snapped, s->destination) < kSameDestination) return true;
    // Planned at the next update; until then the agent walks its old path.
    m.clearDestination(*s);
    // Must follow clearDestination(), which sets the plan to None.
    s->plan = navdetail::Plan::Quick;
    s->destination = snapped;
    s->destinationRef = ref;
    return true;
}

void NavCrowd::resetPath(NavAgentId id) {
    Impl& m = *impl_;
    AgentSlot* s = m.find(id);
    if (!s) return;
    if (s->crowdIndex >= 0) m.crowd->resetMoveTarget(s->crowdIndex);
    m.clearDestination(*s);
}

void NavCrowd::setStopped(NavAgentId id, bool stopped) {
    if (AgentSlot* s = impl_->find(id)) {
        s->stopped = stopped;
        impl_->touch();
    }
}

bool NavCrowd::stopped(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    return s && s->stopped;
}

bool NavCrowd::warp(NavAgentId id, const glm::vec3& position) {
    Impl& m = *impl_;
    AgentSlot* s = m.find(id);
    if (!s) return false;
    dtPolyRef ref = 0;
    glm::vec3 snapped;
    // Snapping comes before any change, so a refused warp leaves agent and path untouched.
    if (!m.snap(position, m.settings.placementHalfExtents, ref, snapped)) return false;
    // Detour has no teleport: a fresh agent at the new place is the only clean one.
    if (s->crowdIndex >= 0) m.unplace(*s);
    m.clearDestination(*s);
    // A disabled agent only stores the point; setEnabled() places it there later.
    if (s->enabled)
        m.place(id.index, snapped);
    else
        s->restPosition = snapped;
    return true;
}

void NavCrowd::setSimulatedPosition(NavAgentId id, const glm::vec3& position) {
    Impl& m = *impl_;
    AgentSlot* s = m.find(id);
    if (!s) return;
    m.touch();
    dtCrowdAgent* ag = m.editableAgentOf(*s);
    if (!ag) {
        s->restPosition = position;
        return;
    }
    // The corridor slides along the surface and stops at walls, so the agent may end short of
    // position. Its result is copied back to keep npos and corridor in agreement.
    if (ag->corridor.movePosition(fv(position), m.query, m.filter())) dtVcopy(ag->npos, ag->corridor.getPos());
}

void NavCrowd::setEnabled(NavAgentId id, bool enabled) {
    Impl& m = *impl_;
    AgentSlot* s = m.find(id);
    // Enabling twice must not reach place(), which would add the agent to the crowd a second time.
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    if (enabled) {
        m.place(id.index, s->restPosition);
    } else {
        // Saves the current position in restPosition, from which enabling starts again.
        m.unplace(*s);
        m.clearDestination(*s);
    }
    m.touch();
}

bool NavCrowd::enabled(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    return s && s->enabled;
}

void NavCrowd::setHeading(NavAgentId id, float degrees) {
    // Needs no touch(), because heading() reads the slot directly.
    if (AgentSlot* s = impl_->find(id)) s->heading = degrees;
}

}  // namespace ws
