#pragma once
// Shapes the playable animals' looks share: limbs, feet, horns. Private to their content.
#include "content/PlayableLook.h"

namespace partshape {

/// A cone whose base sits at `base` and whose tip reaches `tip`.
ws::Shape spike(const ws::Vec3& base, const ws::Vec3& tip, float diameter, const ws::Vec4& color);
/// A cylinder from `a` to `b`.
ws::Shape stick(const ws::Vec3& a, const ws::Vec3& b, float diameter, const ws::Vec4& color);
/// A muscled limb bone hanging from the joint: a long ellipsoid of `thickness` over
/// `length` metres (reaching a little past both ends so the joints stay covered);
/// `bulge` widens it sideways.
void limb(ws::GameObject* joint, float length, float thickness, const ws::Vec4& color, float bulge = 1.f);
/// A foot on the ankle joint `ankle` metres above the ground: a sole of `size` reaching
/// forward, and three claws at its front.
void foot(ws::GameObject* joint, float ankle, const ws::Vec3& size, const ws::Vec4& color, const ws::Vec4& claw);
/// A horn bending through `points`, thinning from `from` to `to` (joints covered by balls).
void horn(ws::GameObject* joint, const std::vector<ws::Vec3>& points, float from, float to, const ws::Vec4& color);

}  // namespace partshape
