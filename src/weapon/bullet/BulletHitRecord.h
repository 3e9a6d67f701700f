#pragma once
#include "platform/core/Math.h"

namespace ws {
class Collider;
}

/// What a bullet struck, as a hit zone is told: valid for the physics step it is made in.
struct BulletHitRecord {
    ws::Vec3 point{0.f};
    ws::Vec3 normal{0.f, 1.f, 0.f};
    ws::Collider* collider = nullptr;
    /// Placement of the struck object.
    ws::Vec3 position{0.f};
    ws::Quat rotation{1.f, 0.f, 0.f, 0.f};
};
