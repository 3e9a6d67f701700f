#pragma once
// A fingerprint of everything a frame submits, so an unchanged frame need not be drawn
// again. Internal to the renderer.
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/render/Renderer.h"

namespace ws::gfx {

/// Folds 64-bit words into a hash. Each step (rotate, xor the word, multiply by an odd
/// constant) is one-to-one in the running value and in the word, so two frames that differ
/// in a single word never hash alike; only several changes at once could, by a 2^-64 chance.
class FrameHasher {
  public:
    void word(uint64_t w) { h_ = (std::rotl(h_, 23) ^ w) * 0x9E3779B97F4A7C15ull; }
    void number(float f) { word(std::bit_cast<uint32_t>(f)); }
    void number(uint32_t v) { word(v); }
    /// Raw bytes of an array of padding-free values, with its length.
    void bytes(const void* data, size_t size);
    uint64_t value() const { return h_ ^ (h_ >> 29); }

  private:
    uint64_t h_ = 0x243F6A8885A308D3ull;
};

/// The hash of the frame submitted since beginFrame(): frame size, environment, cameras,
/// every 3D draw, the canvas, and `resourceStamp` (a changed material or texture draws
/// differently under the same id).
uint64_t hashFrame(const Renderer::Impl& frame);

}  // namespace ws::gfx
