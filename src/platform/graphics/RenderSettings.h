#pragma once
#include "platform/core/Math.h"

namespace ws {

/// Sky, fog and light of the open scene (the environment switcher sets them).
struct RenderSettings {
    bool fog = false;
    Vec4 fogColor{0.7f, 0.75f, 0.8f, 1.f};
    float fogDensity = 0.01f;  ///< exponential-squared density per unit
    Vec4 skyTop{0.28f, 0.48f, 0.78f, 1.f};
    Vec4 skyHorizon{0.72f, 0.82f, 0.9f, 1.f};
    Vec4 ambient{0.42f, 0.45f, 0.5f, 1.f};
    Vec3 sunDirection{-0.4f, -0.8f, 0.45f};  ///< the way the light travels
    Vec4 sunColor{1.f, 0.96f, 0.88f, 1.f};

    /// The settings in force (one set per process; scenes set them when they open).
    static RenderSettings& current();
};

}  // namespace ws
