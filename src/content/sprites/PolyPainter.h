#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <vector>

#include "platform/render/ImageData.h"

namespace sprites {

/// Paints flat-coloured shapes into a picture, the way the low-poly style wants them:
/// polygons with smooth (supersampled) edges, faceted ridges whose faces vary a little in
/// shade, soft glows. Coordinates are fractions of the picture: x 0..1 left to right,
/// y 0..1 top to bottom, so a scene reads the same at any picture size.
class PolyPainter {
  public:
    using Points = std::vector<glm::vec2>;

    PolyPainter(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    /// Height over width: multiply a horizontal length by it to draw round things round.
    float aspect() const { return float(h_) / float(w_); }

    /// Sky from `top` to `bottom` between the rows `from` and `to` (fractions).
    void gradient(glm::vec3 top, glm::vec3 bottom, float from = 0.f, float to = 1.f);
    /// A filled polygon (any winding, even-odd), `alpha` of it over what is there.
    void polygon(const Points& pts, glm::vec3 color, float alpha = 1.f);
    /// A straight stroke `width` wide (a fraction of the picture's height).
    void stroke(glm::vec2 a, glm::vec2 b, float width, glm::vec3 color, float alpha = 1.f);
    /// A stroke through several points, tapering from `width0` to `width1`.
    void limb(std::initializer_list<glm::vec2> pts, float width0, float width1, glm::vec3 color);
    /// A regular polygon with `sides` corners; `ry` is a fraction of the height, the
    /// horizontal radius follows so that rx == ry draws it round.
    void blob(glm::vec2 centre, float rx, float ry, int sides, glm::vec3 color, float alpha = 1.f, float turn = 0.f);
    /// A hill line across the picture filled down to the bottom, as faceted faces: the
    /// line's height is `base` minus up to `amplitude` of a smooth noise.
    /// Returns the line's height at `samples` + 1 evenly spaced columns.
    std::vector<float> ridge(float base, float amplitude, float frequency, uint32_t seed, glm::vec3 color,
                             int samples = 24);
    /// A soft round light added over the picture.
    void glow(glm::vec2 centre, float radius, glm::vec3 color, float strength);
    /// Darkens (or tints) everything outside a circle: the surround of a scope.
    void surround(glm::vec2 centre, float radius, glm::vec3 color, float alpha, float softness);

    /// The picture, with its corners cut round by `cornerRadius` pixels (see-through).
    ws::gfx::ImageData finish(float cornerRadius) const;

    /// A repeatable number in 0..1 for `i` and `seed`.
    static float hash(int i, uint32_t seed);
    /// A colour `amount` lighter or darker (±), for the small per-face shade differences.
    static glm::vec3 jitter(glm::vec3 c, int i, uint32_t seed, float amount = 0.04f);

  private:
    void blendRow(int y, const std::vector<float>& coverage, int x0, int x1, glm::vec3 color, float alpha);
    int w_, h_;
    std::vector<glm::vec3> px_;
};

}  // namespace sprites
