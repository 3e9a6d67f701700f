#include "platform/graphics/VisibilitySystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace ws {

void VisibilitySystem::present(World& world) {
    Scene* scene = world.scene();
    visible_ = 0;
    if (scene == nullptr) return;
    struct View {
        Frustum frustum;
        uint32_t mask;
    };
    std::vector<View> views;
    for (Camera* c : scene->registry().all<Camera>())
        if (c->isActiveAndEnabled()) views.push_back({c->frustum(), c->cullingMask});
    std::vector<Ref<MeshRenderer>> changed;
    // Every renderer of the scene, shown or not: one that went out of sight must say so.
    for (MeshRenderer* r : scene->registry().all<MeshRenderer>()) {
        bool seen = false;
        if (r->isActiveAndEnabled()) {
            const Bounds b = r->worldBounds();
            const uint32_t bit = 1u << r->gameObject().layer();
            for (const View& v : views)
                if ((v.mask & bit) && v.frustum.intersectsBox(b)) {
                    seen = true;
                    break;
                }
        }
        if (seen) ++visible_;
        if (seen != r->visible_) {
            r->visible_ = seen;
            changed.push_back(Ref<MeshRenderer>(r));
        }
    }
    // Notices after the pass: a handler may add or remove renderers.
    for (const Ref<MeshRenderer>& ref : changed) {
        MeshRenderer* r = ref.get();
        if (r == nullptr) continue;
        const bool seen = r->visible_;
        GameObject& o = r->gameObject();
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            if (seen)
                c.onBecameVisible();
            else
                c.onBecameInvisible();
        }
    }
}

}  // namespace ws
