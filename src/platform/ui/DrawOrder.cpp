/*
 * Flattens the scene's canvases into one bottom-first list of objects. Outermost canvases are
 * picked and sorted first, then each hierarchy is walked depth first.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"

namespace ws::draw_order {
namespace {

// Starts at the parent, so a canvas never counts as inside itself. A nested canvas is reached
// through its outer one; listing it as a root too would visit its objects twice.
bool insideAnotherCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t != nullptr; t = t->parent())
        if (t->gameObject().getComponent<Canvas>() != nullptr) return true;
    return false;
}

void collect(GameObject& o, std::vector<GameObject*>& out) {
    // Returning here drops the whole subtree, not just this object.
    if (!o.activeInHierarchy() || o.isTemplate()) return;
    out.push_back(&o);
    for (const Transform* k : o.transform().children()) collect(k->gameObject(), out);
}

}  // namespace

std::vector<const Canvas*> canvases(const Scene& scene) {
    std::vector<const Canvas*> roots;
    for (const Canvas* c : scene.registry().all<Canvas>())
        if (c->isActiveAndEnabled() && !c->gameObject().isTemplate() && !insideAnotherCanvas(*c)) roots.push_back(c);
    // Stable, so canvases with equal sortOrder keep the registry's order.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

std::vector<GameObject*> objects(const Scene& scene) {
    std::vector<GameObject*> out;
    for (const Canvas* c : canvases(scene)) collect(c->gameObject(), out);
    return out;
}

}  // namespace ws::draw_order
