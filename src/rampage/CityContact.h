#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/physics/scene/Collision.h"

class AudioScript;
namespace ws {
class Collider;
class GameObject;
}  // namespace ws

/// The steps every smashable city object is made of, in the order a contact takes them.
/// A contact is a solid one (the animal's body, a thrown car) or the entry of a striking
/// trigger (a kick, the lifting hands, a ground punch's shock): both come down to the
/// object on the other side.
namespace city_contact {

/// The other side of a solid contact: the collider's own object, so a tagged head on an
/// untagged body counts as a head.
const ws::GameObject* otherOf(const ws::Collision& contact);
const ws::GameObject* otherOf(const ws::Collider& trigger);
/// The other side carries `tag`.
bool touchedBy(const ws::GameObject* other, std::string_view tag);
bool touchedBy(const ws::Collision& contact, std::string_view tag);
/// Hands the object's body to the physics simulation (nothing without a body).
void makeDynamic(ws::Component& self);
void gravityOn(ws::Component& self);
/// One force of `force` along the object's own forward (nothing without a body).
void push(ws::Component& self, float force);
/// Adds to the run's rampage score, and counts the object among those that scored.
void addScore(ws::Component& self, float amount);
/// Counts the object as wrecked under `kind` the first time (`counted` remembers it).
void wrecked(bool& counted, std::string_view kind);
/// The scene's sound player, or nullptr when the scene has none (the sound is skipped).
AudioScript* sounds();

}  // namespace city_contact
