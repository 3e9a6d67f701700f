#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/TextStyle.h"

namespace ws::gfx {

/// How much of an image shows, for health bars, reload timers and loading rings.
enum class FillMethod : uint8_t {
    None,        ///< the whole image
    Horizontal,  ///< a strip from the origin edge (Left or Right)
    Vertical,    ///< a strip from the origin edge (Bottom or Top)
    Radial360,   ///< a pie slice starting at the origin edge's middle, around the centre
};

/// Edge a fill starts from.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

/// Part of an image to show (see FillMethod).
struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;  ///< 0..1, clamped
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;  ///< direction of a radial fill
};

/// One vertex of the 2D layer, in frame pixels.
struct CanvasVertex {
    glm::vec2 pos;
    glm::vec2 uv;
    glm::vec2 local;   ///< pixels from the shape's centre (rounded shapes, radial fill)
    uint32_t color;    ///< RGBA8, red in the lowest byte
    glm::vec4 params;  ///< x: kind of shape, yzw: its parameters
};

/// The canvas shader a run of triangles needs. Each kind of shape has its own: a software
/// rasteriser runs every branch of a shader that chooses per pixel, so one shader for all
/// shapes made every pixel of a plain panel pay for text, rounding and pie slices.
enum class CanvasShader : uint8_t {
    Solid,    ///< solid colours only: samples nothing
    Flat,     ///< an image, and solid colours drawn with it
    Text,     ///< distance-field glyphs
    Rounded,  ///< rounded rectangles and rings
    Radial,   ///< radially filled images
    Count
};

/// A run of triangles drawn with one shader, one image and one clip rectangle.
struct CanvasBatch {
    CanvasShader shader = CanvasShader::Flat;
    TextureId texture;
    bool clipped = false;
    RectF clip;  ///< frame pixels, top-left origin
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The 2D layer drawn over all cameras: a screen-space canvas scaled from a reference
/// resolution. Coordinates are canvas units, origin at the top-left corner, y down; the
/// canvas is size() units large, which is the reference size stretched to the frame's
/// aspect ratio. Commands are kept until the next begin(), then drawn in order (later on
/// top). Needs no GPU: layout and measurement work headless.
class Canvas {
  public:
    explicit Canvas(const Font* font = nullptr) : font_(font) {}

    void setFont(const Font* font) { font_ = font; }
    const Font* font() const { return font_; }
    /// Reference resolution and how the scale follows the frame: 0 matches the width, 1 the
    /// height, values between blend them (logarithmically). Default 1280 x 720 and 0.5.
    void setReference(glm::vec2 referenceSize, float matchWidthOrHeight);
    /// Extra factor on top of the reference scale (a "UI size" setting). Default 1.
    void setScaleFactor(float factor) { scaleFactor_ = factor; }

    /// Starts a frame of `framePixels` and drops the previous commands.
    void begin(glm::ivec2 framePixels);
    /// Canvas size in canvas units.
    glm::vec2 size() const { return glm::vec2(frame_) / scale_; }
    /// Frame pixels per canvas unit.
    float scale() const { return scale_; }
    /// A frame pixel position (mouse, touch) in canvas units.
    glm::vec2 toCanvas(glm::vec2 pixel) const { return pixel / scale_; }

    void fillRect(RectF r, Color color);
    /// Rectangle with rounded corners; `border` > 0 draws only an outline that thick.
    void roundedRect(RectF r, float radius, Color color, float border = 0.0f);
    /// Disc or, with `border` > 0, a ring.
    void circle(glm::vec2 center, float radius, Color color, float border = 0.0f);
    /// A band round `center` from `innerRadius` to `outerRadius`, its colour running from
    /// `inner` to `outer`: a soft edge, a vignette, a ring. Solid triangles, far cheaper on a
    /// software rasteriser than a textured or rounded shape of the same size; an inner radius
    /// of 0 gives a disc.
    void band(glm::vec2 center, float innerRadius, float outerRadius, Color inner, Color outer, int segments = 96);
    /// The square round a disc of `radius`, filled outside the disc (the dark round a lens).
    void squareOutsideDisc(glm::vec2 center, float radius, Color color, int segments = 96);
    /// Straight line of `width` units from a to b.
    void line(glm::vec2 a, glm::vec2 b, float width, Color color);
    /// An image tinted by `tint`; an invalid texture draws the tint as a solid colour.
    void image(RectF r, TextureId texture, Color tint = Color(1.0f), const ImageFill& fill = {});
    /// Text set into `box` (see layoutText for wrapping and alignment).
    void text(RectF box, std::string_view text, const TextStyle& style);
    /// Size of `text` set at `wrapWidth` (0: no wrapping), in canvas units.
    glm::vec2 measureText(std::string_view text, const TextStyle& style, float wrapWidth = 0.0f) const;

    /// Turns the shapes of later commands by `degrees` (clockwise on screen) about `pivot`
    /// until the next call; 0 stops turning. Clip rectangles are never turned.
    void setTurn(float degrees, glm::vec2 pivot = glm::vec2(0.0f));

    /// Clips later commands to `r` (intersected with the current clip) until popClip.
    void pushClip(RectF r);
    void popClip();

    const std::vector<CanvasVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<CanvasBatch>& batches() const { return batches_; }

  private:
    void quad(const glm::vec2 corners[4], const glm::vec2 uvs[4], glm::vec2 center, Color color, glm::vec4 params,
              bool needsTexture, TextureId texture);
    /// A disc or ring (see circle) of solid triangles.
    void solidCircle(glm::vec2 center, float radius, Color color, float border);
    /// A solid quad whose corners have their own colours.
    void solidQuad(const glm::vec2 corners[4], const Color colors[4]);
    void shapeRect(RectF r, Color color, glm::vec4 params);
    void glyphs(RectF box, std::string_view text, const TextStyle& style, Color override, float dilate,
                glm::vec2 offset);
    CanvasBatch& batchFor(CanvasShader shader, bool needsTexture, TextureId texture);

    const Font* font_ = nullptr;
    glm::vec2 reference_{1280.0f, 720.0f};
    float match_ = 0.5f;
    float scaleFactor_ = 1.0f;
    glm::ivec2 frame_{1280, 720};
    float scale_ = 1.0f;
    std::vector<CanvasVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<CanvasBatch> batches_;
    std::vector<RectF> clips_;
    bool turning_ = false;
    glm::vec2 turnPivot_{0.0f};
    glm::vec2 turnCosSin_{1.0f, 0.0f};
};

}  // namespace ws::gfx
