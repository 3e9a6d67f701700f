#pragma once
#include "platform/core/System.h"
#include "platform/render/scene/MaterialCache.h"
#include "platform/render/scene/MeshCache.h"
#include "platform/render/scene/TerrainCache.h"
#include "platform/render/scene/UiPainter.h"

namespace ws {

namespace gfx {
class Renderer;
}

/// What the last frame drew, for tests and statistics.
struct SceneDrawCounts {
    int cameras = 0;
    int meshes = 0;  ///< mesh renderers submitted
    int terrains = 0;
    int shadows = 0;  ///< blob shadows under creatures
    int particleSystems = 0;
    int lines = 0;
    int widgets = 0;  ///< user-interface images, sliders and texts
};

/// Draws the open scene through the renderer in the present phase of every frame:
/// enabled cameras in depth order, visible mesh renderers (one shared mesh per distinct
/// shape list, one renderer material per distinct material, the outline highlight),
/// terrains, blob shadows under creatures, particles as billboards, line renderers, the
/// render settings' light, fog and sky, then the user interface over everything.
///
/// It runs beginFrame() to endFrame() of the renderer; showing the frame (present() or a
/// screenshot) is the caller's, after World::runFrame. The renderer must outlive the
/// system (add the system to a world that the renderer outlives). User-interface images
/// name their pictures in `sprites`, which the game's set-up hands over.
class RenderSystem : public System {
  public:
    explicit RenderSystem(gfx::Renderer& renderer, SpriteLibrary sprites = {});

    SystemSlot slot() const override { return SystemSlot::Rendering; }
    void present(World& world) override;
    void sceneClosing(World& world, Scene& scene) override;

    gfx::Renderer& renderer() { return *renderer_; }
    /// Distinct shape lists made into meshes so far (equal lists share one).
    size_t meshCount() const { return meshes_.size(); }
    size_t materialCount() const { return materials_.size(); }
    size_t terrainCount() const { return terrains_.size(); }
    const SceneDrawCounts& lastFrame() const { return counts_; }

    /// Draws `scene` as one frame (beginFrame to endFrame), as present() does.
    void drawFrame(const Scene* scene);

  private:
    void drawWorld(const Scene& scene);

    gfx::Renderer* renderer_;
    MeshCache meshes_;
    MaterialCache materials_;
    TerrainCache terrains_;
    UiPainter ui_;
    SceneDrawCounts counts_;
};

}  // namespace ws
