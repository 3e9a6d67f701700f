#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace ws {
class GameObject;
}

/// The built-in brawler's way through the city: straight to where it is going while nothing
/// big (a building, a tall wall, the city's edge) stands between, else out onto the nearest
/// street, along the streets' grid to the street nearest the goal, and in from there — as a
/// player who knows the city's plan walks it. Without the city's grid (another rampage
/// scene) it goes straight and leaves getting round things to the one walking.
class RampageRoute {
  public:
    /// A new way from `from` to `to` (ground points); `goal` is the object there, which never
    /// counts as standing in the way. `streets`: the city's grid of streets is there to use.
    void plan(const ws::Vec3& from, const ws::Vec3& to, const ws::GameObject* goal, bool streets);
    /// The point to head for from `at`: the farthest of the next waypoints in clear sight
    /// (the ones passed are dropped). The goal itself once nothing else is left.
    ws::Vec3 next(const ws::Vec3& at);
    /// Metres left to walk from `at` along the waypoints to the goal.
    float remaining(const ws::Vec3& at) const;
    /// Waypoints left before the goal.
    int left() const { return int(points_.size()) - 1; }

    /// Nothing big stands on the way from `a` to `b` at the animal's chest height (what
    /// belongs to `goal` aside, and anything small enough to be knocked over on the way).
    static bool clear(const ws::Vec3& a, const ws::Vec3& b, const ws::GameObject* goal);
    /// The nearest point on the city's streets to `p`.
    static ws::Vec3 onStreet(const ws::Vec3& p);

  private:
    std::vector<ws::Vec3> points_;
    const ws::GameObject* goal_ = nullptr;
};
