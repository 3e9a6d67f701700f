/*
 * Steps the world and presents the result, for one frame or a counted run.
 */
#include "app/WindowFrames.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

void runWindowFrame(ws::World& world, ws::gfx::Renderer& renderer, double seconds) {
    world.runFrame(seconds);  // the RenderSystem draws the frame in its present phase
    renderer.present();
}

int runWindowFrames(ws::World& world, ws::gfx::Renderer& renderer, int frames, double seconds) {
    // Quit is tested before each frame, so a world already quitting returns 0.
    int done = 0;
    for (; done < frames && !world.quitRequested(); ++done) runWindowFrame(world, renderer, seconds);
    return done;
}
