#pragma once
// Shape helpers for the animal looks: features put on a finished model's parts, horns and
// antlers as sticks between two points, spots on a coat. Private to the animal content.
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/graphics/Shape.h"

namespace animalshapes {

/// `color` lighter (f above 1) or darker (below 1), as opaque as it was.
ws::Vec4 shade(const ws::Vec4& color, float f);

/// The part of that name anywhere under `root`, or nullptr.
ws::GameObject* partOf(ws::GameObject& root, const char* name);
/// Adds `shape` to the part's renderer (nothing when the model has no such part).
void add(ws::GameObject& root, const char* part, const ws::Shape& shape);

/// A cylinder from `a` to `b` in the part's space: a horn, a tine, a beam of an antler.
ws::Shape stick(const ws::Vec3& a, const ws::Vec3& b, float diameter, const ws::Vec4& color);
/// A cone whose base sits at `base` and whose tip reaches `tip`.
ws::Shape spike(const ws::Vec3& base, const ws::Vec3& tip, float diameter, const ws::Vec4& color);
/// Sticks joining `points` in order, each joint covered by a ball so a bent horn shows no
/// seam; the diameter shrinks linearly from `from` to `to` along the chain.
std::vector<ws::Shape> chain(const std::vector<ws::Vec3>& points, float from, float to, const ws::Vec4& color);

/// A point `metres` out along a tail that leaves the rump `droop` degrees below level
/// (in the tail part's space, as the model builder lays the tail).
ws::Vec3 alongTail(float droop, float metres);
/// The turn that lays a shape's long (z) axis along that tail.
ws::Vec3 tailTurn(float droop);

/// Where an ellipsoid of `size` centred at `centre` has its surface in the direction
/// `around` degrees from the top (0 top, ±90 the flanks) at `along` (-1 rear … 1 front).
ws::Vec3 onEllipsoid(const ws::Vec3& size, const ws::Vec3& centre, float along, float around);
/// `count` spots of about `diameter`, scattered (the same pattern every time for one
/// `seed`) over the back and flanks of an ellipsoid, flat patches just proud of its surface.
/// With an `inner` colour each spot is a rosette: a ring round a patch of that colour.
std::vector<ws::Shape> spots(const ws::Vec3& size, const ws::Vec3& centre, int count, float diameter,
                             const ws::Vec4& color, unsigned seed, float maxAround = 110.f,
                             std::optional<ws::Vec4> inner = std::nullopt);

}  // namespace animalshapes
