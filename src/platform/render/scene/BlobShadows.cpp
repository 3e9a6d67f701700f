#include "platform/render/scene/BlobShadows.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Terrain.h"
#include "platform/render/Renderer.h"

namespace ws {

namespace {

constexpr int kMinParts = 3;            // fewer parts: a prop, not a creature
constexpr float kGroundContact = 0.6f;  // metres between the model's lowest point and the ground
constexpr float kDarkness = 0.42f;

const GameObject& rootOf(const GameObject& o) {
    const Transform* t = &o.transform();
    while (t->parent() != nullptr) t = t->parent();
    return t->gameObject();
}

}  // namespace

int drawBlobShadows(const Scene& scene, gfx::Renderer& renderer) {
    const Terrain* ground = Terrain::firstIn(scene);
    if (ground == nullptr || !ground->data) return 0;
    // A creature is a root object without a renderer of its own, drawn by the shown
    // shadow-casting renderers below it (the first renderer of each of its objects).
    struct Model {
        Bounds bounds;
        int parts = 0;
    };
    std::unordered_map<const GameObject*, Model> models;
    for (const MeshRenderer* r : scene.registry().all<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->castShadows) continue;
        if (r->gameObject().getComponent<MeshRenderer>() != r) continue;
        const GameObject& root = rootOf(r->gameObject());
        if (root.getComponent<MeshRenderer>() != nullptr) continue;  // a prop or a part, not a model
        Model& m = models[&root];
        m.bounds.add(r->worldBounds());
        ++m.parts;
    }
    if (models.empty()) return 0;
    int drawn = 0;
    for (const auto& o : scene.objects()) {  // the models in creation order
        const auto found = models.find(o.get());
        if (found == models.end()) continue;
        const Bounds& b = found->second.bounds;
        if (found->second.parts < kMinParts || b.empty()) continue;
        const Vec3 centre = b.center();
        const float groundY = ground->heightAt(centre.x, centre.z);
        if (b.min.y - groundY > kGroundContact) continue;
        const Vec3 normal = ground->data->normalAt(centre.x, centre.z);
        const float radius = 0.55f * std::max(b.size().x, b.size().z);
        renderer.drawBlobShadow({centre.x, groundY + 0.03f, centre.z}, normal, radius, kDarkness);
        ++drawn;
    }
    return drawn;
}

}  // namespace ws
