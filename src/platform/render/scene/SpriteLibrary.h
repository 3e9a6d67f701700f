#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/ImageData.h"
#include "platform/render/RenderTypes.h"

namespace ws {

class SpriteTextures;

/// The pictures that user-interface images name by `sprite`, handed to the RenderSystem
/// by the game's set-up. Nothing is shipped as an image file: a sprite is either painted
/// (a picture: its pixels are made once, on first use, and kept as a texture) or drawn
/// (a drawing: canvas shapes made afresh each time, sharp at any size).
///
/// A plain value: copy it into as many renderers as there are.
class SpriteLibrary {
  public:
    /// Paints a picture; the same pixels every time.
    using Painter = std::function<gfx::ImageData()>;
    /// Draws into `r` (canvas units) tinted by `tint`; `textures` gives the drawing the
    /// textures of this library's pictures (a drawing may be made of them).
    using Drawer = std::function<void(SpriteTextures& textures, gfx::Canvas& canvas, gfx::RectF r, gfx::Color tint)>;

    /// Adds a picture, replacing any sprite of that name.
    void addPicture(const std::string& name, Painter paint);
    /// Adds a drawing, replacing any sprite of that name.
    void addDrawing(const std::string& name, Drawer draw);

    /// The picture or drawing called `name`, or nullptr.
    const Painter* picture(std::string_view name) const;
    const Drawer* drawing(std::string_view name) const;
    bool contains(std::string_view name) const { return picture(name) != nullptr || drawing(name) != nullptr; }
    /// Every name, pictures and drawings, in alphabetical order.
    std::vector<std::string> names() const;

  private:
    std::map<std::string, Painter, std::less<>> pictures_;
    std::map<std::string, Drawer, std::less<>> drawings_;
};

}  // namespace ws
