// The gun shop's stand: the rifle on show turning on a turntable at a hunter's lodge
// porch, seen by the shop's own camera.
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

/// Where the stand is: left of the view's centre, so the specification card fits on the right.
const Vec3 kStand{-0.45f, 0.f, 2.1f};

Vec4 tone(const Vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

void shapes(ws::Scene& s, ws::GameObject& parent, const char* name, std::vector<ws::Shape> parts) {
    s.createObject(name, &parent).addComponent<ws::MeshRenderer>().setShapes(std::move(parts));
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
    // The turntable: a round plinth with a brass rim and two padded rests, under the wrist
    // of the stock and under the fore-end.
    ws::GameObject& base = s.createObject("Stand", &models);
    base.transform().setLocalPosition(kStand);
    // A soft dark patch on the planks anchors the plinth to the floor.
    shapes(s, base, "Shadow",
           {ws::cylinder(1.45f, 0.004f, {0.f, 0.002f, 0.f}, {0.16f, 0.1f, 0.06f, 1.f}),
            ws::cylinder(1.2f, 0.004f, {0.f, 0.004f, 0.f}, {0.11f, 0.07f, 0.04f, 1.f})});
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
        // The model's origin is its receiver; shift it so the rifle turns about its middle.
        holder.transform().setLocalPosition({0.f, 0.26f, -0.2f});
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
