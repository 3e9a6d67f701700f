/*
 * Joins the game's sprite library to the platform's render system and hands ownership to the
 * world.
 */
#include "app/GameRenderer.h"

#include <memory>

#include "content/sprites/GameSprites.h"
#include "platform/core/World.h"
#include "platform/render/scene/RenderSystem.h"

ws::RenderSystem& addGameRenderer(ws::World& world, ws::gfx::Renderer& renderer) {
    return world.addSystem(std::make_unique<ws::RenderSystem>(renderer, GameSprites::library()));
}
