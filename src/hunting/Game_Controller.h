#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/scene/Terrain.h"
#include "platform/ui/Image.h"
#include "state/EnvironmentFlags.h"

/// The look of a sky: the colours the renderer blends from the top of the sky down to the
/// horizon, and the ambient light under it.
struct SkyLook {
    ws::Vec4 top{0.28f, 0.48f, 0.78f, 1.f};
    ws::Vec4 horizon{0.72f, 0.82f, 0.9f, 1.f};
    ws::Vec4 ambient{0.42f, 0.45f, 0.5f, 1.f};
    ws::Vec4 sun{1.f, 0.96f, 0.88f, 1.f};
};

/// The colours a ground takes by height and slope (what a terrain's material is here).
struct GroundLook {
    ws::Vec4 low{0.33f, 0.45f, 0.2f, 1.f};
    ws::Vec4 high{0.45f, 0.5f, 0.28f, 1.f};
    ws::Vec4 slope{0.42f, 0.36f, 0.28f, 1.f};
};

/// The environment switcher of the hunting scene. When it is made it dresses the one scene
/// as Forest, Snow or Desert, whichever flag the environment selection set: sky, fog,
/// falling snow, water, rocks and grass, the scope lens and the materials of eight groups of
/// scenery meshes. With no flag set the scene keeps its dressing as built.
class Game_Controller : public ws::Component {
    WS_COMPONENT(Game_Controller)
  public:
    /// Environment flags: the environment selection sets exactly one. Not saved. They live
    /// in the run state, where the menus (which know nothing of this scene) set them.
    static inline bool& Snow = EnvironmentFlags::Snow;
    static inline bool& Forest = EnvironmentFlags::Forest;
    static inline bool& Desert = EnvironmentFlags::Desert;

    ws::Ref<ws::GameObject> Snowfalling;
    /// Not used.
    ws::Ref<ws::GameObject> Raining;
    ws::Ref<ws::GameObject> water;
    ws::Material SnowCliff, SnowDirtEdge, SnowGroudBrush, SnowTrees, SnowWallRoof, SnowPiper, SnowTexFased;
    GroundLook SnowTerrain;
    /// ForestGroudBrush, ForestTrees and ForestTerrain are not used: Forest takes TreeForest
    /// for brush and trees and JungleTerrian for the ground.
    ws::Material ForestCliff, ForestDirtEdge, ForestGroudBrush, ForestTrees, ForestWallRoof, ForestPiper,
        ForestTexFased;
    GroundLook ForestTerrain;
    GroundLook JungleTerrian;
    ws::Material TreeForest;
    ws::Ref<ws::GameObject> Grasses;
    ws::Material DesertCliff, DesertDirtEdge, DesertGroudBrush, DesertTrees, DesertWallRoof, DesertPiper,
        DesertTexFased;
    GroundLook DesertTerrain;
    /// The eight mesh groups whose material changes with the environment (the ground is a
    /// terrain, so its group holds terrains).
    std::vector<ws::Ref<ws::MeshRenderer>> CliffMesh, DirtEdgeMesh, GroundBrushMesh, TreeMesh, WallMesh, PipeMesh,
        TexFasedMesh;
    std::vector<ws::Ref<ws::Terrain>> TerrainMesh;
    /// The scope's lens; its tint is replaced by the environment's entry of ScopeCupemap
    /// (0 Forest, 1 Snow, 2 Desert).
    ws::Ref<ws::Image> ScopeMaterial;
    std::vector<ws::Vec4> ScopeCupemap;
    /// Skies: 0 Snow, 1 Desert, 2 Forest.
    std::vector<SkyLook> skyboxes;
    /// Rock sets: 0 Snow, 1 Desert.
    std::vector<ws::Ref<ws::GameObject>> rocks;

    static inline ws::Ref<Game_Controller> _instance;
    static Game_Controller* instance();

    void awake() override;
};
