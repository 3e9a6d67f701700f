/*
 * Turns 2D drawing commands into one vertex list, one index list and a list of batches for a
 * renderer to draw in order. begin() fixes the scale and empties the lists; the shape calls then
 * work in canvas units and end in quad() or solidQuad(), which turn and scale the corners to frame
 * pixels. Both ask batchFor() where their indices belong, and it extends the last batch when
 * shader, image and clip allow. The current turn and the clip stack are shared state that affects
 * the commands issued after they change.
 */
#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/TextLayout.h"

namespace ws::gfx {

namespace {

constexpr float kPi = 3.14159265358979f;

// Shape kinds (CanvasVertex::params.x). The flat shader reads 0 or 1 as how much of
// the image shows, so a solid quad can share an image's batch.
constexpr float kSolid = 0, kImage = 1, kText = 2, kRounded = 3, kRadial = 4;

CanvasShader shaderOf(float kind) {
    if (kind == kText) return CanvasShader::Text;
    if (kind == kRounded) return CanvasShader::Rounded;
    if (kind == kRadial) return CanvasShader::Radial;
    return kind == kImage ? CanvasShader::Flat : CanvasShader::Solid;
}

/// Solid quads go with an image's batch and an image with a batch of solid quads (which
/// then samples it); the other shaders need their own batch.
bool sameShader(CanvasShader batch, CanvasShader quad) {
    const auto flat = [](CanvasShader s) { return s == CanvasShader::Solid || s == CanvasShader::Flat; };
    return batch == quad || (flat(batch) && flat(quad));
}

uint32_t packColor(Color c) {
    // Clamping keeps a channel from spilling into its neighbour's byte, and adding 0.5 rounds to
    // nearest: 0.5 becomes 127.5, then 128.
    auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

RectF intersect(RectF a, RectF b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not overlap give a zero size, not a negative one: spans 0..10 and 20..30
    // start at 20 with width 0.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

void Canvas::setReference(glm::vec2 referenceSize, float matchWidthOrHeight) {
    // At least one unit per side, because begin() divides by these and takes a logarithm. A new
    // reference changes the scale only at the next begin().
    reference_ = glm::max(referenceSize, glm::vec2(1.0f));
    match_ = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
}

void Canvas::begin(glm::ivec2 framePixels) {
    frame_ = glm::max(framePixels, glm::ivec2(1));
    const float logW = std::log(static_cast<float>(frame_.x) / reference_.x);
    const float logH = std::log(static_cast<float>(frame_.y) / reference_.y);
    // Blending logarithms makes doubling and halving cancel out. A 2560 x 720 frame over a 1280 x
    // 720 reference at match 0.5 gives the square root of 2, about 1.41, where a plain average
    // would give 1.5.
    scale_ = std::exp(logW + (logH - logW) * match_) * scaleFactor_;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // Clips and turning are reset too, so a push without its pop cannot affect the next frame.
    clips_.clear();
    turning_ = false;
}

void Canvas::setTurn(float degrees, glm::vec2 pivot) {
    // A zero or non-finite angle turns nothing and leaves the identity rotation. With y pointing
    // down, a positive angle is clockwise on screen: 90 degrees takes (1, 0) to (0, 1), which
    // points down.
    turning_ = degrees != 0.0f && std::isfinite(degrees);
    const float a = turning_ ? degrees * kPi / 180.0f : 0.0f;
    turnPivot_ = pivot;
    turnCosSin_ = {std::cos(a), std::sin(a)};
}

// Finds or opens the batch for the next quad. Call it before adding that quad's indices, since a
// new batch starts at the current end of the index list. The returned reference holds only until
// another batch is added.
CanvasBatch& Canvas::batchFor(CanvasShader shader, bool needsTexture, TextureId texture) {
    const bool clipped = !clips_.empty();
    RectF clip;
    if (clipped) {
        const RectF c = clips_.back();
        clip = {c.x * scale_, c.y * scale_, c.w * scale_, c.h * scale_};
    }
    // Only the last batch can be extended; joining an earlier one would draw the new quad beneath
    // what came between them.
    if (!batches_.empty()) {
        CanvasBatch& last = batches_.back();
        const bool sameClip = last.clipped == clipped && (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                                                                       last.clip.w == clip.w && last.clip.h == clip.h));
        if (sameClip && sameShader(last.shader, shader)) {
            // Quads that sample nothing go with any image; the first image claims the batch.
            if (!needsTexture || last.texture == texture) return last;
            // A panel followed by an icon can share one batch: the icon's texture is stored and
            // Solid becomes Flat. The panel's vertices keep kind 0, so they show none of the
            // image. A second, different image then opens a new batch.
            if (!last.texture) {
                last.texture = texture;
                if (last.shader == CanvasShader::Solid) last.shader = CanvasShader::Flat;
                return last;
            }
        }
    }
    CanvasBatch b;
    b.shader = shader;
    b.texture = needsTexture ? texture : TextureId{};
    b.clipped = clipped;
    b.clip = clip;
    b.firstIndex = static_cast<uint32_t>(indices_.size());
    batches_.push_back(b);
    return batches_.back();
}

void Canvas::quad(const glm::vec2 corners[4], const glm::vec2 uvs[4], glm::vec2 center, Color color, glm::vec4 params,
                  bool needsTexture, TextureId texture) {
    CanvasBatch& batch = batchFor(shaderOf(params.x), needsTexture, texture);
    const auto base = static_cast<uint32_t>(vertices_.size());
    const uint32_t packed = packColor(color);
    // Corners must go round the outline in order, because the two triangles share the diagonal
    // from corner 0 to corner 2.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = corners[i] * scale_;
        // The shape keeps its own frame (local), so a turned rounded rectangle stays rounded.
        glm::vec2 at = p;
        if (turning_) {
            const glm::vec2 d = corners[i] - turnPivot_;
            const glm::vec2 cs = turnCosSin_;
            at = (turnPivot_ + glm::vec2(d.x * cs.x - d.y * cs.y, d.x * cs.y + d.y * cs.x)) * scale_;
        }
        // The local position uses the unturned point, in pixels from the unturned centre, while
        // the first field holds the turned one.
        vertices_.push_back({at, uvs[i], p - center * scale_, packed, params});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batch.indexCount += 6;
}

// Each corner carries its own colour, and interpolation between them makes the gradients and soft
// edges that band() draws. It follows the same turn and corner order as quad().
void Canvas::solidQuad(const glm::vec2 corners[4], const Color colors[4]) {
    CanvasBatch& batch = batchFor(CanvasShader::Solid, false, {});
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        glm::vec2 at = corners[i] * scale_;
        if (turning_) {
            const glm::vec2 d = corners[i] - turnPivot_;
            const glm::vec2 cs = turnCosSin_;
            at = (turnPivot_ + glm::vec2(d.x * cs.x - d.y * cs.y, d.x * cs.y + d.y * cs.x)) * scale_;
        }
        vertices_.push_back({at, {0, 0}, {0, 0}, packColor(colors[i]), {kSolid, 0, 0, 0}});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batch.indexCount += 6;
}

void Canvas::band(glm::vec2 center, float innerRadius, float outerRadius, Color inner, Color outer, int segments) {
    innerRadius = std::max(innerRadius, 0.0f);
    // Callers may pass an empty band and get nothing; solidCircle() relies on this when a thin
    // ring or tiny disc has no full-colour core.
    if (outerRadius <= innerRadius || (inner.a <= 0 && outer.a <= 0)) return;
    segments = std::max(segments, 8);
    const float step = 2.0f * kPi / static_cast<float>(segments);
    const Color colors[4] = {inner, inner, outer, outer};
    for (int i = 0; i < segments; ++i) {
        const glm::vec2 a(std::cos(step * float(i)), std::sin(step * float(i)));
        const glm::vec2 b(std::cos(step * float(i + 1)), std::sin(step * float(i + 1)));
        // Corners run inner, inner, outer, outer to match the colours above. With an inner radius
        // of 0 the first two coincide, so one triangle of each quad has no area and the other
        // forms a pie slice.
        const glm::vec2 corners[4] = {center + a * innerRadius, center + b * innerRadius, center + b * outerRadius,
                                      center + a * outerRadius};
        solidQuad(corners, colors);
    }
}

void Canvas::squareOutsideDisc(glm::vec2 center, float radius, Color color, int segments) {
    if (radius <= 0 || color.a <= 0) return;
    // Eight spans, one per half side of the square, so each quad's outer edge lies on a side.
    const int perSpan = std::max(segments / 8, 1);
    const Color colors[4] = {color, color, color, color};
    for (int span = 0; span < 8; ++span) {
        for (int k = 0; k < perSpan; ++k) {
            // Spans cover 45 degrees each and start at -45, so each corner of the square falls on
            // a span boundary and is never cut off by a quad's straight edge. The default 96
            // segments give 12 quads per span.
            const float a0 = kPi * 0.25f * (float(span) + float(k) / float(perSpan)) - kPi * 0.25f;
            const float a1 = kPi * 0.25f * (float(span) + float(k + 1) / float(perSpan)) - kPi * 0.25f;
            auto onSquare = [&](float a) {
                const glm::vec2 d(std::cos(a), std::sin(a));
                // Dividing by the larger component pushes the direction out to the square: at 45
                // degrees the factor is about 1.41 times the radius, which lands on the corner.
                return center + d * (radius / std::max(std::abs(d.x), std::abs(d.y)));
            };
            const glm::vec2 corners[4] = {center + glm::vec2(std::cos(a0), std::sin(a0)) * radius,
                                          center + glm::vec2(std::cos(a1), std::sin(a1)) * radius, onSquare(a1),
                                          onSquare(a0)};
            solidQuad(corners, colors);
        }
    }
}

void Canvas::shapeRect(RectF r, Color color, glm::vec4 params) {
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad(corners, uvs, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, color, params, false, {});
}

void Canvas::fillRect(RectF r, Color color) {
    if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
    shapeRect(r, color, {kSolid, 0, 0, 0});
}

void Canvas::roundedRect(RectF r, float radius, Color color, float border) {
    if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
    // The radius is held to half the shorter side: a 100 x 40 box asked for 30 gets 20, which
    // makes its ends half circles.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    // Sides may differ by less than half a pixel, and the radius may fall a quarter pixel short of
    // half the width, so rounding errors do not send a circle down the slower path.
    if (std::abs(r.w - r.h) * scale_ < 0.5f && radius >= r.w * 0.5f - 0.25f / scale_) {
        // A disc or a ring (round buttons, sticks, dots): solid triangles with a soft pixel at
        // the edge cost a software rasteriser far less than the rounded-shape shader.
        solidCircle({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, r.w * 0.5f, color, border);
        return;
    }
    // One pixel of margin so the soft edge is not cut by the quad.
    const float m = 1.0f / scale_;
    const RectF grown{r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
    const glm::vec2 corners[4] = {{grown.x, grown.y},
                                  {grown.x + grown.w, grown.y},
                                  {grown.x + grown.w, grown.y + grown.h},
                                  {grown.x, grown.y + grown.h}};
    // The kind, half sizes and radius fill params, so the border width in pixels travels in uv. It
    // is the same at all four corners, so interpolation leaves it unchanged.
    const glm::vec2 b(border * scale_, 0);
    const glm::vec2 uvs[4] = {b, b, b, b};
    quad(corners, uvs, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, color,
         {kRounded, r.w * 0.5f * scale_, r.h * 0.5f * scale_, radius * scale_}, false, {});
}

void Canvas::circle(glm::vec2 center, float radius, Color color, float border) {
    roundedRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, radius, color, border);
}

void Canvas::solidCircle(glm::vec2 center, float radius, Color color, float border) {
    const float pixels = radius * scale_;
    // Enough sides that no chord strays a quarter pixel from the true edge.
    const int segments =
        std::clamp(static_cast<int>(std::ceil(kPi * std::sqrt(2.0f * std::max(pixels, 1.0f)))), 12, 160);
    const float half = 0.5f / scale_;  // the soft edge: one pixel across the true edge
    // Same red, green and blue with zero alpha, so only the opacity changes across the soft edge.
    const Color clear(color.r, color.g, color.b, 0.0f);
    const float inner = border > 0 ? std::max(radius - border, 0.0f) : 0.0f;
    // A ring is a fade in, a full core and the fade out below. A border as wide as the radius
    // leaves no hole and draws a disc.
    if (inner > 0) {
        band(center, std::max(inner - half, 0.0f), inner + half, clear, color, segments);
        band(center, inner + half, radius - half, color, color, segments);
    } else {
        band(center, 0.0f, radius - half, color, color, segments);
    }
    band(center, std::max(radius - half, 0.0f), radius + half, color, clear, segments);
}

void Canvas::line(glm::vec2 a, glm::vec2 b, float width, Color color) {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    // The length check also protects the division below.
    if (len <= 0 || width <= 0 || color.a <= 0) return;
    // A vector at right angles to the line, half the width long, so the quad extends equally to
    // both sides.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
    const glm::vec2 corners[4] = {a + n, b + n, b - n, a - n};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad(corners, uvs, (a + b) * 0.5f, color, {kSolid, 0, 0, 0}, false, {});
}

void Canvas::image(RectF r, TextureId texture, Color tint, const ImageFill& fill) {
    if (r.w <= 0 || r.h <= 0 || tint.a <= 0) return;
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    const bool textured = bool(texture);
    glm::vec2 uv0(0, 0), uv1(1, 1);
    RectF shown = r;
    // A strip fill cuts the rectangle and its uv range by the same share, so the image is cropped,
    // not squeezed. With x 10, width 100, amount 0.25 and origin Right, the strip starts at 85, is
    // 25 wide and samples u from 0.75 to 1. Origins that do not fit the method count as Left for
    // Horizontal and Bottom for Vertical.
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        if (amount <= 0) return;
        if (fill.method == FillMethod::Horizontal) {
            shown.w = r.w * amount;
            if (fill.origin == FillOrigin::Right) {
                shown.x = r.x + r.w - shown.w;
                uv0.x = 1 - amount;
            } else {
                uv1.x = amount;
            }
        } else {
            shown.h = r.h * amount;
            if (fill.origin == FillOrigin::Top) {
                uv1.y = amount;
            } else {
                shown.y = r.y + r.h - shown.h;
                uv0.y = 1 - amount;
            }
        }
    }
    const glm::vec2 corners[4] = {{shown.x, shown.y},
                                  {shown.x + shown.w, shown.y},
                                  {shown.x + shown.w, shown.y + shown.h},
                                  {shown.x, shown.y + shown.h}};
    const glm::vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    const glm::vec2 center(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
    if (fill.method == FillMethod::Radial360) {
        if (amount <= 0) return;
        float start = 0;  // clockwise from twelve o'clock
        if (fill.origin == FillOrigin::Right) start = kPi * 0.5f;
        if (fill.origin == FillOrigin::Bottom) start = kPi;
        if (fill.origin == FillOrigin::Left) start = kPi * 1.5f;
        // The full rectangle is sent and the slice is left to the radial shader. The sign of the
        // amount carries the direction, followed by the start angle and whether there is an image
        // to sample.
        quad(corners, uvs, center, tint,
             {kRadial, amount * (fill.clockwise ? 1.0f : -1.0f), start, textured ? 1.0f : 0.0f}, textured, texture);
        return;
    }
    quad(corners, uvs, center, tint, {textured ? kImage : kSolid, 0, 0, 0}, textured, texture);
}

void Canvas::glyphs(RectF box, std::string_view text, const TextStyle& style, Color override, float dilate,
                    glm::vec2 offset) {
    const TextLayout layout = layoutText(*font_, text, style, box);
    const float unitsPerPixel = font_->sdfUnitsPerPixel();
    const float base = font_->baseSize();
    for (const LaidGlyph& g : layout.glyphs) {
        // Dilation is given in canvas units; the distance field counts base-size pixels.
        float grow = (dilate + (g.bold ? g.size * 0.035f : 0.0f)) * base / g.size;
        grow = std::min(grow, 4.5f);
        const float threshold = 0.5f - grow * unitsPerPixel;
        const RectF q{g.quad.x + offset.x, g.quad.y + offset.y, g.quad.w, g.quad.h};
        const glm::vec2 corners[4] = {{q.x, q.y}, {q.x + q.w, q.y}, {q.x + q.w, q.y + q.h}, {q.x, q.y + q.h}};
        const glm::vec2 uvs[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
        // A negative override alpha means the glyph keeps its own colour. Otherwise the glyph's
        // alpha still multiplies in, so the shadow and outline of faded text fade with it.
        Color c = override.a >= 0 ? override : g.color;
        if (override.a >= 0) c.a *= g.color.a;
        quad(corners, uvs, {q.x, q.y}, c, {kText, threshold, 0, 0}, false, {});
    }
}

void Canvas::text(RectF box, std::string_view text, const TextStyle& style) {
    if (!font_ || text.empty()) return;
    // Passes run back to front: shadow, outline, then the text itself. The shadow grows by the
    // outline width too, so it matches the outlined shape.
    if (style.shadowOffset != glm::vec2(0) && style.shadowColor.a > 0)
        glyphs(box, text, style, style.shadowColor, style.outline, style.shadowOffset);
    if (style.outline > 0 && style.outlineColor.a > 0)
        glyphs(box, text, style, style.outlineColor, style.outline, glm::vec2(0));
    glyphs(box, text, style, Color(0, 0, 0, -1), 0.0f, glm::vec2(0));
}

glm::vec2 Canvas::measureText(std::string_view text, const TextStyle& style, float wrapWidth) const {
    if (!font_) return glm::vec2(0);
    // Uses the same layout as drawing, so a measured size agrees with text set in a box of that
    // width. Without a font the size is zero.
    return layoutText(*font_, text, style, {0, 0, wrapWidth, 0}).size;
}

void Canvas::pushClip(RectF r) {
    // Each entry is already cut by those below it, so batchFor() needs only the top one. A nested
    // clip can shrink the visible area but not widen it.
    clips_.push_back(clips_.empty() ? r : intersect(clips_.back(), r));
}

void Canvas::popClip() {
    // A pop without a matching push does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace ws::gfx
