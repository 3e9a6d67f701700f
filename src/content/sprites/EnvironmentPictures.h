#pragma once

#include "platform/render/ImageData.h"

/// The painted pictures of the hunting-ground choice and the gun shop. Deterministic: the
/// same pixels on every run.
namespace sprites {

/// A summer valley: pines and broadleaf woods round a meadow and a pond.
ws::gfx::ImageData forestPicture();
/// Snowy pines under white peaks in a cold, hazy light.
ws::gfx::ImageData snowPicture();
/// Dunes below red mesas, cacti in the foreground, a hot pale sky.
ws::gfx::ImageData desertPicture();
/// A padlock badge: gold shackle over a dark body with a keyhole.
ws::gfx::ImageData padlock();
/// A gold coin with a raised rim and a star.
ws::gfx::ImageData coin();

}  // namespace sprites
