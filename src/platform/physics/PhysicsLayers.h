#pragma once
#include <cstdint>

namespace ws {

/// Collision layers 0..31. Every collider sits on exactly one layer; queries take a
/// 32-bit mask with bit `n` standing for layer `n`.
inline constexpr int kLayerCount = 32;
/// Layer 0: what a collider gets unless it asks for another.
inline constexpr int kDefaultLayer = 0;
/// Layer 2: colliders the default query mask does not see (they still collide).
inline constexpr int kIgnoreRaycastLayer = 2;
/// Every layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
/// Every layer except the ignore-raycast layer: the default mask of all queries.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

/// The mask bit of one layer (0 for a layer outside 0..31).
constexpr uint32_t layerBit(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? (1u << layer) : 0u;
}

}  // namespace ws
