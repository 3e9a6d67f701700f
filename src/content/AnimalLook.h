#pragma once
#include <functional>
#include <optional>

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
    float neckRise = 40.f;      ///< degrees above level the neck reaches at rest
    float neckThickness = 0.f;  ///< 0: four fifths of the head's smaller side
    ws::Vec3 head{0.25f, 0.25f, 0.45f};
    float legThickness = 0.12f;
    float thigh = 1.6f;  ///< width of the muscle at the top of each leg, in leg thicknesses (0: none)
    float tailLength = 0.3f;
    float tailDroop = 30.f;  ///< degrees below level the tail reaches back from the rump
    float armLength = 0.f;   ///< bipeds
    bool upright = true;     ///< bipeds: torso stands over the hips (an ape) or reaches forward (a dinosaur)
    float hunch = 0.f;       ///< upright bipeds: degrees the torso leans forward over the hips
    ws::Vec4 coat{0.55f, 0.38f, 0.22f, 1.f};
    ws::Vec4 belly{0.8f, 0.7f, 0.55f, 1.f};
    ws::Vec4 dark{0.2f, 0.15f, 0.1f, 1.f};  ///< hooves, paws, eyes
    /// Colours of single parts where a species differs from its coat (a fox's black
    /// stockings, an elk's dark neck); unset parts wear the coat.
    std::optional<ws::Vec4> legColor, lowerLegColor, neckColor, headColor;
    /// How far below the head's own shape its features hang (a trunk, a beard, a bell),
    /// metres: grazing brings the lowest of them, not the head, down to the grass.
    float headReach = 0.f;
    float snoutReach = 0.f;  ///< how far its muzzle reaches beyond the front of the head's shape, metres
    float walkSpeed = 1.5f, runSpeed = 6.f;
    float agentRadius = 0.5f;
    /// Adds the kind's own features (antlers, tusks, mane, trunk...) to the finished parts.
    std::function<void(ws::GameObject& root)> extras;

    static AnimalLook of(AnimalKind kind);

    ws::Vec4 legs() const { return legColor.value_or(coat); }
    ws::Vec4 neck() const { return neckColor.value_or(coat); }
    ws::Vec4 face() const { return headColor.value_or(coat); }
};
