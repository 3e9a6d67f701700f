#pragma once

namespace ws {

namespace gfx {
class Renderer;
}
class Scene;

/// Soft dark discs on the ground under the scene's creatures, the cheap shadow that keeps
/// them from floating. A creature here is a root object built of several shadow-casting
/// mesh-renderer parts (an animal, a vehicle) whose lowest point is near the ground of the
/// active terrain; single props (rocks, logs) and models held in the air (the rifle) get
/// none. Returns the shadows drawn.
int drawBlobShadows(const Scene& scene, gfx::Renderer& renderer);

}  // namespace ws
