#include "platform/render/scene/BlobShadows.h"

#include <algorithm>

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

void collect(const Transform& t, Bounds& bounds, int& parts) {
    const GameObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    if (const MeshRenderer* r = o.getComponent<MeshRenderer>(); r && r->isActiveAndEnabled() && r->castShadows) {
        bounds.add(r->worldBounds());
        ++parts;
    }
    for (const Transform* c : t.children()) collect(*c, bounds, parts);
}

}  // namespace

int drawBlobShadows(const Scene& scene, gfx::Renderer& renderer) {
    const Terrain* ground = scene.findFirst<Terrain>();
    if (ground == nullptr || !ground->data) return 0;
    int drawn = 0;
    for (const auto& o : scene.objects()) {
        if (o->transform().parent() != nullptr || !o->activeInHierarchy()) continue;
        if (o->getComponent<MeshRenderer>() != nullptr) continue;  // a model of its own parts is a root without one
        Bounds b;
        int parts = 0;
        collect(o->transform(), b, parts);
        if (parts < kMinParts || b.empty()) continue;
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
