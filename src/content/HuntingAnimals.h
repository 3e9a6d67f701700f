#pragma once
#include <string>

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The hunted animals of the hunting scene: fifteen species, one template each, as the
/// children of one parent in child-number order. The level controller copies them to the
/// spawn spots; their names are the names the objective shows.
namespace huntinganimals {
/// Species by child number.
inline constexpr int kSpecies = 15;
const char* name(int child);
/// The parent ("Targets", switched off so the templates themselves never play) with the
/// fifteen templates under it. Each has "Head" and "Body" hit zones, hunted-animal health
/// with dead bodies 0 … 2 (2 after a head shot), the behaviour of its temperament and its
/// sounds.
ws::GameObject& addTemplates(ws::Scene& scene);
}  // namespace huntinganimals
