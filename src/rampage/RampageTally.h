#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>

namespace ws {
class GameObject;
}

/// What the current rampage mission has wrecked so far, for its report: the distinct city
/// objects that scored, what was destroyed by kind ("car", "building", "tree" …) and the
/// civilians knocked down. Process-wide like the score it explains; cleared when a mission
/// starts. Nothing here is saved.
class RampageTally {
  public:
    /// A new mission: everything back to zero.
    static void reset();
    /// A contact of `object` added to the score (each object counts once).
    static void scored(const ws::GameObject& object);
    /// An object of `kind` is wrecked: knocked over, exploded or collapsed. Call once per object.
    static void destroyed(std::string_view kind);
    static void civilianDown();

    static int objectsHit() { return int(scored_.size()); }
    static const std::map<std::string, int, std::less<>>& destroyedByKind() { return destroyed_; }
    static int civiliansDown() { return civiliansDown_; }

  private:
    static inline std::unordered_set<const ws::GameObject*> scored_;
    static inline std::map<std::string, int, std::less<>> destroyed_;
    static inline int civiliansDown_ = 0;
};
