/*
 * Renders whole scenes offscreen at 320 x 180 and judges them by pixel colours, colour counts in
 * rectangles and the frame's statistics. The tests share one pattern: create meshes, materials or
 * terrain, then beginFrame, cameras, draws or canvas calls, endFrame, and only then readPixels or
 * stats. They cover culling, detail levels, batching, camera order, outlines and the canvas. The
 * OpenGL ES test needs the shared renderer released first, so it stands after the tests that use
 * it.
 */
#include <cmath>
#include <cstdio>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "RenderFixture.h"
#include "platform/render/TerrainMesher.h"
#include "support/LogCapture.h"

namespace ws::gfx {
namespace {

using test::at;
using test::countPixels;
using test::lookingForward;
using test::pixel;

// Loose colour tests instead of exact values, since lighting darkens a face: a pure red box may
// read well below 255.
auto isRed = [](glm::ivec4 p) { return p.r > 120 && p.g < 70 && p.b < 70; };
auto isBlue = [](glm::ivec4 p) { return p.b > 120 && p.r < 70 && p.g < 90; };
auto isGreen = [](glm::ivec4 p) { return p.g > 180 && p.r < 60 && p.b < 60; };
auto isYellow = [](glm::ivec4 p) { return p.r > 180 && p.g > 180 && p.b < 110; };

// Heights are stored row by row, x running fastest, and stay within 0.6 of zero. A side of n
// samples has n - 1 cells: 65 samples of 2 m span 128 m, here from x = -64 to 64.
TerrainDesc gentleGround(int samples, float cell, glm::vec3 origin) {
    TerrainDesc t;
    t.samplesX = t.samplesZ = samples;
    t.cellSize = cell;
    t.origin = origin;
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x) t.heights.push_back(std::sin(x * 0.4f) * 0.3f + std::cos(z * 0.3f) * 0.3f);
    return t;
}

class RendererTest : public test::RenderTest {};

TEST_F(RendererTest, SceneShowsSkyTerrainBoxesAndTextWhereTheyBelong) {
    const TerrainId ground = r->createTerrain(gentleGround(65, 2.0f, {-64, -0.5f, -20}));
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId red = r->createMaterial({Color(1, 0, 0, 1)});
    const MaterialId blue = r->createMaterial({Color(0, 0, 1, 1)});
    ASSERT_TRUE(ground && cube);

    r->beginFrame();
    r->addCamera(lookingForward({0, 1.5f, 0}));
    r->drawTerrain(ground);
    r->draw({cube, red, at({0, 1.5f, 8})});   // straight ahead
    // At 8 m one metre is about 19.5 pixels, so this box lands near column 160 + 58 = 218, clear
    // of the red one.
    r->draw({cube, blue, at({3, 1.5f, 8})});  // to the right (+X)
    TextStyle style;
    style.size = 80;
    style.color = Color(1, 1, 0, 1);
    // Four canvas units make one pixel, so the text box covers columns 4 to 154 and rows 4 to 29,
    // inside the rectangle searched for yellow below.
    r->canvas().text({16, 16, 600, 100}, "HUNT", style);  // canvas 1280 x 720 over 320 x 180
    r->endFrame();
    const ImageData img = r->readPixels();
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 180);

    // Catches a frame that rendered nothing before the finer checks are read.
    EXPECT_GT(test::distinctColors(img), 100u) << "a blank or flat picture";
    EXPECT_TRUE(isRed(pixel(img, 160, 90))) << "the box ahead is not in the centre";
    const glm::ivec4 sky = pixel(img, 160, 20), grass = pixel(img, 160, 170);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(grass.g, grass.b);
    EXPECT_EQ(countPixels(img, {0, 0, 170, 180}, isBlue), 0) << "+X showed on the left";
    EXPECT_GT(countPixels(img, {170, 0, 150, 180}, isBlue), 20);
    EXPECT_GT(countPixels(img, {0, 0, 160, 40}, isYellow), 30) << "no text where it was drawn";
    EXPECT_EQ(countPixels(img, {0, 40, 320, 140}, isYellow), 0);
    EXPECT_EQ(countPixels(img, {160, 0, 160, 40}, isYellow), 0);

    // The PNG holds the same opaque picture.
    const std::string path = ::testing::TempDir() + "ws_render_scene.png";
    ASSERT_TRUE(r->screenshot(path));
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, so the bytes can be compared with
    // img.pixels directly. The vector's length also checks the height.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(std::vector<uint8_t>(png, png + w * h * 4), img.pixels);
    stbi_image_free(png);
    std::remove(path.c_str());

    r->destroyTerrain(ground);
    r->destroyMesh(cube);
}

TEST_F(RendererTest, FogTurnsDistantThingsIntoFogColourAndDropsThem) {
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId white = r->createMaterial({Color(1)});
    CameraView cam = lookingForward({0, 0, 0});
    cam.clear = ClearMode::SolidColor;
    auto frame = [&](bool fog, float density) {
        Environment env;
        env.fogEnabled = fog;
        env.fogDensity = density;
        // Magenta has no green, so the green channel shows how much of a white box still comes
        // through the fog.
        env.fogColor = Color(1, 0, 1, 1);
        r->beginFrame();
        r->setEnvironment(env);
        r->addCamera(cam);
        r->draw({cube, white, at({0, 0, 120}, 20)});  // far, fills the centre
        // At 4 m one metre is about 39 pixels: the box centres near column 160 - 47 = 113, so
        // column 105 falls on it and misses the far box.
        r->draw({cube, white, at({-1.2f, 0, 4})});    // near, left of centre
        r->endFrame();
        return r->readPixels();
    };
    const ImageData clear = frame(false, 0.02f), foggy = frame(true, 0.02f);
    const glm::ivec4 farClear = pixel(clear, 160, 90), farFog = pixel(foggy, 160, 90);
    EXPECT_GT(farClear.g, 100) << "the far box should be grey without fog";
    EXPECT_LT(std::abs(farClear.g - farClear.r), 30);
    EXPECT_GT(farFog.r, 240);
    EXPECT_LT(farFog.g, 15);
    EXPECT_GT(farFog.b, 240);
    const glm::ivec4 nearClear = pixel(clear, 105, 90), nearFog = pixel(foggy, 105, 90);
    EXPECT_GT(nearClear.g, 100);
    // At 4 m the same fog may hardly change the colour.
    EXPECT_NEAR(nearFog.g, nearClear.g, 8);

    // So thick that 120 m is past seeing: the far box is not even drawn.
    frame(true, 0.05f);
    EXPECT_EQ(r->stats().instancesCulled, 1);
    EXPECT_EQ(r->stats().instancesDrawn, 1);
    r->destroyMesh(cube);
}

TEST_F(RendererTest, TerrainOutsideTheViewIsCulledAndFarTerrainSimplified) {
    // 256 cells of 2 m make a 512 m square centred on the origin, with its edges at -256 and 256.
    const TerrainDesc desc = gentleGround(257, 2.0f, {-256, 0, -256});
    const TerrainId ground = r->createTerrain(desc);
    // This mesher is used just to learn how many chunks the ground is split into; it draws
    // nothing.
    const int chunks = TerrainMesher(desc).chunksX() * TerrainMesher(desc).chunksZ();
    auto frame = [&](CameraView cam, bool fog = false) {
        Environment env;
        env.fogEnabled = fog;
        env.fogDensity = 0.05f;
        r->beginFrame();
        r->setEnvironment(env);
        r->addCamera(cam);
        r->drawTerrain(ground);
        r->endFrame();
        // The lambda returns by value, so each result is a snapshot that later frames do not
        // overwrite.
        return r->stats();
    };
    const FrameStats middle = frame(lookingForward({0, 2, 0}));
    EXPECT_EQ(middle.terrainChunksDrawn + middle.terrainChunksCulled, chunks);
    // A 60 degree view at 16:9 is about 92 degrees wide, roughly a quarter of the circle round the
    // middle. More than half the chunks must go, yet more than an eighth must stay.
    EXPECT_GT(middle.terrainChunksCulled, chunks / 2) << "chunks behind the camera were drawn";
    EXPECT_GT(middle.terrainChunksDrawn, chunks / 8);

    // Stands 6 m beyond the edge at z = -256 and looks away, so no chunk may remain.
    const FrameStats outwards = frame(lookingForward({0, 2, -262}, 180));
    EXPECT_EQ(outwards.terrainChunksDrawn, 0);
    EXPECT_EQ(outwards.terrainTriangles, 0);

    CameraView inwards = lookingForward({0, 2, -262});
    const FrameStats normal = frame(inwards);
    inwards.lodBias = 100;
    const FrameStats detailed = frame(inwards);
    // The bias changes how finely chunks are drawn, not which ones are in view.
    EXPECT_EQ(detailed.terrainChunksDrawn, normal.terrainChunksDrawn);
    EXPECT_GT(detailed.terrainTriangles, normal.terrainTriangles * 3) << "far chunks kept their full detail";
    // A zoomed scope sees far ground closer: more triangles per chunk.
    inwards.lodBias = 1;
    inwards.fovDegrees = 8;
    const FrameStats zoomed = frame(inwards);
    // Compared per chunk because the narrow view also takes in fewer chunks, which would hide the
    // gain in a plain total.
    EXPECT_GT(zoomed.terrainTriangles / zoomed.terrainChunksDrawn, normal.terrainTriangles / normal.terrainChunksDrawn);
    // Fog that hides everything past 50 m leaves the far chunks out.
    const FrameStats fogged = frame(lookingForward({0, 2, -262}), true);
    EXPECT_LT(fogged.terrainChunksDrawn, normal.terrainChunksDrawn);
    r->destroyTerrain(ground);
}

TEST_F(RendererTest, CopiesOfOneMeshShareOneInstancedCall) {
    const MeshId cube = r->createMesh(test::cube(0.3f));
    const MaterialId a = r->createMaterial({Color(0.8f, 0.6f, 0.2f, 1)});
    const MaterialId b = r->createMaterial({Color(0.2f, 0.6f, 0.8f, 1)});
    CameraView cam = lookingForward({0, 0, 0});
    cam.clear = ClearMode::SolidColor;
    r->beginFrame();
    r->addCamera(cam);
    // i / 10 is an integer division, giving five rows of ten at y = -2 to 2, inside the view at 12
    // m.
    for (int i = 0; i < 50; ++i) r->draw({cube, a, at({(i % 10) - 4.5f, (i / 10) - 2.0f, 12})});
    for (int i = 0; i < 10; ++i) r->draw({cube, a, at({0, 0, -5.0f - i})});  // behind the camera
    std::vector<glm::mat4> row;
    std::vector<Color> tints;
    for (int i = 0; i < 30; ++i) {
        row.push_back(at({i * 0.4f - 6, -3, 14}));
        tints.push_back(Color(1, i / 30.0f, 1, 1));
    }
    // Tints are per copy, so these 30 can join the 50 drawn singly with the same mesh and
    // material.
    r->drawInstanced(cube, a, row, tints);
    r->drawInstanced(cube, b, row);
    r->endFrame();
    const FrameStats& s = r->stats();
    // 50 single copies and two rows of 30; the 10 behind the camera are counted as culled.
    EXPECT_EQ(s.instancesDrawn, 110);
    EXPECT_EQ(s.instancesCulled, 10);
    EXPECT_EQ(s.drawCalls, 2) << "one call per mesh and material";
    EXPECT_EQ(s.triangles, 110 * 12);
}

TEST_F(RendererTest, FrameFiguresCountTheSkyAndTheCanvasToo) {
    // The timedemo reads these per frame: a frame of sky and a HUD is not an empty frame.
    CameraView cam = lookingForward({0, 2, 0});
    cam.clear = ClearMode::Sky;
    r->beginFrame();
    r->addCamera(cam);
    r->endFrame();
    // A copy, because the next frame's figures are compared with these.
    const FrameStats sky = r->stats();
    EXPECT_GE(sky.drawCalls, 1);
    EXPECT_GT(sky.triangles, 0);
    r->beginFrame();
    r->addCamera(cam);
    r->canvas().fillRect({10, 10, 100, 50}, Color(1, 0, 0, 1));
    r->canvas().fillRect({200, 10, 100, 50}, Color(0, 1, 0, 1));
    r->endFrame();
    EXPECT_EQ(r->stats().drawCalls, sky.drawCalls + 1) << "two plain rectangles share one canvas call";
    // Two rectangles of two triangles each come on top of the same sky.
    EXPECT_EQ(r->stats().triangles, sky.triangles + 4);
}

TEST_F(RendererTest, TheSquareOutsideADiscLeavesTheDiscAndCoversTheRest) {
    // The dark round a scope's lens, in solid triangles: no gap at the corners or between
    // spans, nothing over the lens. Canvas 1280 x 720 over 320 x 180 pixels: 4 units a pixel.
    CameraView cam = lookingForward({0, 0, 0});
    cam.clear = ClearMode::SolidColor;
    r->beginFrame();
    r->addCamera(cam);
    const glm::vec2 centre(640, 360);
    const float radius = 300;
    r->canvas().squareOutsideDisc(centre, radius, Color(1, 1, 1, 1));
    // Starting at radius 0 the band is a full disc. It shows that the lens area can still be drawn
    // on and gives a second shape to share the batch.
    r->canvas().band(centre, 0, 100, Color(0, 0, 1, 1), Color(0, 0, 1, 1));  // a disc in the middle
    r->endFrame();
    const ImageData img = r->readPixels();
    int wrong = 0;
    for (int y = 0; y < 180; y += 3)
        for (int x = 0; x < 320; x += 3) {
            // The pixel's middle in canvas units: column 160 gives 160.5 * 4 = 642.
            const glm::vec2 at((float(x) + 0.5f) * 4.f, (float(y) + 0.5f) * 4.f);
            const glm::vec2 d = glm::abs(at - centre);
            const float fromCentre = glm::length(at - centre);
            const glm::ivec4 p = pixel(img, x, y);
            // The margin of 6 units is 1.5 pixels and leaves out edge pixels that are partly
            // covered. In the square but outside the disc must be white, inside the disc must have
            // no red, and the inner 94 units must be blue.
            if (std::max(d.x, d.y) < radius - 6 && fromCentre > radius + 6 && p.r != 255) ++wrong;
            if (fromCentre < radius - 6 && p.r != 0) ++wrong;
            if (fromCentre < 94 && p.b != 255) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r->canvas().batches().size(), 1u) << "solid triangles share one batch";
    EXPECT_EQ(r->canvas().batches()[0].shader, CanvasShader::Solid);
}

TEST_F(RendererTest, FarCopiesDrawTheirStandInOrNothing) {
    MeshBuilder detailed;
    detailed.sphere({0, 0, 0}, 0.5f, 16, 12);
    const MeshId near = r->createMesh(detailed.data());
    const MeshId far = r->createMesh(test::cube());
    const MaterialId mat = r->createMaterial({});
    r->setMeshLod(near, {far, 20.0f, 80.0f});
    const int64_t nearTris = static_cast<int64_t>(detailed.triangleCount());
    // Draws a single copy, so the frame's triangle count tells which mesh was chosen: the sphere's
    // own count, 12 for the cube, or 0.
    auto trianglesAt = [&](float distance, float fov = 60.0f) {
        CameraView cam = lookingForward({0, 0, 0});
        cam.clear = ClearMode::SolidColor;
        cam.fovDegrees = fov;
        r->beginFrame();
        r->addCamera(cam);
        r->draw({near, mat, at({0, 0, distance})});
        r->endFrame();
        return r->stats().triangles;
    };
    EXPECT_EQ(trianglesAt(10), nearTris);
    EXPECT_EQ(trianglesAt(40), 12);
    EXPECT_EQ(trianglesAt(100), 0);
    // Reads the frame just drawn at 100 m: a copy dropped for distance counts as culled.
    EXPECT_EQ(r->stats().instancesCulled, 1);
    // Through a scope zoomed 8x, 40 m looks like 5 m: full detail again.
    EXPECT_EQ(trianglesAt(40, 7.6f), nearTris);
    r->destroyMesh(near);
    r->destroyMesh(far);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    // The viewport is x, y, width and height as fractions of the picture, measured from the top
    // left.
    auto solid = [](Color c, int depth, RectF viewport = {0, 0, 1, 1}) {
        CameraView cam;
        cam.clear = ClearMode::SolidColor;
        cam.clearColor = c;
        cam.depth = depth;
        cam.viewport = viewport;
        return cam;
    };
    r->beginFrame();
    // Added as depths 1, 2, 0, so drawing in the order of the calls would leave blue on top.
    r->addCamera(solid(Color(1, 0, 0, 1), 1));
    r->addCamera(solid(Color(0, 1, 0, 1), 2, {0.5f, 0.5f, 0.5f, 0.5f}));  // bottom-right quarter
    r->addCamera(solid(Color(0, 0, 1, 1), 0));                            // first, then covered
    r->endFrame();
    const ImageData img = r->readPixels();
    EXPECT_EQ(pixel(img, 20, 20), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(img, 300, 20), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(img, 20, 170), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(img, 300, 170), glm::ivec4(0, 255, 0, 255));
    // The quarter begins at column 160 and row 90; these two pixels sit on either side of its
    // corner.
    EXPECT_EQ(pixel(img, 159, 89), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(img, 161, 91), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(r->stats().cameras, 3);

    // A frame whose cameras leave a part unpainted shows black there, not the last frame.
    r->beginFrame();
    r->addCamera(solid(Color(0, 1, 0, 1), 0, {0, 0, 0.5f, 1}));
    r->endFrame();
    const ImageData half = r->readPixels();
    EXPECT_EQ(pixel(half, 20, 20), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(pixel(half, 300, 20), glm::ivec4(0, 0, 0, 255));
}

TEST_F(RendererTest, ADrawAreaPaintsOnlyItsPartWithTheWholeViewportsProjection) {
    // The view through a scope paints only the square around the lens.
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId mat = r->createMaterial({Color(0.9f, 0.2f, 0.2f, 1)});
    auto frame = [&](RectF drawArea) {
        CameraView view = lookingForward({0, 0, 0});
        // Fractions of the viewport: the lens area used below covers columns 80 to 240 and rows 18
        // to 162.
        view.drawArea = drawArea;
        r->beginFrame();
        r->addCamera(view);
        r->draw({cube, mat, at({0.6f, 0, 4}, 1)});
        r->endFrame();
        return r->readPixels();
    };
    const ImageData whole = frame({0, 0, 1, 1});
    const ImageData lens = frame({0.25f, 0.1f, 0.5f, 0.8f});
    // All three points lie inside the area. Column 185 is on the box, which centres near 160 + 23
    // = 183; if the view were squeezed into the area instead of cut by it, the box would shift.
    for (const glm::ivec2 p : {glm::ivec2(160, 90), glm::ivec2(185, 90), glm::ivec2(100, 40)})
        EXPECT_EQ(pixel(lens, p.x, p.y), pixel(whole, p.x, p.y)) << p.x << "," << p.y;
    // The full view paints this spot, so black there in the lens picture comes from the area and
    // not from an empty scene.
    EXPECT_NE(pixel(whole, 20, 90), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(pixel(lens, 20, 90), glm::ivec4(0, 0, 0, 255));   // left of the area: unpainted
    EXPECT_EQ(pixel(lens, 160, 5), glm::ivec4(0, 0, 0, 255));   // above it
    EXPECT_EQ(pixel(lens, 300, 90), glm::ivec4(0, 0, 0, 255));  // right of it
}

TEST_F(RendererTest, OverlayCameraDrawsItsLayerOverTheView) {
    // The rifle-model camera: its own layer, depth cleared, drawn over the view even where
    // the world stands closer than the rifle.
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId wallMat = r->createMaterial({Color(0.9f, 0.9f, 0.9f, 1)});
    const MaterialId rifleMat = r->createMaterial({Color(1, 0, 0, 1)});
    const uint8_t rifleLayer = 5;
    CameraView view = lookingForward({0, 0, 0});
    // All layer bits except the rifle's, so the two cameras share no layer.
    view.layerMask = ~(1u << rifleLayer);
    CameraView rifle = view;
    rifle.depth = 1;
    // Keeps the colours already painted and forgets their depth. Otherwise the wall, at 3 m, would
    // hide the rifle drawn at 6 m.
    rifle.clear = ClearMode::DepthOnly;
    rifle.layerMask = 1u << rifleLayer;
    rifle.fovDegrees = 40;
    auto frame = [&](bool withRifleCamera) {
        r->beginFrame();
        r->addCamera(view);
        if (withRifleCamera) r->addCamera(rifle);
        r->draw({cube, wallMat, at({0, 0, 3}, 4)});
        DrawItem gun{cube, rifleMat, at({0, 0, 6})};
        gun.layer = rifleLayer;
        r->draw(gun);
        r->endFrame();
        return r->readPixels();
    };
    EXPECT_FALSE(isRed(pixel(frame(false), 160, 90))) << "the view drew the rifle's layer";
    EXPECT_TRUE(isRed(pixel(frame(true), 160, 90)));
}

TEST_F(RendererTest, OutlineRingsTheHighlightedMesh) {
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId grey = r->createMaterial({Color(0.5f, 0.5f, 0.5f, 1)});
    CameraView cam = lookingForward({0, 0, 0});
    cam.clear = ClearMode::SolidColor;
    auto frame = [&](bool outline) {
        r->beginFrame();
        r->addCamera(cam);
        DrawItem d{cube, grey, at({0, 0, 5})};
        // Colour and width are set in both frames; the flag alone must decide whether a ring
        // appears.
        d.outline = outline;
        d.outlineColor = Color(0, 1, 0, 1);
        d.outlineWidth = 3;
        r->draw(d);
        r->endFrame();
        return r->readPixels();
    };
    EXPECT_EQ(countPixels(frame(false), {0, 0, 320, 180}, isGreen), 0);
    const ImageData img = frame(true);
    // Along the middle row: grey box, a green band of about 3 pixels each side, black.
    int firstGrey = -1, lastGrey = -1;
    // Searches by red, which the grey box has and the green ring lacks, so the ends found are
    // those of the box itself.
    for (int x = 0; x < 320; ++x)
        if (pixel(img, x, 90).r > 60) {
            if (firstGrey < 0) firstGrey = x;
            lastGrey = x;
        }
    // Stops if no box was found: the pixels below are taken relative to these columns, and -1
    // would point outside the picture.
    ASSERT_GT(firstGrey, 0);
    const int band = countPixels(img, {0, 90, 320, 1}, isGreen);
    // Two bands of 3 pixels make about 6, with room for rounding and soft edges.
    EXPECT_GE(band, 4);
    EXPECT_LE(band, 10);
    EXPECT_TRUE(isGreen(pixel(img, firstGrey - 2, 90)));
    EXPECT_TRUE(isGreen(pixel(img, lastGrey + 2, 90)));
    // 8 pixels out is well past a ring 3 pixels wide.
    EXPECT_EQ(pixel(img, firstGrey - 8, 90), glm::ivec4(0, 0, 0, 255));
    EXPECT_FALSE(isGreen(pixel(img, 160, 90))) << "the outline covered the mesh itself";
}

TEST_F(RendererTest, CanvasDrawsRoundedPanelsFillsAndClips) {
    r->beginFrame();  // no camera: a black frame under the canvas
    Canvas& c = r->canvas();
    // 1280 x 720 canvas units over 320 x 180 pixels: 4 units per pixel.
    c.image({80, 80, 400, 400}, {}, Color(1), {FillMethod::Radial360, 0.25f, FillOrigin::Top, true});
    c.roundedRect({600, 80, 400, 200}, 80, Color(1, 0, 0, 1));
    const TextureId gradient =
        r->createTexture(ImageData::verticalGradient(4, 64, Color(1, 1, 0, 1), Color(0, 1, 1, 1)));
    // Covers columns 20 to 120 and rows 140 to 170; filled to half from the left it ends at column
    // 70, so column 90 stays black.
    c.image({80, 560, 400, 120}, gradient, Color(1), {FillMethod::Horizontal, 0.5f, FillOrigin::Left});
    // The clip spans columns 150 to 200 and rows 100 to 150. The blue rectangle is larger on every
    // side, so (145, 95) and (215, 125) are inside it but outside the clip.
    c.pushClip({600, 400, 200, 200});
    c.fillRect({560, 360, 600, 320}, Color(0, 0, 1, 1));
    c.popClip();
    r->endFrame();
    const ImageData img = r->readPixels();
    // Quarter pie from twelve o'clock, clockwise: only the top-right quadrant.
    EXPECT_EQ(pixel(img, 90, 50), glm::ivec4(255, 255, 255, 255));
    EXPECT_EQ(pixel(img, 50, 50), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(pixel(img, 90, 90), glm::ivec4(0, 0, 0, 255));
    // Rounded corners are cut, the middle is filled.
    EXPECT_EQ(pixel(img, 151, 21), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(pixel(img, 200, 45), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixel(img, 175, 125), glm::ivec4(0, 0, 255, 255));
    // The image keeps its picture (yellow at the top, cyan at the bottom), cut at half width.
    const glm::ivec4 top = pixel(img, 30, 141), bottom = pixel(img, 30, 168);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 80);
    EXPECT_LT(bottom.r, 80);
    EXPECT_GT(bottom.b, 200);
    EXPECT_EQ(pixel(img, 90, 150), glm::ivec4(0, 0, 0, 255));
    // The frame is finished and its pixels copied, so the texture can go before the last checks.
    r->destroyTexture(gradient);
    EXPECT_EQ(pixel(img, 145, 95), glm::ivec4(0, 0, 0, 255)) << "drawn outside its clip";
    EXPECT_EQ(pixel(img, 215, 125), glm::ivec4(0, 0, 0, 255)) << "drawn outside its clip";
}

// Last: it closes the shared renderer to open an OpenGL ES one.
TEST(RendererGles, SameSceneRendersOnOpenGlEs) {
    test::releaseSharedRenderer();
    RendererConfig cfg;
    cfg.offscreen = true;
    cfg.width = 320;
    cfg.height = 180;
    cfg.gles = true;
    std::unique_ptr<Renderer> r = Renderer::create(cfg);
    // Machines without such a context skip the test instead of failing it.
    if (!r) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    // Confirms that the ES driver was really opened, not a desktop one in its place.
    EXPECT_NE(r->driverInfo().find("OpenGL ES"), std::string::npos);
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId red = r->createMaterial({Color(1, 0, 0, 1)});
    const TerrainId ground = r->createTerrain(gentleGround(33, 2.0f, {-32, -0.5f, -4}));
    r->beginFrame();
    Environment env;
    // Turns fog on with its default density, so the fog path also runs on ES; at 6 m the box must
    // still read as red.
    env.fogEnabled = true;
    r->setEnvironment(env);
    r->addCamera(lookingForward({0, 1.5f, 0}));
    r->drawTerrain(ground);
    r->draw({cube, red, at({0, 1.5f, 6})});
    TextStyle style;
    style.size = 80;
    style.color = Color(1, 1, 0, 1);
    r->canvas().text({16, 16, 600, 100}, "HUNT", style);
    r->endFrame();
    const ImageData img = r->readPixels();
    EXPECT_TRUE(isRed(pixel(img, 160, 90)));
    EXPECT_GT(countPixels(img, {0, 0, 160, 40}, isYellow), 30);
    EXPECT_GT(test::distinctColors(img), 50u);
}

TEST(ImageData, AnEmptyPictureIsNotWrittenAndTheGamesLogSaysSo) {
    // Has to exist before the call, or the message would be logged before anyone listens.
    LogCapture log;
    // A default ImageData has no pixels: writePng returns false and names the refused path in its
    // log message.
    EXPECT_FALSE(ImageData{}.writePng("/tmp/never-written.png"));
    EXPECT_TRUE(log.contains("render: cannot write an empty image to /tmp/never-written.png"));
}

}  // namespace
}  // namespace ws::gfx
