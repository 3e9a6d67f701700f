/*
 * Draws named interface sprites on a canvas. draw() sends the crosshairs and the scope to code
 * that builds them from canvas shapes at the size asked for, and looks up any other name as a
 * painted picture. texture() paints a picture on first use and keeps its id until the destructor;
 * the scope also takes its round mask from there.
 */
#include "platform/render/scene/SpriteLibrary.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/scene/SpritePictures.h"

namespace ws {

namespace {

/// A crosshair of four ticks around a gap (and a centre dot), outlined for contrast.
void crosshair(gfx::Canvas& c, gfx::RectF r, gfx::Color tint, bool dot) {
    const glm::vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const float s = std::min(r.w, r.h);
    // In a 64 by 64 rectangle the ticks are 5.76 wide and run from 16 to 32 units from the centre.
    const float width = std::max(s * 0.09f, 2.f), inner = s * 0.25f, outer = s * 0.5f;
    // The shade's opacity follows the tint's, so the outline fades along with the crosshair.
    const gfx::Color shade{0.f, 0.f, 0.f, 0.55f * tint.a};
    const glm::vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The dark pass comes first and is 1.5 units larger on every side; the tinted pass covers its
    // middle and leaves a dark rim.
    for (int pass = 0; pass < 2; ++pass) {
        const gfx::Color col = pass == 0 ? shade : tint;
        const float grow = pass == 0 ? 1.5f : 0.f;
        for (const glm::vec2& d : dirs) c.line(m + d * (inner - grow), m + d * (outer + grow), width + grow * 2.f, col);
        if (dot) c.circle(m, s * 0.12f + grow, col);
    }
}

}  // namespace

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, id] : textures_) renderer_->destroyTexture(id);
}

gfx::TextureId SpriteLibrary::texture(const std::string& name) {
    const auto found = textures_.find(name);
    if (found != textures_.end()) return found->second;
    const gfx::ImageData picture = paintSprite(name);
    const gfx::TextureId id = picture.empty() ? gfx::TextureId{} : renderer_->createTexture(picture);
    // An invalid id is stored as well, so an unknown name is not painted again on each draw.
    textures_.emplace(name, id);
    return id;
}

void SpriteLibrary::scope(gfx::Canvas& c, gfx::RectF r, gfx::Color tint) {
    // In a 1280 by 720 rectangle the radius is 338.4, leaving side bars 301.6 wide and strips of
    // 21.6 above and below the lens.
    const float radius = std::min(r.w, r.h) * 0.47f;
    const glm::vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const gfx::RectF lens{m.x - radius, m.y - radius, radius * 2.f, radius * 2.f};
    c.image(lens, texture("scope_mask"), tint);
    // The side bars take the full height and the strips only the lens's width. They meet without
    // overlapping, so a translucent tint isn't laid on twice.
    c.fillRect({r.x, r.y, lens.x - r.x, r.h}, tint);
    c.fillRect({lens.x + lens.w, r.y, r.x + r.w - lens.x - lens.w, r.h}, tint);
    c.fillRect({lens.x, r.y, lens.w, lens.y - r.y}, tint);
    c.fillRect({lens.x, lens.y + lens.h, lens.w, r.y + r.h - lens.y - lens.h}, tint);
    // Duplex crosshairs: thick posts from the rim, fine lines across the middle.
    const float fine = std::max(radius * 0.006f, 1.2f), post = radius * 0.035f;
    c.line({m.x - radius, m.y}, {m.x + radius, m.y}, fine, tint);
    c.line({m.x, m.y - radius}, {m.x, m.y + radius}, fine, tint);
    const glm::vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const glm::vec2& d : dirs) c.line(m + d * (radius * 0.45f), m + d * radius, post, tint);
    c.circle(m, std::max(radius * 0.008f, 1.5f), gfx::Color(0.85f, 0.1f, 0.05f, tint.a));  // lit centre dot
}

bool SpriteLibrary::draw(std::string_view name, gfx::Canvas& c, gfx::RectF r, gfx::Color tint,
                         const gfx::ImageFill& fill) {
    // These shapes ignore `fill`; only pictures honour it.
    if (name == "crosshair_dot" || name == "crosshair") {
        crosshair(c, r, tint, name == "crosshair_dot");
        return true;
    }
    if (name == "scope_reticle") {
        scope(c, r, tint);
        return true;
    }
    const gfx::TextureId id = texture(std::string(name));
    if (!id) return false;
    c.image(r, id, tint, fill);
    return true;
}

}  // namespace ws
