#pragma once
#include <string>

#include "platform/core/Math.h"

namespace ws {

/// How a surface is drawn: a colour multiplied into the shapes' own colours, an optional
/// procedural texture by name, lit or unlit, opaque or see-through.
struct Material {
    std::string name = "Default";
    Vec4 color{1.f};
    std::string texture;  ///< name of a procedural texture ("" = none)
    bool unlit = false;
    bool transparent = false;
    bool operator==(const Material&) const = default;
};

}  // namespace ws
