/*
 * Draws one scene per frame by walking its registered components and submitting each kind to the
 * renderer. present() passes the world's scene to drawFrame(), which brackets everything between
 * beginFrame() and endFrame(): the environment first, then drawWorld(), then the user interface.
 * The mesh, material and terrain caches turn components into renderer ids, so the expensive
 * resources are built once and later frames only submit them. The counts are reset at the start of
 * a frame and filled in as things are submitted.
 */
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

namespace {
// Keeps the layer within 0 to 31, one bit each in a 32-bit mask; layer 33 would wrap to 1.
uint8_t layerOf(const Component& c) {
    return uint8_t(c.gameObject().layer() & 31);
}
}  // namespace

RenderSystem::RenderSystem(gfx::Renderer& renderer, SpriteLibrary sprites)
    : renderer_(&renderer),
      meshes_(renderer),
      materials_(renderer),
      terrains_(renderer),
      ui_(renderer, std::move(sprites)) {
    // Widgets are laid out on a canvas that is always Canvas::referenceHeight units tall.
    renderer.canvas().setReference({Canvas::referenceWidth, Canvas::referenceHeight}, 1.f);
}

void RenderSystem::present(World& world) {
    drawFrame(world.scene());
}

// Frees only terrains whose height grid has already been released; one still held stays until a
// later call or the cache's end. Meshes and materials are kept for the next scene.
void RenderSystem::sceneClosing(World&, Scene&) {
    terrains_.prune();
}

// A null scene still gives a complete frame with the environment set and all counts zero. The
// interface is painted here and not in drawWorld(), so a menu scene without cameras still shows
// its widgets.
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
    // Kind by kind, each in creation order: the renderer keeps one list per kind, so this
    // is the order it has always seen.
    const ComponentRegistry& listed = scene.registry();
    for (const MeshRenderer* r : listed.all<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const gfx::MeshId mesh = meshes_.meshFor(*r);
        // A renderer without shapes has no mesh, so it is skipped before a material is made for
        // it.
        if (!mesh) continue;
        gfx::DrawItem d;
        d.mesh = mesh;
        d.material = materials_.materialFor(r->material);
        d.model = r->transform().localToWorld();
        d.layer = layerOf(*r);
        d.outline = r->outline;
        d.outlineColor = r->outlineColor;
        renderer_->draw(d);
        ++counts_.meshes;
    }
    for (const Terrain* t : listed.all<Terrain>()) {
        if (!t->isActiveAndEnabled()) continue;
        const gfx::TerrainId id = terrains_.terrainFor(*t);
        if (!id) continue;
        renderer_->drawTerrain(id, layerOf(*t));
        ++counts_.terrains;
    }
    for (const ParticleSystem* p : listed.all<ParticleSystem>()) {
        if (!p->isActiveAndEnabled() || p->particles().empty()) continue;
        std::vector<gfx::Billboard> boards;
        boards.reserve(p->particles().size());
        for (const Particle& q : p->particles()) boards.push_back({q.position, p->sizeOf(q), p->colorOf(q), 0.f});
        gfx::BillboardStyle style;
        style.blend = gfx::BlendMode::Alpha;
        style.layer = layerOf(*p);
        renderer_->drawBillboards(boards, style);
        ++counts_.particleSystems;
    }
    // Declared outside the loop so that its storage is reused from one line to the next.
    std::vector<glm::vec3> points;
    for (const LineRenderer* l : listed.all<LineRenderer>()) {
        // Fewer than two points make no segment.
        if (!l->isActiveAndEnabled() || l->points.size() < 2) continue;
        points.assign(l->points.begin(), l->points.end());
        renderer_->drawLine(points, l->width, l->color, layerOf(*l));
        ++counts_.lines;
    }
}

}  // namespace ws
