#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Canvas.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/scene/SpriteLibrary.h"

namespace ws {

namespace gfx {
class Renderer;
}

/// A SpriteLibrary made ready for one renderer: each picture becomes a texture the first
/// time it is drawn, each drawing runs whenever it is drawn. Also keeps the soft white
/// disc that round images fill radially with. The renderer must outlive this.
class SpriteTextures {
  public:
    SpriteTextures(gfx::Renderer& renderer, SpriteLibrary sprites)
        : renderer_(&renderer), sprites_(std::move(sprites)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// Draws sprite `name` into `r` (canvas units) tinted by `tint`. False when no sprite
    /// has that name (nothing drawn).
    bool draw(std::string_view name, gfx::Canvas& canvas, gfx::RectF r, gfx::Color tint, const gfx::ImageFill& fill);
    /// The texture of picture `name`: made on the first call, then kept. Invalid when the
    /// library has no such picture.
    gfx::TextureId picture(const std::string& name);
    /// A soft-edged white disc texture (radial fills of round images).
    gfx::TextureId disc();

  private:
    gfx::Renderer* renderer_;
    SpriteLibrary sprites_;
    std::unordered_map<std::string, gfx::TextureId> textures_;
    gfx::TextureId disc_;
    bool discMade_ = false;
};

}  // namespace ws
