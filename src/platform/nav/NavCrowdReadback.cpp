// What owners read back from NavCrowd after an update.
#include <algorithm>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/detail/CrowdImpl.h"

namespace ws {

using navdetail::AgentSlot;

namespace {
glm::vec3 vec(const float* v) {
    return glm::vec3(v[0], v[1], v[2]);
}
}  // namespace

// A placed agent is read from the crowd, an unplaced one from its slot. An unknown id gives the
// origin, which is also a possible position, so check valid() when it matters.
glm::vec3 NavCrowd::meshPosition(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    if (!s) return glm::vec3(0.0f);
    const dtCrowdAgent* ag = impl_->agentOf(*s);
    return ag ? vec(ag->npos) : s->restPosition;
}

glm::vec3 NavCrowd::position(NavAgentId id) const {
    const Impl& m = *impl_;
    const AgentSlot* s = m.find(id);
    if (!s) return glm::vec3(0.0f);
    glm::vec3 p = meshPosition(id);
    if (!m.ground) return p;
    // The ground source is asked at most once per agent and epoch, however often position() is
    // called. The mesh height used when it has no answer is cached too.
    if (s->groundEpoch != m.epoch) {
        s->groundY = m.ground(p).value_or(p.y);
        s->groundEpoch = m.epoch;
    }
    p.y = s->groundY;
    return p;
}

glm::vec3 NavCrowd::velocity(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    return ag ? vec(ag->vel) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::desiredVelocity(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    // nvel is the velocity chosen after avoidance; vel follows it within the acceleration limit,
    // so the two differ while speeding up or braking.
    return ag ? vec(ag->nvel) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::steeringTarget(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    if (!ag || !s->hasDestination()) return meshPosition(id);
    // Until the next update plans the path, the corridor still leads to the previous destination,
    // so its corners would mislead.
    if (s->plan == navdetail::Plan::Quick) return s->destination;
    return ag->ncorners > 0 ? vec(ag->cornerVerts) : vec(ag->corridor.getTarget());
}

glm::vec3 NavCrowd::destination(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    if (!s) return glm::vec3(0.0f);
    return s->hasDestination() ? s->destination : meshPosition(id);
}

float NavCrowd::remainingDistance(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    if (!s || !s->hasDestination() || s->crowdIndex < 0) return 0.0f;
    const float r = impl_->rawRemaining(*s);
    // An agent at rest on its stopping point reads as there, even when crowding or the
    // last centimetre keeps it a hair outside.
    return s->arrived ? std::min(r, s->params.stoppingDistance) : r;
}

bool NavCrowd::hasPath(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    // For a placed agent with a destination, exactly one of hasPath() and pathStale() is true.
    // Without either condition both are false.
    return ag && s->hasDestination() && !s->failed && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavCrowd::pathPending(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    return s && s->crowdIndex >= 0 && s->pending();
}

bool NavCrowd::pathPartial(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    return s && s->crowdIndex >= 0 && s->hasDestination() && s->partial;
}

bool NavCrowd::pathStale(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    if (!ag || !s->hasDestination()) return false;
    return s->failed || ag->state == DT_CROWDAGENT_STATE_INVALID;
}

NavPathStatus NavCrowd::pathStatus(NavAgentId id) const {
    if (!hasPath(id) || pathStale(id)) return NavPathStatus::Invalid;
    // A new destination clears the partial flag, so a path still waiting for its first planning
    // reads as Complete.
    return pathPartial(id) ? NavPathStatus::Partial : NavPathStatus::Complete;
}

bool NavCrowd::onMesh(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    // A crowd index alone is not enough: Detour marks an agent invalid when it loses the polygon
    // beneath it.
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavCrowd::hasArrived(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    return s && s->crowdIndex >= 0 && s->hasDestination() && s->arrived;
}

std::vector<glm::vec3> NavCrowd::corners(NavAgentId id) const {
    std::vector<glm::vec3> out;
    const AgentSlot* s = impl_->find(id);
    const dtCrowdAgent* ag = s ? impl_->agentOf(*s) : nullptr;
    // An unknown id gives an empty list, an unplaced agent a single point.
    if (!ag) {
        if (s) out.push_back(s->restPosition);
        return out;
    }
    // Before planning, the corridor belongs to the old destination, so only the position is
    // returned.
    if (!s->hasDestination() || s->plan == navdetail::Plan::Quick) {
        out.push_back(vec(ag->npos));
        return out;
    }
    navdetail::pathCorners(*ag, *impl_->query, impl_->scratch, out);
    return out;
}

float NavCrowd::heading(NavAgentId id) const {
    const AgentSlot* s = impl_->find(id);
    return s ? s->heading : 0.0f;
}

glm::quat NavCrowd::rotation(NavAgentId id) const {
    // A yaw of 90 turns +Z to +X, matching the atan2(x, z) that settle() uses. An unknown id has
    // heading 0 and gives the identity.
    return glm::angleAxis(glm::radians(heading(id)), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace ws
