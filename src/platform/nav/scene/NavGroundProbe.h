#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ws {

class Terrain;

/// The physics ground under a point of the navigation mesh, which floats up to half a
/// metre above what it was baked from. Over the scene's terrain it reads the terrain's
/// height (cheap); elsewhere it casts a short ray down and takes the first static
/// collider. None when there is nothing solid close below.
class NavGroundProbe {
  public:
    explicit NavGroundProbe(Terrain* terrain);
    std::optional<float> operator()(const Vec3& meshPosition) const;

  private:
    Ref<Terrain> terrain_;
};

}  // namespace ws
