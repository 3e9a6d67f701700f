#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/scene/SpriteTextures.h"

/// The game's sprites drawn with canvas shapes: thin lines stay sharp at any size.
namespace sprites {

/// A crosshair of four ticks around a gap (and, with `dot`, a centre dot), outlined for
/// contrast.
void crosshair(ws::gfx::Canvas& canvas, ws::gfx::RectF r, ws::gfx::Color tint, bool dot);
/// The lens's radius in the scope's reticle, as a share of the shorter side of its rectangle.
inline constexpr float kScopeLensRadius = 0.47f;

/// The scope's reticle over the whole of `r`: black around the lens with a shaded rim and
/// the tube's end, a fine duplex reticle with mil dots and a lit centre dot.
void scopeReticle(ws::SpriteTextures& textures, ws::gfx::Canvas& canvas, ws::gfx::RectF r, ws::gfx::Color tint);
/// The lens's tint: a disc of `tint` filling the middle of `r`.
void scopeTint(ws::SpriteTextures& textures, ws::gfx::Canvas& canvas, ws::gfx::RectF r, ws::gfx::Color tint);

}  // namespace sprites
