#include "rampage/MyThirdPersonUserControl.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/input/scene/TouchInput.h"

WS_DEFINE_OPERATIONS(MyThirdPersonUserControl, t.add("Arm", &MyThirdPersonUserControl::Arm);)

namespace {
/// The object of the scene's enabled camera tagged "MainCamera", or nullptr.
ws::GameObject* mainCameraObject(const ws::Scene& scene) {
    for (ws::GameObject* o : scene.findAllWithTag("MainCamera"))
        if (const ws::Camera* cam = o->getComponent<ws::Camera>(); cam != nullptr && cam->enabled()) return o;
    return nullptr;
}

/// `v` without its vertical part, normalised (zero when it has no horizontal part).
ws::Vec3 flattened(ws::Vec3 v) {
    v.y = 0.f;
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : ws::Vec3(0.f);
}
}  // namespace

void MyThirdPersonUserControl::Arm(int n) {
    armed = n;
}

void MyThirdPersonUserControl::start() {
    sprint = false;
    crouch = false;
    if (ws::GameObject* cam = mainCameraObject(*gameObject().scene())) {
        m_Cam = cam;
    } else {
        m_Cam.reset();
        ws::Log::line(
            "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
            "camera-relative controls.");
    }
    m_Character = getComponent<MyThirdPersonCharacter>();
}

void MyThirdPersonUserControl::update() {
    if (!m_Jump) m_Jump = ws::TouchInput::buttonDown("Jump");
    // Presses are seen per frame and used per physics step: a frame without a step (short
    // frames) must not lose them, and a frame with two steps must not use them twice.
    if (ws::TouchInput::buttonDown("Crouch")) m_CrouchPress = !m_CrouchPress;
    MyThirdPersonCharacter* character = m_Character.get();
    if (character == nullptr) return;
    const bool kickPressed = ws::TouchInput::buttonDown("kick");
    if (!m_KickWaiting || kickPressed) character->kick = kickPressed;
    m_KickWaiting = character->kick;
    character->fire = ws::TouchInput::button("GroundPunch");
    character->groundPunch = character->fire;
}

void MyThirdPersonUserControl::fixedUpdate() {
    MyThirdPersonCharacter* character = m_Character.get();
    if (character == nullptr) return;
    const float h = ws::TouchInput::axis("Horizontal");
    const float v = ws::TouchInput::axis("Vertical");
    if (m_CrouchPress) crouch = !crouch;
    m_CrouchPress = false;
    sprint = ws::TouchInput::button("Sprint");

    if (sprint) {
        character->CharacterMode = CharaterModes::Adventure;
    } else if (armed >= 1) {
        character->CharacterMode = CharaterModes::Combat;
        character->armed = 1;
        if (WeaponController* wc = WC.get()) {
            wc->SelectWeapon(armed - 1);
            wc->setEnabled(true);
        }
    } else {
        if (WeaponController* wc = WC.get()) wc->setEnabled(false);
        character->CharacterMode = CharaterModes::Adventure;
        character->armed = 0;
    }

    if (character->CharacterMode == CharaterModes::Combat) {
        // The combat stance strafes on the raw stick, facing where the camera looks.
        m_Move = ws::Vec3(h, 0.f, v) * 0.5f;
    } else {
        ws::Vec3 right = ws::kRight;
        if (const ws::GameObject* cam = m_Cam.get()) {
            m_CamForward = flattened(cam->transform().forward());
            right = cam->transform().right();
        } else {
            m_CamForward = ws::kForward;
        }
        m_Move = v * m_CamForward + h * right;
        if (sprint)
            m_Move = m_CamForward;
        else
            m_Move *= 0.75f;
    }

    character->Move(m_Move, crouch, m_Jump);
    m_Jump = false;
    m_KickWaiting = false;
}
