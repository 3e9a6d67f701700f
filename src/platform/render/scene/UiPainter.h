#pragma once
#include <string>
#include <unordered_set>

#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/scene/SpriteTextures.h"
#include "platform/ui/UiPose.h"

namespace ws {

namespace gfx {
class Canvas;
class Renderer;
}  // namespace gfx
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;

/// Draws the scene's user interface onto the renderer's canvas: every shown canvas in
/// draw_order (by sortOrder, then creation; the order presses find widgets in) with its
/// hierarchy in order, parents before children and later siblings on top. Active, enabled Image, Slider and Text
/// widgets are drawn (images and sliders of an object under its text); a Button darkens and slightly shrinks its
/// subtree while pressed and dims it when not interactable; the button with the shown keyboard focus gets a ring.
/// Inactive objects and everything under them are skipped. The children of a ScrollView are clipped to its viewport.
/// Each object's transform moves, scales and turns its subtree and its widgets' alpha fades it (see Widget), the
/// same shown place the pointer presses; a fully transparent subtree is not drawn at all.
class UiPainter {
  public:
    /// Images name their pictures in `sprites`. The renderer must outlive the painter.
    UiPainter(gfx::Renderer& renderer, SpriteLibrary sprites) : sprites_(renderer, std::move(sprites)) {}

    void paint(const Scene& scene, gfx::Canvas& canvas);
    /// Widgets drawn by the last paint().
    int widgetsDrawn() const { return drawn_; }

  private:
    /// How a subtree is drawn: alpha and the pose from the game's canvas units to the
    /// renderer's (the objects' transforms, pressed buttons shrinking a little).
    struct Look {
        float alpha = 1.f;
        UiPose pose;
        float darken = 1.f;  ///< multiplies the colour of images and sliders (a held button)
    };
    /// A rest rectangle as drawn: an upright box about the shown centre, turned about it.
    struct Placed {
        gfx::RectF box;
        float turn = 0.f;  ///< degrees clockwise
        Vec2 scale{1.f};   ///< renderer units per canvas unit along the box's sides
    };
    void paintObject(const GameObject& o, gfx::Canvas& canvas, Look look);
    static Placed place(const Look& look, const Vec2& min, const Vec2& max);
    /// Sets the canvas turning for a placed box (none when upright).
    static void turnFor(gfx::Canvas& canvas, const Placed& p);
    void image(const Image& img, gfx::Canvas& canvas, const Look& look);
    void imageShape(const Image& img, gfx::Canvas& canvas, const Placed& p, const gfx::Color& color);
    void slider(const Slider& s, gfx::Canvas& canvas, const Look& look);
    static void sliderShape(const Slider& s, gfx::Canvas& canvas, const Placed& p, const Look& look);
    void text(const Text& t, gfx::Canvas& canvas, const Look& look);
    /// The keyboard focus: a bright outline just outside the button.
    void focusRing(const Button& b, gfx::Canvas& canvas, const Look& look);

    SpriteTextures sprites_;
    std::unordered_set<std::string> unknownSprites_;
    int drawn_ = 0;
};

}  // namespace ws
