#pragma once
#include "platform/nav/NavBakeInput.h"

namespace ws {

class Scene;

/// What a navigation mesh is baked from, read off a scene's static colliders: terrains
/// become heightfields, mesh colliders walkable triangles, and box, sphere and capsule
/// colliders solid boxes. Triggers, colliders that move with a body, character
/// controllers and hidden or disabled colliders take no part.
class NavSceneGeometry {
  public:
    static NavBakeInput collect(const Scene& scene);
    /// True when the input has any ground to walk on (terrain or mesh).
    static bool walkable(const NavBakeInput& input);
};

}  // namespace ws
