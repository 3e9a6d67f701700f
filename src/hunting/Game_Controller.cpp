/*
 * Dresses the scene once, in awake, for the environment whose flag is set. Each branch applies its
 * own fog and object switches straight away and records the remaining choices in a Dressing. The
 * shared tail then applies that record to the sky, the scope lens and the scenery groups. Empty
 * references and indices past a list's end are skipped, so a partly filled scene is dressed as far
 * as it goes.
 */
#include "hunting/Game_Controller.h"

#include "platform/core/Log.h"
#include "platform/graphics/RenderSettings.h"
#include "state/SharedInstance.h"

namespace {
void show(const ws::Ref<ws::GameObject>& o, bool on) {
    if (ws::GameObject* g = o.get()) g->setActive(on);
}
void showEntry(const std::vector<ws::Ref<ws::GameObject>>& list, size_t i, bool on) {
    if (i < list.size()) show(list[i], on);
}
/// A fog colour given on the 0 … 255 scale the artists pick it in.
ws::Vec4 byte(float r, float g, float b, float a) {
    // Divides alpha as well, so callers pass 255 for opaque; 152 becomes about 0.596.
    return ws::Vec4(r, g, b, a) / 255.f;
}
void paint(const std::vector<ws::Ref<ws::MeshRenderer>>& group, const ws::Material& material) {
    for (const auto& r : group)
        if (ws::MeshRenderer* renderer = r.get()) renderer->material = material;
}
void paint(const std::vector<ws::Ref<ws::Terrain>>& group, const GroundLook& look) {
    for (const auto& t : group)
        if (ws::Terrain* terrain = t.get()) {
            terrain->lowColor = look.low;
            terrain->highColor = look.high;
            terrain->slopeColor = look.slope;
        }
}
/// One environment's choice of sky, lens tint and materials (index into the scene's lists).
struct Dressing {
    // sky indexes skyboxes and lens indexes ScopeCupemap; the two lists number the environments
    // differently, so the values are not interchangeable.
    size_t sky, lens;
    // Pointers to the controller's own members, used only while awake runs.
    const ws::Material *cliff, *dirtEdge, *groundBrush, *trees, *wall, *pipe, *texFased;
    const GroundLook* terrain;
};
}  // namespace

Game_Controller* Game_Controller::instance() {
    return sharedInstance(_instance);
}

void Game_Controller::awake() {
    ws::RenderSettings& render = ws::RenderSettings::current();
    // The material pointers start null. Each branch that reaches the tail must fill all of them,
    // because the paint calls dereference them unchecked.
    Dressing d{};
    // The order of the tests decides if several flags are set: Snow wins over Desert, and Desert
    // over Forest.
    if (Snow) {
        ws::log("Snow Mode Activate");
        show(water, false);
        show(Snowfalling, true);
        render.fog = true;
        render.fogDensity = 0.013f;
        render.fogColor = byte(152, 152, 152, 255);
        showEntry(rocks, 0, true);
        showEntry(rocks, 1, false);
        // The values follow the field order of Dressing, so reordering its fields silently swaps
        // materials between groups.
        d = {0,
             1,
             &SnowCliff,
             &SnowDirtEdge,
             &SnowGroudBrush,
             &SnowTrees,
             &SnowWallRoof,
             &SnowPiper,
             &SnowTexFased,
             &SnowTerrain};
    } else if (Desert) {
        ws::log("Desert Mode Activate");
        render.fogDensity = 0.008f;
        showEntry(rocks, 1, true);
        showEntry(rocks, 0, false);
        show(Snowfalling, false);
        render.fogColor = byte(198, 164, 89, 255);
        d = {1,
             2,
             &DesertCliff,
             &DesertDirtEdge,
             &DesertGroudBrush,
             &DesertTrees,
             &DesertWallRoof,
             &DesertPiper,
             &DesertTexFased,
             &DesertTerrain};
    } else if (Forest) {
        ws::log("Forest Mode Activate");
        render.fogDensity = 0.008f;
        showEntry(rocks, 1, false);
        show(Grasses, true);
        showEntry(rocks, 0, false);
        show(Snowfalling, false);
        d = {2,
             0,
             &ForestCliff,
             &ForestDirtEdge,
             &TreeForest,
             &TreeForest,
             &ForestWallRoof,
             &ForestPiper,
             &ForestTexFased,
             &JungleTerrian};
    } else {
        return;  // no environment chosen: the scene stays as built
    }
    // With too few skies listed, the render settings keep the sky they already have.
    if (d.sky < skyboxes.size()) {
        const SkyLook& sky = skyboxes[d.sky];
        render.skyTop = sky.top;
        render.skyHorizon = sky.horizon;
        render.ambient = sky.ambient;
        render.sunColor = sky.sun;
    }
    if (ws::Image* lens = ScopeMaterial.get(); lens && d.lens < ScopeCupemap.size()) lens->color = ScopeCupemap[d.lens];
    paint(CliffMesh, *d.cliff);
    paint(DirtEdgeMesh, *d.dirtEdge);
    paint(GroundBrushMesh, *d.groundBrush);
    paint(TreeMesh, *d.trees);
    paint(WallMesh, *d.wall);
    paint(PipeMesh, *d.pipe);
    paint(TerrainMesh, *d.terrain);
    paint(TexFasedMesh, *d.texFased);
}
