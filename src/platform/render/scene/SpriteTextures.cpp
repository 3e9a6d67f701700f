/*
 * Resolves sprite names for one renderer, either by running a drawing or by showing a picture's
 * texture. draw() tries drawings first and falls back to picture(), which fills the texture map
 * that the destructor later empties through the renderer.
 */
#include "platform/render/scene/SpriteTextures.h"

#include "platform/render/Renderer.h"

namespace ws {

SpriteTextures::~SpriteTextures() {
    for (auto& [name, id] : textures_) renderer_->destroyTexture(id);
    if (disc_) renderer_->destroyTexture(disc_);
}

gfx::TextureId SpriteTextures::picture(const std::string& name) {
    const auto found = textures_.find(name);
    if (found != textures_.end()) return found->second;
    const SpriteLibrary::Painter* paint = sprites_.picture(name);
    const gfx::ImageData pixels = paint != nullptr ? (*paint)() : gfx::ImageData{};
    // A name without a picture is remembered too, so it is looked up once.
    const gfx::TextureId id = pixels.empty() ? gfx::TextureId{} : renderer_->createTexture(pixels);
    textures_.emplace(name, id);
    return id;
}

gfx::TextureId SpriteTextures::disc() {
    // A separate flag records the attempt, so an invalid id from the renderer is returned as it is
    // and not requested again every time.
    if (!discMade_) {
        disc_ = renderer_->createTexture(gfx::ImageData::softDisc(128, 0.92f));
        discMade_ = true;
    }
    return disc_;
}

bool SpriteTextures::draw(std::string_view name, gfx::Canvas& c, gfx::RectF r, gfx::Color tint,
                          const gfx::ImageFill& fill) {
    // The drawing receives this object so that it can fetch textures while it runs; `fill` is not
    // passed on to it.
    if (const SpriteLibrary::Drawer* drawing = sprites_.drawing(name)) {
        (*drawing)(*this, c, r, tint);
        return true;
    }
    const gfx::TextureId id = picture(std::string(name));
    if (!id) return false;
    c.image(r, id, tint, fill);
    return true;
}

}  // namespace ws
