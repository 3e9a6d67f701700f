#pragma once

#include <glm/vec3.hpp>

namespace ws {

/// Where the ears are: usually the active camera. Directions need not be
/// normalised; forward and up must not be parallel.
struct ListenerPose {
    glm::vec3 position{0.0f};             ///< metres
    glm::vec3 forward{0.0f, 0.0f, 1.0f};  ///< +Z is forward in our world
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

}  // namespace ws
