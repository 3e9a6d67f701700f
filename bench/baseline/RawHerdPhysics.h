#pragma once
#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/physics/ColliderDesc.h"

namespace ws {

class TerrainData;

/// A herd's physics done straight on Bullet, for pricing the physics service against:
/// each animal is one kinematic rigid body whose compound holds its hit zones, moved in
/// place (btCompoundShape::updateChildTransform) every step, plus its sense trigger as a
/// collision object without contact response that follows the body. Pairs are filtered
/// by the same layer table and the same rules as the service's (solid kinematic and
/// static bodies never meet each other; triggers meet whatever their layers allow).
/// Each step it lists the touching pairs and tells which began and which ended, as the
/// service's contact and trigger tracking does. The game never uses it.
class RawHerdPhysics {
  public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    /// `collides[n]`: bit m set when layer n meets layer m.
    RawHerdPhysics(std::shared_ptr<const TerrainData> ground, int groundLayer,
                   const std::array<uint32_t, 32>& collides);
    ~RawHerdPhysics();
    RawHerdPhysics(const RawHerdPhysics&) = delete;
    RawHerdPhysics& operator=(const RawHerdPhysics&) = delete;

    /// A new animal: `zones` are boxes, spheres or capsules (offset = their centre on the
    /// zone's own object), `sense` the trigger on the animal's own object. Its index.
    int add(const std::vector<ColliderDesc>& zones, const ColliderDesc& sense, int bodyLayerBits);
    /// Where the animal's object and each of its zones' objects are (world poses, zones in
    /// the order added). Takes effect in the next step, as a kinematic body's move does.
    void move(int animal, const Pose& root, const Pose* zones);
    /// One Bullet step of `dt`, then the touching pairs and their changes.
    void step(float dt);

    size_t touchingPairs() const { return previous_.size(); }
    size_t changesLastStep() const { return changes_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::pair<const void*, const void*>> current_, previous_;
    size_t changes_ = 0;
};

}  // namespace ws
