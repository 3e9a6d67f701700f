#pragma once
#include <functional>

#include "content/AnimalKind.h"
#include "content/clips/ClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

/// Proportions and colours of one kind of animal, in metres: what the model builder
/// needs to put its parts together and what the clips need to move them.
struct AnimalLook {
    BodyPlan plan = BodyPlan::Quadruped;
    float hipHeight = 0.9f;           ///< ground to the hips (legs are this long)
    ws::Vec3 body{0.5f, 0.5f, 1.2f};  ///< torso width, height, length
    float neckLength = 0.5f;
    float neckRise = 40.f;  ///< degrees above level the neck reaches at rest
    ws::Vec3 head{0.25f, 0.25f, 0.45f};
    float legThickness = 0.12f;
    float tailLength = 0.3f;
    float armLength = 0.f;  ///< bipeds
    bool upright = true;    ///< bipeds: torso stands over the hips (an ape) or reaches forward (a dinosaur)
    ws::Vec4 coat{0.55f, 0.38f, 0.22f, 1.f};
    ws::Vec4 belly{0.8f, 0.7f, 0.55f, 1.f};
    ws::Vec4 dark{0.2f, 0.15f, 0.1f, 1.f};
    float walkSpeed = 1.5f, runSpeed = 6.f;
    float agentRadius = 0.5f;
    /// Adds the kind's own features (antlers, tusks, mane, trunk...) to the finished parts.
    std::function<void(ws::GameObject& root)> extras;

    static AnimalLook of(AnimalKind kind);
};
