#pragma once
#include <string_view>

#include "platform/render/ImageData.h"

namespace ws {

/// Paints the textured sprites of SpriteLibrary ("disc", "ring", "glow", "vignette",
/// "scope_mask", "menu_backdrop"). Empty for any other name. Deterministic: the same
/// picture on every run.
gfx::ImageData paintSprite(std::string_view name);

}  // namespace ws
