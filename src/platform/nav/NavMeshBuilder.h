#pragma once
#include <cstdint>
#include <memory>

#include "platform/nav/NavBakeInput.h"
#include "platform/nav/NavBakeSettings.h"

namespace ws {

class NavBakeCache;
class NavMesh;

/// Bakes navigation meshes from scene geometry, tile by tile on several threads, and
/// skips the bake when a cache already holds the result for the same input.
class NavMeshBuilder {
  public:
    explicit NavMeshBuilder(NavBakeSettings settings = {});

    /// Looks bakes up in `cache` first and stores new ones there. Not owned; it must
    /// outlive the builder's use of it. Null: always bake.
    void setCache(NavBakeCache* cache) { cache_ = cache; }

    const NavBakeSettings& settings() const { return settings_; }

    /// The navigation mesh of `input`, from the cache or baked now. Null (logged) when
    /// the input is malformed or nothing in it is walkable.
    std::shared_ptr<NavMesh> build(const NavBakeInput& input);

    /// Content key of `input` baked with `settings`: equal inputs give equal keys.
    static uint64_t contentKey(const NavBakeInput& input, const NavBakeSettings& settings);

    /// Bakes actually run (cache hits not counted) by every builder in this process.
    static int bakeCount();

  private:
    std::shared_ptr<const std::vector<uint8_t>> bake(const NavBakeInput& input);

    NavBakeSettings settings_;
    NavBakeCache* cache_ = nullptr;
};

}  // namespace ws
