#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Canvas.h"
#include "platform/render/RenderTypes.h"

namespace ws {

namespace gfx {
class Renderer;
}

/// The pictures user-interface images name by `sprite`. We ship no image files: each
/// sprite is painted at start-up (textures made on first use) or drawn with canvas shapes.
///
/// Names: "crosshair_dot", "crosshair", "scope_reticle" (black mask with a round view and
/// crosshairs), "disc", "ring", "glow", "vignette", "menu_backdrop" (a dusk landscape),
/// "panel_shine" (a soft top-lit sheen for panels and buttons). The renderer must outlive
/// the library.
class SpriteLibrary {
public:
    explicit SpriteLibrary(gfx::Renderer& renderer) : renderer_(&renderer) {}
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// Draws sprite `name` into `r` (canvas units) tinted by `tint`. False when no sprite
    /// has that name (nothing drawn).
    bool draw(std::string_view name, gfx::Canvas& canvas, gfx::RectF r, gfx::Color tint, const gfx::ImageFill& fill);
    /// A soft-edged white disc texture (radial fills of round images).
    gfx::TextureId disc() { return texture("disc"); }

private:
    gfx::TextureId texture(const std::string& name);
    void scope(gfx::Canvas& canvas, gfx::RectF r, gfx::Color tint);

    gfx::Renderer* renderer_;
    std::unordered_map<std::string, gfx::TextureId> textures_;
};

}  // namespace ws
