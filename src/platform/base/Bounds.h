#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace ws {

/// An axis-aligned box in metres, in world space or in a model's own space. A default box
/// is empty (min above max) and grows with add().
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    void add(const glm::vec3& p);
    /// Grows to hold `b` too; an empty `b` changes nothing.
    void add(const Bounds& b);
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return empty() ? glm::vec3(0) : max - min; }
    /// Radius of the sphere around center() that holds the box.
    float radius() const;
    /// True when `p` lies inside or on the box.
    bool contains(const glm::vec3& p) const;
    /// The box that holds this box after `m` moved it (its eight corners transformed).
    Bounds transformed(const glm::mat4& m) const;
};

}  // namespace ws
