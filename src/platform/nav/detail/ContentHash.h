#pragma once
// Internal to ws_nav: content hashing for the bake cache.
#include <cstddef>
#include <cstdint>

namespace ws {
struct NavBakeInput;
struct NavBakeSettings;

namespace navdetail {

/// 64-bit FNV-1a over raw bytes; stable across runs and builds of the same platform.
class ContentHash {
  public:
    void add(const void* data, size_t size);
    template <class T>
    void addValue(const T& value) {
        add(&value, sizeof(T));
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 1469598103934665603ull;
};

/// Key of a bake: the same input and settings give the same key.
uint64_t bakeKey(const NavBakeInput& input, const NavBakeSettings& settings);

/// Checksum of a stored blob (detects truncated or damaged cache files).
uint64_t checksum(const void* data, size_t size);

}  // namespace navdetail
}  // namespace ws
