// The scene drawn through the renderer: where meshes land, shared meshes, cameras in
// order and in their viewports, terrain made once.
#include <memory>
#include <vector>

#include "SceneRenderFixture.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Terrain.h"

namespace {

using namespace scene_render_test;
using ws::Vec3;

// Builds a new object on each call, so tests can change or remove one box without touching
// another. The material is unlit, so the red stays above 150 and the other channels below 80, as
// `isRed` asks, whatever light the scene has.
ws::MeshRenderer& redBox(ws::Scene& s, const Vec3& at, const Vec3& size = Vec3(1.f), const char* name = "Box") {
    ws::GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<ws::MeshRenderer>();
    r.setShapes({ws::box(size, {0, 0, 0}, {1, 0, 0, 1})});
    r.material.unlit = true;  // pure red whatever the light
    return r;
}

class RenderSystemTest : public SceneRenderTest {};

// The expected pixels come from the projection. Half of 60 degrees has a tangent of 0.577, so 5 m
// ahead the frame is 2.89 m tall from its centre to its edge, and 90 / 2.89 gives 31 pixels a
// metre. A box 2 m to the right lands at 160 + 62 = 222, and one 1.5 m up at 90 - 47 = 43, as rows
// count from the top.
TEST_F(RenderSystemTest, AMeshRendererShowsWhereTheCameraSeesIt) {
    // 320 x 180, 60 degrees tall: at 5 m ahead, 1 m is about 31 pixels.
    struct Case {
        const char* what;
        Vec3 at;
        int x, y;  ///< a pixel the box must cover
    } cases[] = {
        {"ahead", {0, 0, 5}, 160, 90},
        {"to the right", {2, 0, 5}, 222, 90},
        {"to the left", {-2, 0, 5}, 98, 90},
        {"above", {0, 1.5f, 5}, 160, 43},
    };
    camera();
    for (const Case& c : cases) {
        ws::MeshRenderer& box = redBox(scene(), c.at);
        const ws::gfx::ImageData img = frame();
        EXPECT_TRUE(isRed(rgb(img, c.x, c.y))) << c.what;
        // The box straight ahead covers the centre itself, so only the other cases can ask for
        // black there.
        if (c.x != 160 || c.y != 90) {
            EXPECT_TRUE(isBlack(rgb(img, 160, 90))) << c.what << ": also at the centre";
        }
        // The box must be gone before the next case: the one straight ahead would still cover the
        // centre pixel, which the later cases expect to be black.
        w->world.remove(box.gameObject());
        w->frames(1);
    }
    // Behind the camera nothing shows.
    redBox(scene(), {0, 0, -5});
    const ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isBlack(rgb(img, 160, 90)));
}

// A, B and D have equal shape lists and C a smaller box, so four drawn renderers need two meshes.
// Position and name play no part in the sharing.
TEST_F(RenderSystemTest, RenderersWithEqualShapesShareOneMesh) {
    camera();
    redBox(scene(), {-2, 0, 8}, Vec3(1.f), "A");
    redBox(scene(), {2, 0, 8}, Vec3(1.f), "B");
    redBox(scene(), {0, 0, 8}, Vec3(0.5f), "C");
    ws::MeshRenderer& moved = redBox(scene(), {0, 2, 8}, Vec3(1.f), "D");
    frame();
    EXPECT_EQ(system->lastFrame().meshes, 4);
    EXPECT_EQ(system->meshCount(), 2u) << "two distinct shape lists";
    // A and B still use the old list, so the mesh D leaves behind stays and the count rises from 2
    // to 3.
    moved.addShape(ws::sphere(0.5f, {0, 1, 0}, {1, 1, 1, 1}));
    frame();
    EXPECT_EQ(system->meshCount(), 3u) << "a changed list is a new mesh";
    // The boxes all have the same material values, so they share one material too, even D with its
    // white sphere: a shape's colour is not part of the material.
    EXPECT_EQ(system->materialCount(), 1u);
}

TEST_F(RenderSystemTest, AWoodMergedIntoOneMeshThinsOutByTheSizeOfItsTrees) {
    // Twenty cones of 3 m over 60 m: by the wood's size the stand-in would wait for 1.8 km;
    // by its trees' it takes over at about 90 m. A single tree keeps the old rule.
    camera().farClip = 3000.f;
    // Several trees stand in a grid of five columns and four rows, 15 m apart, all in one shape
    // list. Tree 7, for example, has i % 5 = 2 and i / 5 = 1, which puts it at x = 0, z = -7. A
    // single tree stands at the model's origin.
    auto model = [&](const char* name, int trees) -> ws::MeshRenderer& {
        ws::GameObject& o = scene().createObject(name);
        auto& r = o.addComponent<ws::MeshRenderer>();
        std::vector<ws::Shape> shapes;
        for (int i = 0; i < trees; ++i)
            shapes.push_back(ws::cone(
                3.f, 4.f, trees == 1 ? Vec3(0.f) : Vec3(float(i % 5) * 15.f - 30.f, 0.f, float(i / 5) * 15.f - 22.f),
                {0.1f, 0.5f, 0.1f, 1.f}));
        r.setShapes(shapes);
        return r;
    };
    ws::MeshRenderer& wood = model("Wood", 20);
    // Moves the model, draws a frame and returns the triangles of that whole frame, so the model
    // measured must be the only one active.
    auto trianglesAt = [&](ws::MeshRenderer& r, float distance) {
        r.transform().setPosition({0.f, 0.f, distance});
        frame();
        return renderer->stats().triangles;
    };
    // Measured first and kept, because the next call moves the same wood away.
    const int64_t nearWood = trianglesAt(wood, 60.f);
    EXPECT_LT(trianglesAt(wood, 160.f), nearWood * 7 / 10) << "the wood's stand-in at 160 m";
    // The wood would add its own triangles to the tree's counts.
    wood.gameObject().setActive(false);
    ws::MeshRenderer& tree = model("Tree", 1);
    // C++ does not fix which argument runs first; it does not matter here, as each call places the
    // tree before it draws.
    EXPECT_EQ(trianglesAt(tree, 100.f), trianglesAt(tree, 40.f)) << "one tree keeps its detail to 150 m";
}

TEST_F(RenderSystemTest, TheOutlineFlagDrawsABandAroundTheModel) {
    camera();
    ws::MeshRenderer& box = redBox(scene(), {0, 0, 5});
    box.outlineColor = {0, 1, 0, 1};
    // Counts green pixels along the middle row. The box's front face, 4.5 m away, spans about
    // columns 143 to 177, so the scan leaves some 13 columns on each side for the band.
    auto greenAround = [&] {
        const ws::gfx::ImageData img = frame();
        int n = 0;
        for (int x = 130; x < 190; ++x) n += isGreen(rgb(img, x, 90)) ? 1 : 0;
        return n;
    };
    // The outline colour is already set here, so this shows that a colour alone draws no band.
    EXPECT_EQ(greenAround(), 0);
    box.outline = true;
    EXPECT_GT(greenAround(), 0) << "a green band beside the box";
}

// The object's active state and the renderer's enabled state are separate switches. Each is turned
// off while the other is on, so either one must be enough to hide the box.
TEST_F(RenderSystemTest, HiddenAndDisabledRenderersAreNotDrawn) {
    camera();
    ws::MeshRenderer& box = redBox(scene(), {0, 0, 5});
    box.gameObject().setActive(false);
    EXPECT_TRUE(isBlack(rgb(frame(), 160, 90)));
    box.gameObject().setActive(true);
    box.setEnabled(false);
    EXPECT_TRUE(isBlack(rgb(frame(), 160, 90)));
    box.setEnabled(true);
    EXPECT_TRUE(isRed(rgb(frame(), 160, 90)));
}

TEST_F(RenderSystemTest, ViewportsCountFromTheBottomLeftAndCamerasDrawInDepthOrder) {
    ws::Camera& bottom = camera({0, 0, 0}, "Bottom");
    // Viewport heights count up from the bottom but picture rows count down from the top, so this
    // covers rows 90 to 179.
    bottom.viewport = {0.f, 0.f, 1.f, 0.5f};  // the lower half
    bottom.backgroundColor = {0.f, 1.f, 0.f, 1.f};
    bottom.depth = 2.f;
    ws::Camera& under = camera({0, 0, 0}, "Under");
    under.backgroundColor = {0.f, 0.f, 1.f, 1.f};
    // The lower depth draws first. Drawn last, this camera would clear the whole frame to blue and
    // the green half would be lost.
    under.depth = -1.f;  // made later, drawn first
    const ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isGreen(rgb(img, 160, 160))) << "the lower half";
    EXPECT_TRUE(isBlue(rgb(img, 160, 20))) << "the camera below shows above";
    EXPECT_EQ(system->lastFrame().cameras, 2);

    under.setEnabled(false);
    // Row 20 lies outside the other camera's viewport, so black here also shows that the blue of
    // the last frame was not left standing.
    EXPECT_TRUE(isBlack(rgb(frame(), 160, 20))) << "a disabled camera draws nothing";
}

TEST_F(RenderSystemTest, ACameraSeesOnlyItsLayers) {
    ws::Camera& c = camera();
    ws::MeshRenderer& box = redBox(scene(), {0, 0, 5});
    box.gameObject().setLayer(8);
    // Every bit but the box's layer is set, so the box is skipped although it is straight ahead;
    // the second mask is the exact opposite.
    c.cullingMask = ~(1u << 8);
    EXPECT_TRUE(isBlack(rgb(frame(), 160, 90)));
    c.cullingMask = 1u << 8;
    EXPECT_TRUE(isRed(rgb(frame(), 160, 90)));
}

TEST_F(RenderSystemTest, TerrainIsBuiltOncePerHeightGridAndDrawnBelowTheCamera) {
    auto data = std::make_shared<ws::TerrainData>(33, 33, glm::vec2(64.f), glm::vec3(-32.f, 0.f, -32.f),
                                                  std::vector<float>(33 * 33, 0.f));
    for (const char* name : {"Ground", "Same Ground"}) {
        ws::GameObject& g = scene().createObject(name);
        // Both terrains point at the same height data. That is what lets one built terrain serve
        // two drawn ones, so the counts below are 1 and 2.
        g.addComponent<ws::Terrain>().data = data;
    }
    ws::Camera& c = camera({0, 3, -10});
    c.transform().setEulerAngles({20, 0, 0});  // looking down a little
    const ws::gfx::ImageData img = frame();
    EXPECT_EQ(system->terrainCount(), 1u);
    EXPECT_EQ(system->lastFrame().terrains, 2);
    // Row 170 looks about 27 degrees below the view's centre, 47 with the camera's tilt, and so
    // meets the ground some 2.8 m ahead. Row 2 looks about 9 degrees above level and meets
    // nothing.
    const RGB ground = rgb(img, 160, 170);
    EXPECT_GT(ground.g, ground.b) << "green ground in the lower half";
    EXPECT_TRUE(isBlack(rgb(img, 160, 2))) << "the camera's own background above the horizon";
}

TEST_F(RenderSystemTest, CreaturesStandingOnTheGroundGetABlobShadow) {
    auto data = std::make_shared<ws::TerrainData>(17, 17, glm::vec2(64.f), glm::vec3(-32.f, 0.f, -32.f),
                                                  std::vector<float>(17 * 17, 0.f));
    scene().createObject("Ground").addComponent<ws::Terrain>().data = data;
    // A creature of several parts on the ground, one lifted into the air, and a single prop.
    auto model = [&](const char* name, const Vec3& at, int parts) {
        ws::GameObject& root = scene().createObject(name);
        root.transform().setPosition(at);
        for (int i = 0; i < parts; ++i) {
            ws::GameObject& p = scene().createObject("part", &root);
            p.transform().setLocalPosition({0.f, 0.5f, float(i) * 0.4f});
            p.addComponent<ws::MeshRenderer>().setShapes({ws::box(Vec3(0.5f), {0, 0, 0}, {1, 1, 1, 1})});
        }
        return &root;
    };
    model("Deer", {0, 0, 10}, 4);
    model("Bird", {4, 3, 10}, 4);
    model("Rock", {-4, 0, 10}, 1);
    camera({0, 3, 0}).transform().setEulerAngles({15, 0, 0});
    frame();
    // Only the deer counts: the bird has as many parts but stands 3 m up, and the rock is on the
    // ground but has a single part.
    EXPECT_EQ(system->lastFrame().shadows, 1);
}

TEST_F(RenderSystemTest, ParticlesAndLinesAreDrawn) {
    camera();
    ws::GameObject& fx = scene().createObject("Sparks");
    fx.transform().setPosition({0, 0, 4});
    auto& p = fx.addComponent<ws::ParticleSystem>();
    p.burst = 40;
    p.emissionRate = 0.f;
    // Without speed the particles stay at the emitter, which is straight ahead of the camera,
    // where the centre pixel is read. Equal start and end colours keep their age from changing the
    // result.
    p.startSpeed = 0.f;
    p.startSize = 0.6f;
    p.startColor = {1, 1, 0, 1};
    p.endColor = {1, 1, 0, 1};
    p.play();  // again, now that it has a burst
    ws::GameObject& path = scene().createObject("Path");
    auto& line = path.addComponent<ws::LineRenderer>();
    line.points = {{-3, -1, 6}, {3, -1, 6}};
    line.width = 0.2f;
    line.color = {0, 1, 0, 1};
    const ws::gfx::ImageData img = frame();
    EXPECT_EQ(system->lastFrame().particleSystems, 1);
    EXPECT_EQ(system->lastFrame().lines, 1);
    const RGB glow = rgb(img, 160, 90);
    EXPECT_GT(glow.r, 100);
    EXPECT_GT(glow.g, 100);
    int green = 0;
    for (int y = 100; y < 140; ++y) green += isGreen(rgb(img, 100, y)) ? 1 : 0;
    EXPECT_GT(green, 0) << "the line below the centre";
}

}  // namespace
