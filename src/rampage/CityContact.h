#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/physics/scene/Collision.h"

class AudioScript;

/// The steps every smashable city object is made of, in the order a contact takes them.
namespace city_contact {

/// The other side of the contact carries `tag` (the collider's own object, so a tagged
/// head on an untagged body counts as a head).
bool touchedBy(const ws::Collision& contact, std::string_view tag);
/// Hands the object's body to the physics simulation (nothing without a body).
void makeDynamic(ws::Component& self);
void gravityOn(ws::Component& self);
/// One force of `force` along the object's own forward (nothing without a body).
void push(ws::Component& self, float force);
/// Adds to the run's rampage score.
void addScore(float amount);
/// The scene's sound player, or nullptr when the scene has none (the sound is skipped).
AudioScript* sounds();

}  // namespace city_contact
