// The rampage camera among the city's buildings, played through the input system: the brute
// walked up to a block and the view dragged round until the orbit camera's own place lies
// inside a building; the camera shown stays outside every building and keeps looking at the
// brute, and goes back out smoothly once the way is clear. In the open street it stands where
// the orbit camera puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Math.h"
#include "platform/physics/scene/Collider.h"
#include "rampage/ob.h"
#include "rampage/street/StreetFixture.h"

namespace {

/// The camera is never drawn nearer the brute's shoulders than this.
constexpr float kMinDistance = 1.5f;

float shownDistance(const ob& orbit) {
    return glm::length(orbit.transform().position() - orbit.target->transform().position());
}

/// The place the orbit camera's own rules give this frame (before anything draws it in).
ws::Vec3 orbitPlace(const ob& orbit) {
    const ws::Transform& t = orbit.target->transform();
    const ws::Quat r = ws::quatFromEuler({orbit.rotationXAxis, orbit.rotationYAxis + t.eulerAngles().y, 0.f});
    return r * ws::Vec3(0.f, 0.f, -orbit.distance) + t.position();
}

/// The city numbers its buildings ("Building 12"); their models hang under "Building Look".
bool isBuilding(const ws::GameObject& o) {
    return o.name().rfind("Building ", 0) == 0 && o.name() != "Building Look";
}

/// The first building whose collider holds `p`, or nullptr.
const ws::GameObject* buildingAt(Street& s, const ws::Vec3& p) {
    for (const auto& o : s.scene().objects()) {
        if (o->isTemplate() || !isBuilding(*o) || !o->activeInHierarchy()) continue;
        // Its standing box gives way to a solid mesh of the same size when the city is dressed.
        for (const ws::Collider* c : o->getComponents<ws::Collider>())
            if (c->enabled() && c->bounds().contains(p)) return o.get();
    }
    return nullptr;
}

struct Watch {
    int frames = 0;
    int orbitInside = 0;  ///< frames the orbit camera's own place was inside a building
    int shownInside = 0;  ///< frames the camera shown was
    float worstLook = 1.f;
    float largestStep = 0.f;  ///< metres the camera's distance grew in one frame
};

/// Every frame: where the camera is against the buildings and where it looks.
void check(Street& s, Watch& w) {
    const ob& orbit = s.the<ob>();
    const ws::Transform& eye = orbit.transform();
    const ws::Vec3 centre = orbit.target->transform().position();
    ++w.frames;
    if (buildingAt(s, orbitPlace(orbit)) != nullptr) ++w.orbitInside;
    if (buildingAt(s, eye.position()) != nullptr) ++w.shownInside;
    w.worstLook = std::min(w.worstLook, glm::dot(eye.forward(), glm::normalize(centre - eye.position())));
    EXPECT_GE(shownDistance(orbit), kMinDistance - 1e-3f);
    EXPECT_LE(shownDistance(orbit), orbit.distance + 1e-3f);
}

}  // namespace

TEST(CameraClearance, TheViewDraggedRoundIntoABlockStaysOutsideItsBuildingsLookingAtTheBrute) {
    Street s;
    Watch w;
    float last = -1.f;
    PlayerInput hands{[&](int n) {
        for (int i = 0; i < n; ++i) {
            s.frames(1);
            check(s, w);
            const float d = shownDistance(s.the<ob>());
            if (last >= 0.f) w.largestStep = std::max(w.largestStep, d - last);
            last = d;
        }
    }};
    // To the pavement on the right, up against the block's front.
    const ws::Vec2 stick = s.centreOf("HUD/Controls/MoveJoystick");
    hands.down(stick, PlayerInput::Hand::Finger);
    for (int i = 1; i <= 4; ++i) hands.moveTo(stick + ws::Vec2(25.f * float(i), 0.f), PlayerInput::Hand::Finger);
    for (int i = 0; i < 150; ++i) hands.moveTo(stick + ws::Vec2(100.f, 0.f), PlayerInput::Hand::Finger);
    hands.up(PlayerInput::Hand::Finger);
    // The view lowered to the brute's shoulders (a drag up), then swung round by the drag
    // area, past the shops either side of the brute, and back.
    const ws::Vec2 area = s.centreOf("HUD/Controls/CameraArea/CameraArea Middle");
    hands.drag(area, area + ws::Vec2(0.f, -200.f), 10);
    for (int i = 0; i < 60; ++i) hands.moveTo(area, PlayerInput::Hand::Mouse);
    for (const float dx : {150.f, 150.f, 150.f, -150.f, -150.f, -150.f, -150.f, -150.f, -150.f, 150.f, 150.f}) {
        hands.drag(area, area + ws::Vec2(dx, 0.f), 10);
        for (int i = 0; i < 60; ++i) hands.moveTo(area, PlayerInput::Hand::Mouse);  // a plain frame
    }
    EXPECT_GT(w.orbitInside, 20) << "the orbit camera alone would have stood inside a building (of " << w.frames
                                 << " frames)";
    EXPECT_EQ(w.shownInside, 0) << "of " << w.frames << " frames";
    EXPECT_GT(w.worstLook, 0.99f) << "it looks at the brute all along";
    EXPECT_LT(w.largestStep, 0.5f) << "back out in an ease, not a jump";
}

TEST(CameraClearance, InTheOpenStreetTheCameraStandsWhereTheOrbitCameraPutsIt) {
    Street s;
    const ob& orbit = s.the<ob>();
    const ws::Vec2 stick = s.centreOf("HUD/Controls/MoveJoystick");
    s.hands.down(stick, PlayerInput::Hand::Finger);
    for (int i = 1; i <= 4; ++i) s.hands.moveTo(stick + ws::Vec2(0.f, -25.f * float(i)), PlayerInput::Hand::Finger);
    for (int frame = 0; frame < 100; ++frame) {
        s.frames(1);
        ASSERT_NEAR(shownDistance(orbit), orbit.distance, 1e-3f) << "frame " << frame;
        EXPECT_LT(glm::length(orbit.transform().position() - orbitPlace(orbit)), 1e-3f);
    }
    s.hands.up(PlayerInput::Hand::Finger);
}
