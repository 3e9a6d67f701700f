#pragma once

namespace ws {
class RenderSystem;
class World;
namespace gfx {
class Renderer;
}
}  // namespace ws

/// Adds the world's drawing service with the game's sprites, drawing through `renderer`
/// (add it to a world the renderer outlives). Every mode that draws the game, and the tests
/// and benchmarks that look at it, start it here, so their screens show the same pictures.
ws::RenderSystem& addGameRenderer(ws::World& world, ws::gfx::Renderer& renderer);
