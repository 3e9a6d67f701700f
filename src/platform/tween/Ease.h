#pragma once

namespace ws {

/// Easing curves: progress 0..1 in, eased progress out.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

float applyEase(Ease ease, float t);

}  // namespace ws
