/*
 * Maps progress, clamped to 0..1, onto an easing curve with closed-form polynomials and a cosine,
 * each running from 0 at the start to 1 at the end, with no state kept between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace ws {

float applyEase(Ease ease, float t) {
    t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : (t - 1.f) * (2.f * t - 2.f) * (2.f * t - 2.f) + 1.f;
        case Ease::InOutSine:
            return -(std::cos(3.14159265f * t) - 1.f) / 2.f;
        // Passes 1 before settling: t = 0.5 gives about 1.088, so callers must accept results
        // above 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1.f, u = t - 1.f;
            return 1.f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace ws
