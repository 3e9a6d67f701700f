/*
 * Draws billboards, lines, decals and blob shadows into a small offscreen picture and checks
 * single pixels and frame statistics. Most frames go through frameOnBlack, which adds one camera
 * and calls the test's drawing code between beginFrame and endFrame; pixels and stats are read
 * after that. The last test follows materials and mesh ids across frames.
 */
#include "RenderFixture.h"

namespace ws::gfx {
namespace {

using test::at;
using test::lookingForward;
using test::pixel;

class RendererEffectsTest : public test::RenderTest {
  protected:
    // The camera is taken by value, so forcing a solid clear leaves the caller's copy alone.
    // Without the sky, a pixel nothing was drawn on reads exactly (0, 0, 0, 255).
    void frameOnBlack(const std::function<void()>& draw, CameraView cam = lookingForward({0, 0, 0})) {
        cam.clear = ClearMode::SolidColor;
        r->beginFrame();
        r->addCamera(cam);
        draw();
        r->endFrame();
    }
};

TEST_F(RendererEffectsTest, BillboardsGlowAndSortBackToFront) {
    const Billboard glow{{0, 0, 5}, 2.0f, Color(1, 0.6f, 0.2f, 1)};
    frameOnBlack([&] { r->drawBillboards(std::span(&glow, 1)); });
    ImageData img = r->readPixels();
    // At 5 m one metre covers about 180 / (2 * 5 * tan 30) = 31 pixels, so the second sample lies
    // almost a metre from the middle.
    const glm::ivec4 centre = pixel(img, 160, 90), rim = pixel(img, 160 + 30, 90);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.r, rim.r) << "a soft disc fades to its rim";
    EXPECT_EQ(pixel(img, 10, 10), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(r->stats().billboards, 1);

    // Alpha puffs are sorted: the near red one covers the far blue one whatever the order.
    const Billboard puffs[] = {{{0, 0, 4}, 2.0f, Color(1, 0, 0, 1)}, {{0, 0, 8}, 4.0f, Color(0, 0, 1, 1)}};
    BillboardStyle smoke;
    smoke.blend = BlendMode::Alpha;
    frameOnBlack([&] { r->drawBillboards(puffs, smoke); });
    img = r->readPixels();
    EXPECT_GT(pixel(img, 160, 90).r, 200);
    EXPECT_LT(pixel(img, 160, 90).b, 40);

    // Behind the camera: nothing drawn.
    const Billboard behind{{0, 0, -5}, 2.0f, Color(1)};
    frameOnBlack([&] { r->drawBillboards(std::span(&behind, 1)); });
    EXPECT_EQ(r->stats().billboards, 0);
}

TEST_F(RendererEffectsTest, LinesFaceTheCameraWithTheirWidth) {
    const glm::vec3 tracer[] = {{-3, 0, 6}, {0, 0, 6}, {3, 0.5f, 6}};
    frameOnBlack([&] { r->drawLine(tracer, 0.2f, Color(0, 1, 0, 1)); });
    const ImageData img = r->readPixels();
    int thick = 0;
    // Column 120 is 40 pixels left of the centre, about 1.5 m at this distance, where the first
    // segment runs level. Each bright row adds one.
    for (int y = 80; y < 100; ++y) thick += pixel(img, 120, y).g > 200;
    // 0.2 m at 6 m with a 60 degree view over 180 pixels: about 5 pixels.
    EXPECT_GE(thick, 4);
    EXPECT_LE(thick, 7);
    EXPECT_LT(pixel(img, 120, 60).g, 10);
}

TEST_F(RendererEffectsTest, DecalsAndBlobShadowsLieOnTheGround) {
    MeshBuilder b;
    b.setColor(Color(0.6f, 0.6f, 0.6f, 1)).plane({0, 0, 0}, {20, 20});
    const MeshId ground = r->createMesh(b.data());
    const MaterialId mat = r->createMaterial({});
    CameraView down = lookingForward({0, 5, 0});
    // Turning 90 degrees about +X takes the forward axis from +Z to -Y, so the picture's centre
    // shows the ground at the origin from 5 m up.
    down.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));  // pitch down
    auto frame = [&](const std::function<void()>& extra) {
        frameOnBlack(
            [&] {
                r->draw({ground, mat, glm::mat4(1.0f)});
                extra();
            },
            down);
        return r->readPixels();
    };
    const glm::ivec4 bare = pixel(frame([] {}), 160, 90);
    // The ground must be bright enough for the darkening checks below to mean something.
    EXPECT_GT(bare.r, 60);

    Decal blood;
    blood.position = {0, 0, 0};
    blood.size = 1.0f;
    blood.color = Color(1, 0, 0, 1);
    const ImageData marked = frame([&] { r->drawDecal(blood); });
    EXPECT_GT(pixel(marked, 160, 90).r, bare.r + 20);
    EXPECT_LT(pixel(marked, 160, 90).g, bare.g - 20);

    const ImageData shaded = frame([&] { r->drawBlobShadow({0, 0, 0}, {0, 1, 0}, 0.8f, 0.6f); });
    EXPECT_LT(pixel(shaded, 160, 90).r, bare.r * 0.6f);
    // This pixel is 140 columns and 70 rows from the centre, about 5 m away on the ground, so it
    // must match a frame without the shadow exactly.
    EXPECT_EQ(pixel(shaded, 20, 20), pixel(frame([] {}), 20, 20)) << "the shadow spread past its radius";
    r->destroyMesh(ground);
}

TEST_F(RendererEffectsTest, MaterialChangesShowNextFrameAndStaleIdsDrawNothing) {
    const MeshId cube = r->createMesh(test::cube());
    const MaterialId mat = r->createMaterial({Color(1, 0, 0, 1)});
    auto centre = [&](MeshId mesh) {
        frameOnBlack([&] { r->draw({mesh, mat, at({0, 0, 4})}); });
        return pixel(r->readPixels(), 160, 90);
    };
    EXPECT_GT(centre(cube).r, 120);
    // Copies the stored description and changes two fields; setMaterial then replaces it under the
    // same id, so existing draws pick it up.
    MaterialDesc swapped = *r->material(mat);
    swapped.color = Color(0, 0, 1, 1);
    swapped.lit = false;  // full bright: exactly its colour
    r->setMaterial(mat, swapped);
    EXPECT_EQ(centre(cube), glm::ivec4(0, 0, 255, 255));

    r->destroyMesh(cube);
    EXPECT_EQ(centre(cube), glm::ivec4(0, 0, 0, 255));
    const MeshId reused = r->createMesh(test::cube());
    EXPECT_EQ(reused.index, cube.index);  // the slot is reused...
    EXPECT_NE(reused, cube);              // ...under a new generation
    // The old id has the same index as the new mesh, so only the generation keeps it from drawing
    // the new cube.
    EXPECT_EQ(centre(cube), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(centre(reused), glm::ivec4(0, 0, 255, 255));
    r->destroyMesh(reused);

    EXPECT_FALSE(r->createMesh(MeshData{}));
    TerrainDesc broken;
    // Claims 4 x 4 samples but supplies no heights, so creation must return an id that tests
    // false.
    broken.samplesX = broken.samplesZ = 4;
    EXPECT_FALSE(r->createTerrain(broken));
}

}  // namespace
}  // namespace ws::gfx
