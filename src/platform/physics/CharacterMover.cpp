#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <sstream>

#include "platform/base/LogSink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/CapsuleSweeper.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

CharacterDesc checked(CharacterDesc d) {
    if (!(d.radius > 0.0f) || !std::isfinite(d.radius)) {
        log("CharacterMover: radius must be positive; using 0.5 m");
        d.radius = 0.5f;
    }
    if (!(d.height >= 2.0f * d.radius)) d.height = 2.0f * d.radius;
    d.slopeLimit = std::clamp(std::isfinite(d.slopeLimit) ? d.slopeLimit : 45.0f, 0.0f, 89.0f);
    d.stepOffset = std::clamp(std::isfinite(d.stepOffset) ? d.stepOffset : 0.0f, 0.0f, d.height);
    d.skinWidth = std::clamp(std::isfinite(d.skinWidth) ? d.skinWidth : 0.02f, 1e-4f, d.radius * 0.5f);
    if (!finite(d.position)) d.position = glm::vec3(0.0f);
    return d;
}

}  // namespace

/// What one try at a move came to.
struct CharacterMover::Attempt {
    glm::vec3 position{0.0f};
    uint8_t flags = CollidedNone;
    bool grounded = false;
    glm::vec3 normal = kUp;
    /// The step-up lifted the capsule onto ground too steep or too high: try again flat.
    bool steppedOntoSteep = false;
};

CharacterMover::CharacterMover(PhysicsWorld& world, const CharacterDesc& desc)
    : world_(world), desc_(checked(desc)), position_(desc_.position) {
    BodyDesc body;
    body.type = BodyType::Kinematic;
    body.position = position_;
    body_ = world_.createBody(body);
    ColliderDesc capsule = ColliderDesc::capsule(desc_.radius, desc_.height);
    capsule.layer = desc_.layer;
    capsule.userData = desc_.userData;
    collider_ = world_.addCollider(body_, capsule);
    sweeper_ = std::make_unique<detail::CapsuleSweeper>(*world_.impl_, desc_.radius, desc_.height);
    refreshFilter();
}

CharacterMover::~CharacterMover() {
    if (world_.isValid(body_)) world_.destroyBody(body_);
}

void CharacterMover::refreshFilter() {
    QueryFilter filter;
    const int layer = std::clamp(desc_.layer, 0, kLayerCount - 1);
    filter.layerMask = desc_.collisionMask & world_.impl_->layerMatrix[size_t(layer)];
    filter.hitTriggers = false;
    filter.ignoreBody = body_;
    sweeper_->setFilter(filter);
}

glm::vec3 CharacterMover::footPosition() const {
    return position_ - glm::vec3(0.0f, desc_.height * 0.5f, 0.0f);
}

void CharacterMover::setPosition(const glm::vec3& position) {
    if (!finite(position)) {
        log("CharacterMover::setPosition: position not finite; ignored");
        return;
    }
    position_ = position;
    staticRevision_ = ~uint64_t(0);  // look at everything at the new place
    grounded_ = false;
    groundNormal_ = kUp;
    velocity_ = glm::vec3(0.0f);
    world_.setPosition(body_, position_);
}

void CharacterMover::setDimensions(float radius, float height) {
    CharacterDesc d = desc_;
    d.radius = radius;
    d.height = height;
    desc_ = checked(d);
    sweeper_->resize(desc_.radius, desc_.height);
    world_.removeCollider(collider_);
    ColliderDesc capsule = ColliderDesc::capsule(desc_.radius, desc_.height);
    capsule.layer = desc_.layer;
    capsule.userData = desc_.userData;
    collider_ = world_.addCollider(body_, capsule);
}

uint8_t CharacterMover::move(const glm::vec3& displacement, float dt) {
    hits_.clear();
    if (!finite(displacement)) {
        log("CharacterMover::move: displacement not finite; ignored");
        return flags_ = CollidedNone;
    }
    refreshFilter();
    const glm::vec3 start = position_;
    // Whatever moved into the capsule since the last move (a crate, a door, a wall that
    // was just placed) pushes it out first: sweeps that start inside something cannot be
    // trusted. Static colliders can only do that when they appear or move.
    const uint64_t revision = world_.impl_->staticRevision;
    position_ = sweeper_->depenetrate(position_, revision != staticRevision_);
    staticRevision_ = revision;

    const glm::vec3 horizontal(displacement.x, 0.0f, displacement.z);
    Attempt a = attempt(horizontal, displacement.y, 0.0f, grounded_);
    // Blocked while walking on the ground: try again lifted by the step offset, so the
    // sideways pass clears ledges and bumps up to that height. The lifted try counts when
    // it climbed onto something, or got clearly further; not when it only came closer to
    // a ledge too tall to climb (lifted, the capsule passes over the ledge's lower part).
    if ((a.flags & CollidedSides) && grounded_ && desc_.stepOffset > 0.0f) {
        const std::vector<RaycastHit> flatHits = hits_;
        const Attempt lifted = attempt(horizontal, displacement.y, desc_.stepOffset, grounded_);
        const auto progress = [&](const Attempt& t) { return glm::dot(t.position - position_, horizontal); };
        const float further = 1.5f * desc_.skinWidth * glm::length(horizontal);
        const bool climbed = lifted.position.y > a.position.y + 1e-3f;
        if (!lifted.steppedOntoSteep && lifted.grounded && (climbed || progress(lifted) > progress(a) + further)) {
            a = lifted;
        } else {
            hits_ = flatHits;
        }
    }
    position_ = a.position;
    flags_ = a.flags;
    grounded_ = a.grounded;
    groundNormal_ = a.grounded ? a.normal : kUp;
    if (dt > 0.0f) velocity_ = (position_ - start) / dt;
    world_.movePosition(body_, position_);
    return flags_;
}

CharacterMover::Attempt CharacterMover::attempt(const glm::vec3& horizontal, float vertical, float stepUp,
                                                bool wasGrounded) {
    Attempt out;
    glm::vec3 p = position_;
    // Up: any upward motion, plus the step offset when walking on the ground, so the
    // sideways pass clears ledges up to that height.
    const float rise = std::max(vertical, 0.0f);
    const float up = rise + stepUp;
    float raised = 0.0f;
    if (up > 0.0f) {
        float travel;
        RaycastHit hit;
        if (probe(p, glm::vec3(0.0f, up, 0.0f), hit, travel) && travel < rise) {
            out.flags |= CollidedAbove;
        }
        p.y += travel;
        raised = std::max(0.0f, travel - rise);
    }
    if (glm::length(horizontal) > 0.0f) p = slide(p, horizontal, false, out);
    // Down: give back the step-up, carry out downward motion, and while walking on the
    // ground reach a little further so the capsule follows slopes and stairs down.
    const float fall = std::max(-vertical, 0.0f);
    const float snap = (wasGrounded && vertical <= 0.0f) ? desc_.stepOffset + desc_.skinWidth : 0.0f;
    downPass(p, raised + fall, snap, raised, out);
    out.position = p;
    return out;
}

void CharacterMover::downPass(glm::vec3& p, float down, float snap, float raised, Attempt& out) {
    const float total = down + snap;
    if (total <= 0.0f) return;
    RaycastHit hit;
    float travel;
    if (!probe(p, glm::vec3(0.0f, -total, 0.0f), hit, travel)) {
        p.y -= down;  // nothing in reach: no snapping into the air
        return;
    }
    glm::vec3 surface;
    const glm::vec3 centreAtHit = p - glm::vec3(0.0f, hit.distance, 0.0f);
    const bool standable = walkable(hit, centreAtHit, surface);
    // After a step-up, what the capsule lands on must be no higher than the step offset
    // above where it stood: the round bottom can rest on the edge of a taller ledge.
    const float contactY = centreAtHit.y - (desc_.height * 0.5f - desc_.radius) - hit.normal.y * desc_.radius;
    const float startFoot = position_.y - desc_.height * 0.5f;
    if (raised > 0.0f && contactY > startFoot + desc_.stepOffset + 1e-3f) {
        out.steppedOntoSteep = true;
        return;
    }
    if (standable) {
        // Rest the skin above the ground; this may lift the capsule back up by a little
        // when it came down closer (lowered onto an edge, a ledge top after a step).
        p.y -= std::max(hit.distance - desc_.skinWidth, -desc_.skinWidth);
        out.grounded = true;
        out.flags |= CollidedBelow;
        out.normal = surface;
        return;
    }
    if (raised > 0.0f && hit.distance < raised) {
        out.steppedOntoSteep = true;
        return;
    }
    if (travel > down) {  // too steep to stand on and only reached by the snap: fall
        p.y -= down;
        return;
    }
    p.y -= travel;
    out.flags |= CollidedSides;
    if (down - travel > 0.0f) p = slide(p, glm::vec3(0.0f, travel - down, 0.0f), true, out);
}

bool CharacterMover::probe(const glm::vec3& from, const glm::vec3& motion, RaycastHit& hit, float& travel) {
    // Sweep the skin further than asked: a move that would end closer to something than
    // the skin is cut short, so the capsule never ends up touching what it walks into.
    const float length = glm::length(motion);
    travel = length;
    if (length <= 0.0f) return false;
    const glm::vec3 dir = motion / length;
    const float reach = length + desc_.skinWidth;
    const bool vertical = motion.x == 0.0f && motion.z == 0.0f;
    const bool found =
        vertical ? sweeper_->sweepVertical(from, dir.y * reach, hit) : sweeper_->sweep(from, dir * reach, hit);
    if (!found) return false;
    note(hit);
    travel = std::clamp(hit.distance - desc_.skinWidth, 0.0f, length);
    return true;
}

glm::vec3 CharacterMover::slide(glm::vec3 p, const glm::vec3& motion, bool falling, Attempt& out) {
    const float cosLimit = std::cos(glm::radians(desc_.slopeLimit));
    glm::vec3 remaining = motion;
    glm::vec3 previousPlane(0.0f);
    bool havePlane = false;
    for (int pass = 0; pass < 4; ++pass) {
        const float length = glm::length(remaining);
        if (!(length > 1e-9f)) break;
        const glm::vec3 dir = remaining / length;
        RaycastHit hit;
        float travel;
        if (!probe(p, remaining, hit, travel)) {
            p += remaining;
            break;
        }
        const glm::vec3 centreAtHit = p + dir * hit.distance;
        p += dir * travel;
        glm::vec3 plane = hit.normal;
        if (falling) {
            glm::vec3 surface;
            if (walkable(hit, centreAtHit, surface)) {
                out.grounded = true;
                out.flags |= CollidedBelow;
                out.normal = surface;
                break;
            }
            out.flags |= CollidedSides;
        } else if (hit.normal.y < cosLimit || !isSlope(hit, centreAtHit)) {
            // Too steep to walk up, or the edge of a ledge too high for the step-up:
            // treat it as an upright wall so it cannot be climbed.
            const glm::vec3 flat(hit.normal.x, 0.0f, hit.normal.z);
            if (glm::length(flat) > 1e-4f) plane = glm::normalize(flat);
            out.flags |= CollidedSides;
        }
        const glm::vec3 left = remaining - dir * travel;
        glm::vec3 next = left - plane * glm::dot(left, plane);
        if (!falling && plane == hit.normal && plane.y > 0.0f) {
            // Up a walkable slope: keep the whole walk across the ground and rise with
            // the slope, rather than losing speed to the projection.
            const glm::vec3 flat(left.x, 0.0f, left.z);
            next = flat - glm::vec3(0.0f, (plane.x * flat.x + plane.z * flat.z) / plane.y, 0.0f);
        }
        if (havePlane && glm::dot(next, previousPlane) < 0.0f) {
            // Into a corner of two planes: only the crease between them is free.
            const glm::vec3 crease = glm::cross(previousPlane, plane);
            const float creaseLength = glm::length(crease);
            next =
                creaseLength > 1e-4f ? crease / creaseLength * glm::dot(left, crease / creaseLength) : glm::vec3(0.0f);
        }
        if (glm::dot(next, motion) <= 0.0f) break;  // never bounce back
        previousPlane = plane;
        havePlane = true;
        remaining = next;
    }
    return p;
}

std::optional<glm::vec3> CharacterMover::surfaceBeyond(const RaycastHit& hit, const glm::vec3& centreAtHit) const {
    // The contact lies on the capsule's round bottom; it is worked out from the capsule,
    // since Bullet's point is not reliable for sweeps that start touching.
    const glm::vec3 bottomCentre = centreAtHit - glm::vec3(0.0f, desc_.height * 0.5f - desc_.radius, 0.0f);
    const glm::vec3 contact = bottomCentre - hit.normal * desc_.radius;
    const glm::vec3 flat(-hit.normal.x, 0.0f, -hit.normal.z);
    if (glm::length(flat) < 1e-5f) return hit.normal;
    const float nudge = std::min(0.02f, desc_.radius * 0.1f);
    return sweeper_->surfaceBelow(contact + glm::normalize(flat) * nudge + glm::vec3(0, 0.05f, 0), 0.1f);
}

bool CharacterMover::isSlope(const RaycastHit& hit, const glm::vec3& centreAtHit) const {
    // A slope's surface just past the contact faces the same way as the contact; the
    // edge of a ledge has a flat top there instead.
    const auto beyond = surfaceBeyond(hit, centreAtHit);
    return beyond && glm::dot(*beyond, hit.normal) >= 0.966f;  // within 15 degrees
}

bool CharacterMover::walkable(const RaycastHit& hit, const glm::vec3& centreAtHit, glm::vec3& surface) const {
    const float cosLimit = std::cos(glm::radians(desc_.slopeLimit)) - 1e-4f;
    if (hit.normal.y >= cosLimit) {
        surface = hit.normal;
        return true;
    }
    if (hit.normal.y <= 0.05f) return false;
    // The round bottom resting on an edge or a corner gets a tilted normal although the
    // surface beyond may be flat enough to stand on.
    const auto beyond = surfaceBeyond(hit, centreAtHit);
    if (beyond && beyond->y >= cosLimit) {
        surface = *beyond;
        return true;
    }
    return false;
}

void CharacterMover::note(const RaycastHit& hit) {
    for (const RaycastHit& old : hits_) {
        if (old.collider == hit.collider) return;
    }
    hits_.push_back(hit);
}

}  // namespace ws
