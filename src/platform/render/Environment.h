#pragma once
#include <glm/vec3.hpp>

#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// Light, fog and sky of the frame, as an environment switcher (Forest, Snow, Desert,
/// city) sets them. Everything lit by the mesh shader uses these values.
struct Environment {
    /// Unit vector pointing from the ground towards the sun.
    glm::vec3 sunDirection{0.35f, 0.8f, -0.45f};
    Color sunColor{1.0f, 0.95f, 0.82f, 1.0f};
    /// Ambient light from above and from below; surfaces blend between them by their normal.
    Color ambientSky{0.42f, 0.47f, 0.55f, 1.0f};
    Color ambientGround{0.28f, 0.25f, 0.2f, 1.0f};

    /// Exponential-squared fog: visibility = exp(-(distance * density)^2).
    bool fogEnabled = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    float fogDensity = 0.01f;  ///< per metre

    /// Sky gradient drawn by cameras that clear to the sky.
    Color skyTop{0.25f, 0.45f, 0.8f, 1.0f};
    Color skyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
    Color skyGround{0.45f, 0.45f, 0.42f, 1.0f};  ///< below the horizon
    bool sunDisc = true;                         ///< a bright disc and halo around the sun
};

}  // namespace ws::gfx
