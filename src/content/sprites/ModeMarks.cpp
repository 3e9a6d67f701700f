#include <algorithm>

#include "content/sprites/ModePictures.h"

namespace sprites {

using ws::gfx::Canvas;
using ws::gfx::Color;
using ws::gfx::RectF;

void glowRim(Canvas& c, RectF r, Color tint) {
    // A bright line a band inside the edge (where the card it rings begins), and rings
    // fading outwards from it to the edge: the glow.
    const float s = std::min(r.w, r.h);
    const float band = s * 0.037f, line = std::max(s * 0.011f, 2.f);
    constexpr int kRings = 6;
    for (int i = 0; i < kRings; ++i) {
        const float inset = band * float(i) / float(kRings);
        const float strength = float(i + 1) / float(kRings);
        c.roundedRect({r.x + inset, r.y + inset, r.w - inset * 2.f, r.h - inset * 2.f}, s * 0.1f - inset * 0.5f,
                      Color(tint.r, tint.g, tint.b, tint.a * 0.3f * strength * strength), band / float(kRings) + 0.5f);
    }
    c.roundedRect({r.x + band - line, r.y + band - line, r.w - (band - line) * 2.f, r.h - (band - line) * 2.f},
                  s * 0.1f - band * 0.5f, tint, line);
}

}  // namespace sprites
