#pragma once
#include <vector>

namespace ws {

class Canvas;
class GameObject;
class Scene;

/// The order the user interface is drawn in, bottom first. The painter draws by it and the
/// pointer finds the top-most widget by it, so what a player sees on top is what a press
/// reaches.
namespace draw_order {

/// The shown canvases (active and enabled, not inside another canvas) by sortOrder, then
/// creation.
std::vector<const Canvas*> canvases(const Scene& scene);

/// Every active object of the shown canvases, bottom first: canvas by canvas, each one's
/// hierarchy depth first, parents before their children and earlier siblings before later
/// ones. Objects outside every canvas are never drawn and never visited.
std::vector<GameObject*> objects(const Scene& scene);

}  // namespace draw_order
}  // namespace ws
