/*
 * Folds an unbounded play time into a clip's own range, giving 0 when the length is not positive
 * so that fmod gets no zero divisor.
 */
#include "platform/anim/WrapMode.h"

#include <algorithm>
#include <cmath>

namespace ws {

float wrapClipTime(float t, float length, WrapMode mode) {
    if (length <= 0.f) return 0.f;
    switch (mode) {
        case WrapMode::Loop: {
            float m = std::fmod(t, length);
            // fmod keeps the sign of t: with length 2, t = -0.5 leaves -0.5, which becomes 1.5.
            return m < 0.f ? m + length : m;
        }
        case WrapMode::PingPong: {
            float m = std::fmod(t, 2.f * length);
            if (m < 0.f) m += 2.f * length;
            return m <= length ? m : 2.f * length - m;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(t, 0.f, length);
}

bool wrapRepeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

}  // namespace ws
