#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/ImageData.h"
#include "platform/render/scene/SpriteTextures.h"

/// The mode screen's pictures: one painted scene per game mode (bold low-poly shapes that
/// read at half size, corners cut round to sit on the rounded cards) and the drawn highlight
/// round a chosen one.
namespace sprites {

/// Dawn over a forest ridge seen through a rifle scope, a stag in the crosshairs.
ws::gfx::ImageData huntingMode();
/// A lion charging down a dusty farm lane, barn, silo and town behind.
ws::gfx::ImageData survivalMode();
/// A giant beast smashing a burning skyline at night.
ws::gfx::ImageData rampageMode();

/// A soft glowing rim just inside `r`, fading inwards: the highlight of a chosen card.
void glowRim(ws::gfx::Canvas& canvas, ws::gfx::RectF r, ws::gfx::Color tint);

}  // namespace sprites
