#include "platform/render/scene/RenderSystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/scene/Terrain.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/BlobShadows.h"
#include "platform/render/scene/SceneViews.h"
#include "platform/ui/Canvas.h"

namespace ws {

RenderSystem::RenderSystem(gfx::Renderer& renderer, SpriteLibrary sprites)
    : renderer_(&renderer), meshes_(renderer), materials_(renderer), terrains_(renderer), ui_(renderer, std::move(sprites)) {
    // Widgets are laid out on a canvas that is always Canvas::referenceHeight units tall.
    renderer.canvas().setReference({Canvas::referenceWidth, Canvas::referenceHeight}, 1.f);
}

void RenderSystem::present(World& world) { drawFrame(world.scene()); }

void RenderSystem::sceneClosing(World&, Scene&) { terrains_.prune(); }

void RenderSystem::drawFrame(const Scene* scene) {
    counts_ = {};
    renderer_->beginFrame();
    renderer_->setEnvironment(environmentOf(RenderSettings::current()));
    if (scene != nullptr) {
        drawWorld(*scene);
        ui_.paint(*scene, renderer_->canvas());
        counts_.widgets = ui_.widgetsDrawn();
    }
    renderer_->endFrame();
}

void RenderSystem::drawWorld(const Scene& scene) {
    const std::vector<gfx::CameraView> cameras = sceneCameras(scene);
    for (const gfx::CameraView& v : cameras) renderer_->addCamera(v);
    counts_.cameras = int(cameras.size());
    if (cameras.empty()) return;  // nothing would see the world: a menu

    counts_.shadows = drawBlobShadows(scene, *renderer_);
    std::vector<glm::vec3> points;
    for (Component* c : scene.componentsInOrder()) {
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        const GameObject& o = c->gameObject();
        const auto layer = uint8_t(o.layer() & 31);
        if (const auto* r = dynamic_cast<const MeshRenderer*>(c)) {
            const gfx::MeshId mesh = meshes_.meshFor(*r);
            if (!mesh) continue;
            gfx::DrawItem d;
            d.mesh = mesh;
            d.material = materials_.materialFor(r->material);
            d.model = o.transform().localToWorld();
            d.layer = layer;
            d.outline = r->outline;
            d.outlineColor = r->outlineColor;
            renderer_->draw(d);
            ++counts_.meshes;
        } else if (const auto* t = dynamic_cast<const Terrain*>(c)) {
            const gfx::TerrainId id = terrains_.terrainFor(*t);
            if (!id) continue;
            renderer_->drawTerrain(id, layer);
            ++counts_.terrains;
        } else if (const auto* p = dynamic_cast<const ParticleSystem*>(c)) {
            if (p->particles().empty()) continue;
            std::vector<gfx::Billboard> boards;
            boards.reserve(p->particles().size());
            for (const Particle& q : p->particles()) boards.push_back({q.position, p->sizeOf(q), p->colorOf(q), 0.f});
            gfx::BillboardStyle style;
            style.blend = gfx::BlendMode::Alpha;
            style.layer = layer;
            renderer_->drawBillboards(boards, style);
            ++counts_.particleSystems;
        } else if (const auto* l = dynamic_cast<const LineRenderer*>(c)) {
            if (l->points.size() < 2) continue;
            points.assign(l->points.begin(), l->points.end());
            renderer_->drawLine(points, l->width, l->color, layer);
            ++counts_.lines;
        }
    }
}

}  // namespace ws
