// The per-frame part of NavCrowd: braking towards the stopping point, the crowd step,
// arrival and heading.
#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/detail/CrowdImpl.h"

namespace ws {

using navdetail::AgentSlot;

namespace {
// Brake with a share of the full deceleration: the crowd limits each frame's change of
// velocity to acceleration * dt, so a curve at exactly that limit lags a frame behind.
constexpr float kBrakeShare = 0.8f;
// With a stopping distance of 0 the agent can only come within a hair of its target.
constexpr float kArriveTolerance = 0.01f;
// An arrived agent pushed this much further from its stopping point walks back.
constexpr float kRearm = 0.3f;
// Below this speed (m/s) the heading holds: no direction of travel to turn to.
constexpr float kTurnSpeed = 0.05f;

float wrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// Turns `current` towards `target` by at most `maxDelta` degrees, the short way round;
// the result lies in (-180, 180].
float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = wrapDegrees(target - current);
    if (std::abs(delta) <= maxDelta) return wrapDegrees(target);
    return wrapDegrees(current + (delta > 0.0f ? maxDelta : -maxDelta));
}
}  // namespace

float NavCrowd::Impl::rawRemaining(const AgentSlot& s) const {
    if (s.remainingEpoch == epoch) return s.remaining;
    const dtCrowdAgent* ag = agentOf(s);
    bool exact = true;
    const float r =
        ag ? navdetail::pathRemaining(*ag, s, *query, scratch, std::numeric_limits<float>::infinity(), exact) : 0.0f;
    s.remaining = r;
    s.remainingEpoch = epoch;
    return r;
}

void NavCrowd::Impl::steer(AgentSlot& s) {
    dtCrowdAgent* ag = editableAgentOf(s);
    const NavAgentParams& p = s.params;
    float top = p.speed;
    bool avoid = p.avoidance;
    if (s.stopped || s.arrived) {
        top = 0.0f;
    } else if (s.hasDestination() && p.autoBraking && p.acceleration > 0.0f) {
        // Slow so that, braking steadily, the agent comes to rest at its stopping point:
        // v = sqrt(2 a d) with d the distance left to that point.
        const float decel = kBrakeShare * p.acceleration;
        const float brakeRange = p.stoppingDistance + p.speed * p.speed / (2.0f * decel);
        bool exact = true;
        const float r = navdetail::pathRemaining(*ag, s, *query, scratch, brakeRange, exact);
        const float d = std::max(0.0f, r - p.stoppingDistance);
        top = std::min(p.speed, std::sqrt(2.0f * decel * d));
        // The crowd also slows an agent over the last two radii before the end of its
        // path, scaling speed down to nothing at the end; undo that so the curve above
        // is what happens and the agent really gets there. Avoidance sizes its search by
        // the top speed, so it sits out this short final stretch.
        const float toEnd = navdetail::distanceToEndIfNear(*ag);
        const float slowRange = 2.0f * p.radius;
        if (top > 0.0f && toEnd >= 0.0f && toEnd < slowRange) {
            top /= std::max(toEnd / slowRange, 0.05f);
            avoid = false;
        }
    }
    ag->params.maxSpeed = top;
    if (avoid)
        ag->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    else
        ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
}

void NavCrowd::Impl::settle(uint32_t slotIndex, AgentSlot& s, float dt) {
    const dtCrowdAgent* ag = agentOf(s);
    const NavAgentParams& p = s.params;
    planner.extendIfNeeded(slotIndex, s, *ag);
    if (s.hasDestination() && s.plan != navdetail::Plan::Quick && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // Only near the stopping point does the exact figure matter; far off a lower
        // bound says "not arrived" without walking the whole corridor.
        bool exact = true;
        const float r = navdetail::pathRemaining(*ag, s, *query, scratch, p.stoppingDistance + kRearm + 1.0f, exact);
        if (exact) {
            s.remaining = r;
            s.remainingEpoch = epoch;
        }
        if (!s.arrived && r <= std::max(p.stoppingDistance, kArriveTolerance))
            s.arrived = true;
        else if (s.arrived && r > p.stoppingDistance + kRearm)
            s.arrived = false;
    }
    const float speed = std::sqrt(ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2]);
    if (speed > kTurnSpeed) {
        const float target = glm::degrees(std::atan2(ag->vel[0], ag->vel[2]));
        s.heading = moveTowardsAngle(s.heading, target, p.angularSpeed * dt);
    }
}

void NavCrowd::update(float dt) {
    Impl& m = *impl_;
    if (!m.crowd || !(dt > 0.0f)) return;
    m.touch();
    for (uint32_t i = 0; i < m.slots.size(); ++i) {
        AgentSlot& s = m.slots[i];
        if (s.used && s.crowdIndex >= 0 && s.plan == navdetail::Plan::Quick)
            m.planner.planQuick(i, s, *m.editableAgentOf(s));
    }
    m.planner.run(m.slots, *m.crowd, std::max(m.settings.pathIterationsPerUpdate, 1));
    for (AgentSlot& s : m.slots)
        if (s.used && s.crowdIndex >= 0) m.steer(s);
    m.crowd->update(dt, nullptr);
    m.touch();
    for (uint32_t i = 0; i < m.slots.size(); ++i) {
        AgentSlot& s = m.slots[i];
        if (s.used && s.crowdIndex >= 0) m.settle(i, s, dt);
    }
}

}  // namespace ws
