// The gun shop's stand: the rifle on show turning on a turntable at a hunter's lodge
// porch, seen by the shop's own camera.
#include <algorithm>
#include <string>

#include "content/EnvironmentSelection.h"
#include "content/EnvironmentSelectionFlow.h"
#include "content/HuntingRifles.h"
#include "content/SniperRig.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace env_selection {

namespace {
using ws::Vec3;
using ws::Vec4;

/// Where the stand is: left of the view's centre, so the details card fits on the right.
const Vec3 kStand{-0.45f, 0.f, 2.1f};

/// The longest rifle the stand shows at full size, butt to muzzle (metres).
constexpr float kFitLength = 1.1f;
/// The point midway between the tops of the rests, on the turntable and on a rifle model
/// (whose origin is its receiver) lying on them.
const Vec3 kRestsMiddle{0.f, 0.2075f, -0.13f};
const Vec3 kRestsMiddleOnRifle{0.f, -0.053f, 0.07f};

/// A rifle model's length from its butt pad to its muzzle.
float rifleLength(const sniperrig::RifleLook& look) {
    return 0.26f + look.stockLength + look.barrelLength;
}

Vec4 tone(const Vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

ws::MeshRenderer& shapes(ws::Scene& s, ws::GameObject& parent, const char* name, std::vector<ws::Shape> parts) {
    ws::MeshRenderer& mesh = s.createObject(name, &parent).addComponent<ws::MeshRenderer>();
    mesh.setShapes(std::move(parts));
    return mesh;
}

/// Shapes that give light rather than take it: the daylight through the window, the
/// lantern's flame and its glow.
ws::MeshRenderer& glowing(ws::Scene& s, ws::GameObject& parent, const char* name, std::vector<ws::Shape> parts,
                          bool seeThrough = false) {
    ws::MeshRenderer& mesh = shapes(s, parent, name, std::move(parts));
    mesh.material.unlit = true;
    mesh.material.transparent = seeThrough;
    mesh.castShadows = false;
    return mesh;
}

/// A window in the log wall, up and to the left of the stand, clear of the captions: a
/// bright summer wood under a pale sky behind a cross of dark frame.
void porchWindow(ws::Scene& s, ws::GameObject& models) {
    ws::GameObject& window = s.createObject("Window", &models);
    window.transform().setLocalPosition({-2.3f, 1.42f, 4.98f});
    const Vec4 sky{0.72f, 0.84f, 0.92f, 1.f}, haze{0.6f, 0.72f, 0.66f, 1.f}, far{0.36f, 0.54f, 0.38f, 1.f},
        near{0.2f, 0.36f, 0.22f, 1.f};
    std::vector<ws::Shape> view{ws::box({1.1f, 0.8f, 0.02f}, {0.f, 0.f, 0.06f}, sky),
                                ws::box({1.1f, 0.22f, 0.02f}, {0.f, -0.29f, 0.05f}, haze)};
    // Pines beyond the porch: far ones small and hazy, two near ones dark and tall.
    const float farPines[][2] = {{-0.42f, 0.16f}, {-0.28f, 0.22f}, {-0.1f, 0.18f}, {0.12f, 0.24f}, {0.34f, 0.17f}};
    for (const auto& p : farPines)
        view.push_back(ws::cone(0.16f, p[1] * 1.4f, {p[0], -0.22f + p[1] * 0.7f, 0.04f}, far));
    view.push_back(ws::cone(0.3f, 0.62f, {-0.36f, -0.1f, 0.03f}, near));
    view.push_back(ws::cone(0.26f, 0.5f, {0.42f, -0.16f, 0.03f}, near));
    glowing(s, window, "Window View", std::move(view));
    // The frame and its cross, and a sill that catches the light.
    const Vec4 frame{0.24f, 0.15f, 0.09f, 1.f}, sill{0.46f, 0.31f, 0.18f, 1.f};
    shapes(s, window, "Window Frame",
           {ws::box({1.26f, 0.09f, 0.08f}, {0.f, 0.44f, 0.f}, frame),
            ws::box({1.26f, 0.09f, 0.08f}, {0.f, -0.44f, 0.f}, frame),
            ws::box({0.09f, 0.96f, 0.08f}, {-0.59f, 0.f, 0.f}, frame),
            ws::box({0.09f, 0.96f, 0.08f}, {0.59f, 0.f, 0.f}, frame),
            ws::box({0.04f, 0.8f, 0.04f}, {0.f, 0.f, 0.02f}, frame),
            ws::box({1.1f, 0.04f, 0.04f}, {0.f, 0.06f, 0.02f}, frame),
            ws::box({1.4f, 0.06f, 0.2f}, {0.f, -0.5f, -0.06f}, sill)});
    // The daylight it lets in, a soft patch on the planks below.
    glowing(s, models, "Window Light",
            {ws::box({1.3f, 0.002f, 1.3f}, {-2.0f, 0.004f, 4.1f}, {1.f, 0.93f, 0.75f, 0.1f}, {0.f, -12.f, 0.f})}, true);
}

/// A stag's antlers on an oak shield, right of the stand between the captions and the card.
void trophy(ws::Scene& s, ws::GameObject& models) {
    ws::GameObject& trophy = s.createObject("Trophy", &models);
    trophy.transform().setLocalPosition({0.36f, 1.3f, 5.0f});
    const Vec4 oak{0.5f, 0.33f, 0.18f, 1.f}, hide{0.42f, 0.28f, 0.17f, 1.f}, antler{0.88f, 0.82f, 0.68f, 1.f};
    std::vector<ws::Shape> parts{ws::cylinder(0.42f, 0.05f, {0.f, 0.f, 0.f}, oak, {90.f, 0.f, 0.f}),
                                 ws::cylinder(0.46f, 0.03f, {0.f, 0.f, 0.02f}, tone(oak, 0.7f), {90.f, 0.f, 0.f}),
                                 ws::ellipsoid({0.14f, 0.24f, 0.14f}, {0.f, -0.03f, -0.07f}, hide, {20.f, 0.f, 0.f})};
    // Each beam sweeps up and out with three tines.
    for (const float side : {-1.f, 1.f}) {
        parts.push_back(ws::cylinder(0.05f, 0.3f, {side * 0.12f, 0.14f, -0.09f}, antler, {0.f, 0.f, -side * 45.f}));
        parts.push_back(ws::cylinder(0.042f, 0.22f, {side * 0.25f, 0.34f, -0.09f}, antler, {0.f, 0.f, -side * 10.f}));
        parts.push_back(ws::cylinder(0.034f, 0.13f, {side * 0.16f, 0.32f, -0.09f}, antler, {0.f, 0.f, side * 25.f}));
        parts.push_back(ws::cylinder(0.034f, 0.13f, {side * 0.33f, 0.24f, -0.09f}, antler, {0.f, 0.f, -side * 65.f}));
    }
    shapes(s, trophy, "Antlers", std::move(parts));
}

/// An ammunition crate by the wall at the left with a lit lantern on it.
void crateAndLantern(ws::Scene& s, ws::GameObject& models) {
    ws::GameObject& crate = s.createObject("Crate", &models);
    crate.transform().setLocalPosition({-2.3f, 0.f, 4.5f});
    crate.transform().setLocalEulerAngles({0.f, 14.f, 0.f});
    const Vec4 pine{0.62f, 0.47f, 0.28f, 1.f}, band{0.38f, 0.27f, 0.16f, 1.f};
    shapes(
        s, crate, "Crate Box",
        {ws::box({0.8f, 0.5f, 0.5f}, {0.f, 0.25f, 0.f}, pine), ws::box({0.82f, 0.07f, 0.52f}, {0.f, 0.46f, 0.f}, band),
         ws::box({0.82f, 0.07f, 0.52f}, {0.f, 0.06f, 0.f}, band),
         ws::box({0.07f, 0.5f, 0.52f}, {-0.3f, 0.25f, 0.f}, band),
         ws::box({0.07f, 0.5f, 0.52f}, {0.3f, 0.25f, 0.f}, band),
         ws::box({0.3f, 0.12f, 0.01f}, {0.f, 0.27f, -0.255f}, {0.85f, 0.72f, 0.4f, 1.f})});
    ws::GameObject& lantern = s.createObject("Lantern", &crate);
    lantern.transform().setLocalPosition({0.12f, 0.5f, 0.f});
    const Vec4 iron{0.16f, 0.15f, 0.14f, 1.f};
    shapes(
        s, lantern, "Lantern Frame",
        {ws::cylinder(0.18f, 0.03f, {0.f, 0.015f, 0.f}, iron), ws::cone(0.2f, 0.08f, {0.f, 0.28f, 0.f}, iron),
         ws::cylinder(0.02f, 0.22f, {0.08f, 0.14f, 0.f}, iron), ws::cylinder(0.02f, 0.22f, {-0.08f, 0.14f, 0.f}, iron),
         ws::cylinder(0.02f, 0.22f, {0.f, 0.14f, 0.08f}, iron),
         ws::cylinder(0.02f, 0.22f, {0.f, 0.14f, -0.08f}, iron)});
    glowing(s, lantern, "Lantern Flame", {ws::cylinder(0.13f, 0.2f, {0.f, 0.13f, 0.f}, {1.f, 0.8f, 0.42f, 1.f})});
    glowing(s, lantern, "Lantern Glow", {ws::sphere(0.36f, {0.f, 0.14f, 0.f}, {1.f, 0.78f, 0.45f, 0.16f})}, true);
}

/// What a wide screen shows beyond the arrows and the card: a water barrel at the right and
/// a stack of firewood at the left.
void barrelAndFirewood(ws::Scene& s, ws::GameObject& models) {
    const Vec4 stave{0.5f, 0.33f, 0.18f, 1.f}, hoop{0.2f, 0.19f, 0.18f, 1.f};
    shapes(
        s, models, "Barrel",
        {ws::cylinder(0.62f, 0.84f, {3.25f, 0.42f, 4.3f}, stave),
         ws::cylinder(0.66f, 0.05f, {3.25f, 0.16f, 4.3f}, hoop), ws::cylinder(0.66f, 0.05f, {3.25f, 0.68f, 4.3f}, hoop),
         ws::cylinder(0.56f, 0.02f, {3.25f, 0.845f, 4.3f}, tone(stave, 0.75f))});
    std::vector<ws::Shape> logs;
    const Vec4 bark{0.34f, 0.22f, 0.13f, 1.f};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
            logs.push_back(ws::cylinder(
                0.24f, 0.9f, {-3.45f + 0.25f * float(i) + 0.125f * float(row), 0.12f + 0.21f * float(row), 4.45f},
                tone(bark, 0.9f + 0.1f * float((i + row) % 2)), {90.f, 0.f, 0.f}));
    shapes(s, models, "Firewood", std::move(logs));
}

/// A wide red rug with a gold border and cream stripes under the stand.
void rug(ws::Scene& s, ws::GameObject& models) {
    const Vec4 red{0.38f, 0.13f, 0.1f, 1.f}, gold{0.6f, 0.43f, 0.2f, 1.f}, cream{0.7f, 0.58f, 0.4f, 1.f};
    const Vec3 at{kStand.x, 0.f, 2.6f};
    std::vector<ws::Shape> parts{ws::box({3.6f, 0.008f, 2.5f}, at + Vec3{0.f, 0.004f, 0.f}, gold),
                                 ws::box({3.4f, 0.01f, 2.3f}, at + Vec3{0.f, 0.005f, 0.f}, red)};
    for (const float x : {-1.45f, -1.3f, 1.3f, 1.45f})
        parts.push_back(ws::box({0.06f, 0.012f, 2.3f}, at + Vec3{x, 0.006f, 0.f}, cream));
    shapes(s, models, "Rug", std::move(parts));
}
}  // namespace

Stand addRifleStand(ws::Scene& s) {
    Stand stand;
    ws::GameObject& models = s.createObject("GunsModels");
    stand.models = &models;
    // The porch: planks underfoot and a log wall behind.
    const Vec4 plank{0.42f, 0.28f, 0.17f, 1.f}, log{0.36f, 0.22f, 0.13f, 1.f};
    std::vector<ws::Shape> floor;
    for (int i = 0; i < 14; ++i)
        floor.push_back(ws::box({12.f, 0.06f, 0.3f}, {0.f, -0.03f, 0.5f + 0.31f * float(i)},
                                tone(plank, 0.92f + 0.08f * float((i * 7) % 3))));
    shapes(s, models, "Porch Floor", std::move(floor));
    std::vector<ws::Shape> wall;
    for (int i = 0; i < 9; ++i)
        wall.push_back(ws::cylinder(0.3f, 12.f, {0.f, 0.15f + 0.29f * float(i), 5.2f},
                                    tone(log, 0.9f + 0.1f * float((i * 5) % 3)), {0.f, 0.f, 90.f}));
    shapes(s, models, "Log Wall", std::move(wall));
    porchWindow(s, models);
    trophy(s, models);
    crateAndLantern(s, models);
    rug(s, models);
    barrelAndFirewood(s, models);
    // The turntable: a round plinth with a brass rim and two padded rests, under the wrist
    // of the stock and under the fore-end.
    ws::GameObject& base = s.createObject("Stand", &models);
    base.transform().setLocalPosition(kStand);
    // A soft dark patch on the planks anchors the plinth to the floor.
    shapes(s, base, "Shadow",
           {ws::cylinder(1.45f, 0.004f, {0.f, 0.014f, 0.f}, {0.26f, 0.08f, 0.06f, 1.f}),
            ws::cylinder(1.2f, 0.004f, {0.f, 0.016f, 0.f}, {0.18f, 0.06f, 0.04f, 1.f})});
    shapes(s, base, "Plinth",
           {ws::cylinder(1.0f, 0.56f, {0.f, 0.28f, 0.f}, {0.2f, 0.14f, 0.1f, 1.f}),
            ws::cylinder(1.06f, 0.05f, {0.f, 0.58f, 0.f}, {0.82f, 0.64f, 0.3f, 1.f}),
            ws::cylinder(0.94f, 0.04f, {0.f, 0.62f, 0.f}, {0.12f, 0.26f, 0.16f, 1.f})});
    ws::GameObject& table = s.createObject("Turntable", &base);
    table.transform().setLocalPosition({0.f, 0.64f, 0.f});
    table.addComponent<TurnTable>();
    shapes(s, table, "Rests",
           {ws::box({0.05f, 0.17f, 0.05f}, {0.f, 0.085f, -0.38f}, {0.3f, 0.3f, 0.32f, 1.f}),
            ws::box({0.05f, 0.17f, 0.05f}, {0.f, 0.085f, 0.12f}, {0.3f, 0.3f, 0.32f, 1.f}),
            ws::box({0.1f, 0.035f, 0.08f}, {0.f, 0.19f, -0.38f}, {0.55f, 0.1f, 0.1f, 1.f}),
            ws::box({0.1f, 0.035f, 0.08f}, {0.f, 0.19f, 0.12f}, {0.55f, 0.1f, 0.1f, 1.f})});
    const auto& rifles = hunting_scene::rifles();
    for (size_t i = 0; i < rifles.size(); ++i) {
        ws::GameObject& holder = s.createObject("Gun Model " + std::to_string(i), &table);
        // A long rifle is shown smaller, so its muzzle and butt keep clear of the arrows
        // through the whole swing. It shrinks about the point midway between the tops of the
        // rests, which stay under its stock's wrist and its fore-end.
        const float scale = std::min(1.f, kFitLength / rifleLength(rifles[i].look));
        holder.transform().setLocalPosition(kRestsMiddle - kRestsMiddleOnRifle * scale);
        holder.transform().setLocalScale(Vec3(scale));
        ws::GameObject& rifle = s.createObject("Rifle", &holder);
        sniperrig::rifleModel(s, rifle, rifles[i].look);
        holder.setActive(false);
        stand.rifles.push_back(&holder);
    }

    // The shop's camera looks at the stand from a little above, full screen.
    ws::GameObject& eye = s.createObject("Shop Camera");
    eye.transform().setLocalPosition({0.f, 1.17f, -0.32f});
    eye.transform().lookAt(Vec3{0.f, 0.92f, 2.1f});
    ws::Camera& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = 38.f;
    cam.nearClip = 0.05f;
    cam.farClip = 60.f;
    cam.clear = ws::CameraClear::Sky;
    stand.camera = &eye;
    return stand;
}

}  // namespace env_selection
