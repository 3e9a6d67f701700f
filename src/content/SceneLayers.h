#pragma once
#include "platform/core/Component.h"

/// The physics layers outdoor scenes put things on, and the component that sets up which
/// of them meet. The animals' trigger volumes (their sense of what comes near) are big
/// boxes standing in the ground: testing them against the terrain's triangles every step
/// would cost more than all else the animals do, and a sense never needs the ground.
/// Put one on any object of a scene with animals (the terrain); it acts when it wakes.
class SceneLayers : public ws::Component {
    WS_COMPONENT(SceneLayers)
  public:
    /// Terrain, rocks, logs and buildings.
    static constexpr int kGround = 8;
    /// An animal's own object, whose only collider is its trigger volume.
    static constexpr int kAnimalSenses = 9;
    /// An animal's head and body hit zones. Shots see them; other animals' senses do not,
    /// so an animal notices another only when their trigger volumes meet (a head poking
    /// into someone else's volume would otherwise tell the animal it was noticed itself).
    static constexpr int kHitZones = 10;

    void awake() override;
};
