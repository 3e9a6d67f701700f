#include "platform/anim/TwoBoneIk.h"

#include <algorithm>
#include <cmath>

namespace ws::anim {
namespace {
constexpr float kTiny = 1e-6f;

/// `v` without its part along the unit vector `axis`.
glm::vec3 across(const glm::vec3& v, const glm::vec3& axis) {
    return v - axis * glm::dot(v, axis);
}

/// A unit vector square to the unit vector `axis`, preferring `hint`'s direction.
glm::vec3 squareTo(const glm::vec3& axis, const glm::vec3& hint) {
    glm::vec3 e = across(hint, axis);
    if (glm::dot(e, e) > kTiny) return glm::normalize(e);
    // The hint runs along the axis: any square direction does.
    e = across(std::abs(axis.y) < 0.9f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f), axis);
    return glm::normalize(e);
}

/// The rotation that takes the orthonormal frame (x, y, x × y) onto (x2, y2, x2 × y2).
glm::quat frameTurn(const glm::vec3& x, const glm::vec3& y, const glm::vec3& x2, const glm::vec3& y2) {
    const glm::mat3 from(x, y, glm::cross(x, y));
    const glm::mat3 to(x2, y2, glm::cross(x2, y2));
    return glm::normalize(glm::quat_cast(to * glm::transpose(from)));
}

/// The rotation about the unit `axis` that takes `from` to `to` (both square to it).
glm::quat turnAbout(const glm::vec3& axis, const glm::vec3& from, const glm::vec3& to) {
    const float angle = std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to));
    return glm::angleAxis(angle, axis);
}

glm::quat weighted(const glm::quat& q, float weight) {
    if (weight >= 1.f) return q;
    return glm::slerp(glm::quat(1.f, 0.f, 0.f, 0.f), q, std::max(weight, 0.f));
}
}  // namespace

TwoBoneTurns solveTwoBoneIk(const TwoBoneChain& chain, const glm::vec3& target, const glm::vec3& bendHint,
                            float weight) {
    TwoBoneTurns out;
    const glm::vec3 upperBone = chain.joint - chain.root;
    const glm::vec3 lowerBone = chain.end - chain.joint;
    const float upperLen = glm::length(upperBone);
    const float lowerLen = glm::length(lowerBone);
    const glm::vec3 toTarget = target - chain.root;
    const float targetDist = glm::length(toTarget);
    // Also no goal that is not a number (a goal worked out from a removed object, say).
    if (upperLen < kTiny || lowerLen < kTiny || !(targetDist >= kTiny) || !std::isfinite(targetDist) || !(weight > 0.f))
        return out;

    // Where the chain points now, and the side its joint bends to (square to that line).
    const glm::vec3 toEnd = chain.end - chain.root;
    const float endDist = glm::length(toEnd);
    const glm::vec3 along = endDist > kTiny ? toEnd / endDist : upperBone / upperLen;
    glm::vec3 bend = across(upperBone, along);
    bend = glm::dot(bend, bend) > kTiny * upperLen * upperLen ? glm::normalize(bend) : squareTo(along, bendHint);

    // The same side, seen from the line toward the target: the bend plane turns as little
    // as it can.
    const glm::vec3 aim = toTarget / targetDist;
    const glm::vec3 bend2 = squareTo(aim, bend);

    // The joint's angle off the aim line (law of cosines), with the reach clamped to what
    // the bones can span.
    const float nearest = std::abs(upperLen - lowerLen);
    const float farthest = upperLen + lowerLen;
    const float reach = std::clamp(targetDist, nearest, farthest);
    out.reached = targetDist >= nearest - 1e-5f && targetDist <= farthest + 1e-5f;
    const float cosAtRoot =
        std::clamp((upperLen * upperLen + reach * reach - lowerLen * lowerLen) / (2.f * upperLen * reach), -1.f, 1.f);
    const float sinAtRoot = std::sqrt(std::max(0.f, 1.f - cosAtRoot * cosAtRoot));
    const glm::vec3 newUpperDir = aim * cosAtRoot + bend2 * sinAtRoot;
    const glm::vec3 newJoint = chain.root + newUpperDir * upperLen;
    const glm::vec3 newEnd = chain.root + aim * reach;

    // The upper bone takes the bend plane along with it: its hinge axis (the plane's
    // normal) goes to the new plane's normal, so the lower bone's bend stays a pure hinge.
    const glm::vec3 hinge = glm::normalize(glm::cross(along, bend));
    const glm::vec3 hinge2 = glm::normalize(glm::cross(aim, bend2));
    const glm::vec3 upperDir = upperBone / upperLen;
    const glm::quat upper = frameTurn(upperDir, hinge, newUpperDir, hinge2);
    // The lower bone, carried by the upper turn, lies in the new plane; it only folds
    // about the hinge to point at the new tip.
    const glm::vec3 carriedLower = glm::normalize(upper * lowerBone);
    const glm::vec3 wantedLower = glm::normalize(newEnd - newJoint);
    const glm::quat lower = turnAbout(hinge2, across(carriedLower, hinge2), across(wantedLower, hinge2));

    out.upper = weighted(upper, weight);
    out.lower = weighted(lower, weight);
    out.reached = out.reached && weight >= 1.f;
    return out;
}

TwoBoneChain applyTwoBoneTurns(const TwoBoneChain& chain, const TwoBoneTurns& turns) {
    TwoBoneChain out;
    out.root = chain.root;
    out.joint = chain.root + turns.upper * (chain.joint - chain.root);
    out.end = out.joint + turns.lower * (turns.upper * (chain.end - chain.joint));
    return out;
}

}  // namespace ws::anim
