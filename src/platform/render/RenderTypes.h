#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/base/Handle.h"

namespace ws::gfx {

/// Renderer resources are named by generational handles: a default id is "none", and a
/// handle kept after its resource was destroyed reads as stale instead of reaching a
/// resource that reused the slot.
using MeshId = Handle<struct MeshTag>;
using MaterialId = Handle<struct MaterialTag>;
using TextureId = Handle<struct TextureTag>;
using TerrainId = Handle<struct TerrainTag>;

/// Colour as red, green, blue, alpha in 0..1 (display values, no gamma conversion).
using Color = glm::vec4;

/// A colour from 0..255 components, the way art tables write them.
inline Color rgb255(int r, int g, int b, int a = 255) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

/// An axis-aligned rectangle: top-left corner (x, y), width w and height h. Canvas rects
/// are in canvas units with y going down; camera viewports are fractions of the frame.
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

/// How a transparent surface is combined with what lies behind it.
enum class BlendMode : uint8_t {
    Opaque,    ///< writes depth, no blending
    Alpha,     ///< classic transparency, sorted back to front, no depth write
    Additive,  ///< adds light (glows, fire, muzzle flash); fog fades it to nothing
};

}  // namespace ws::gfx
