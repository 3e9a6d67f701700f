#pragma once
#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// How a surface looks. The final colour is vertex colour x material colour x draw tint
/// (x texture), lit by the sun and ambient light unless unlit, then fogged.
struct MaterialDesc {
    Color color{1.0f};
    TextureId texture{};  ///< none: untextured
    bool lit = true;      ///< false: full-bright (glows, sky cards, UI-like props)
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;  ///< draws back faces too (leaves, flags, grass cards)
    bool fog = true;           ///< false ignores the fog (lights far away stay visible)
    /// Texels with alpha below this are cut out (0: off). Cut-outs still write depth.
    float alphaCutoff = 0.0f;
    /// One flat colour per triangle, lit at its last corner: the faceted low-poly look on
    /// meshes with shared (smooth) vertices, which cost a third of faceted ones to draw.
    /// Untextured materials only.
    bool faceted = false;
};

}  // namespace ws::gfx
