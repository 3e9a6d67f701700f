#pragma once

namespace ws {
class World;
namespace gfx {
class Renderer;
}
}  // namespace ws

/// Runs one frame of the game and hands it to the window: a shown window displays it, a
/// hidden one (screenshots, the timedemo, test players) completes it. Every windowed loop
/// steps through here, so no mode leaves its frames piling up in the graphics driver.
void runWindowFrame(ws::World& world, ws::gfx::Renderer& renderer, double seconds);

/// `frames` frames of `seconds` each through runWindowFrame; stops early when the game
/// asks to quit. Returns the frames run. The last frame can still be read back.
int runWindowFrames(ws::World& world, ws::gfx::Renderer& renderer, int frames, double seconds);
