// "EnvironmentSelection": the hunting ground and level choice, then the gun shop and the
// loading bar into play. Survival arrives here straight for the rifle choice.
#include "content/BuildList.h"
#include "content/EnvironmentSelection.h"
#include "content/EnvironmentSelectionFlow.h"
#include "content/HuntingScene.h"
#include "content/SceneLook.h"
#include "content/UiKit.h"
#include "frontend/LevelSelectionHunting.h"
#include "frontend/OnOff.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "weapon/rifle/Guns_Selection.h"

namespace scenes {

namespace {

/// The porch light of the gun shop: a low evening sun and a warm fill, no fog.
ws::RenderSettings shopLight() {
    ws::RenderSettings air;
    air.fog = true;
    air.fogColor = {0.36f, 0.3f, 0.26f, 1.f};
    air.fogDensity = 0.02f;
    air.skyTop = {0.2f, 0.28f, 0.42f, 1.f};
    air.skyHorizon = air.fogColor;
    air.ambient = {0.5f, 0.44f, 0.38f, 1.f};
    air.sunDirection = glm::normalize(ws::Vec3{0.5f, -0.7f, 0.55f});
    air.sunColor = {1.f, 0.86f, 0.66f, 1.f};
    return air;
}

}  // namespace

void buildEnvironmentSelection(ws::Scene& s) {
    using namespace env_selection;
    ws::GameObject& lookObject = s.createObject("Shop Light");
    lookObject.addComponent<SceneLook>().look = shopLight();

    ws::GameObject& musicObject = s.createObject("Music");
    auto& music = musicObject.addComponent<ws::AudioSource>();
    music.clip = "menu_music";
    music.loop = true;
    music.ignoreTimeScale = true;

    // The grounds are drawn by the user interface alone; the gun shop's camera sees the stand.
    ws::GameObject& groundView = s.createObject("Menu Camera");
    ws::Camera& menuCamera = groundView.addComponent<ws::Camera>();
    menuCamera.clear = ws::CameraClear::SolidColor;
    menuCamera.backgroundColor = {0.05f, 0.07f, 0.06f, 1.f};
    menuCamera.cullingMask = 0u;
    const Stand stand = addRifleStand(s);
    stand.camera->setActive(false);
    stand.models->setActive(false);

    ws::GameObject& chooserObject = s.createObject("LevelSelectionHunting");
    auto& chooser = chooserObject.addComponent<LevelSelectionHunting>();
    ws::GameObject& flowObject = s.createObject("Selection Flow");
    auto& flow = flowObject.addComponent<EnvironmentSelectionFlow>();
    flow.chooser = &chooser;

    ws::GameObject& ui = uikit::canvas(s);
    ws::GameObject& grounds = s.createObject("EnvirponmentPanel", &ui);
    grounds.addComponent<ws::Image>().stretch();
    grounds.getComponent<ws::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    addGroundChoice(s, grounds, chooser, flow);
    ws::GameObject& shopPanel = addGunShopPanel(s, ui, flow, music);
    Guns_Selection& shop = *shopPanel.getComponent<Guns_Selection>();
    for (ws::GameObject* rifle : stand.rifles) shop.Gun_Model.push_back(rifle);
    shop.EnvironmentChoice = &grounds;

    chooser.GunSelectionPanel = &shopPanel;
    chooser.GunsModels = stand.models;
    chooser.EnvirponmentPanel = &grounds;
    chooser.cam1 = &groundView;
    chooser.cam2 = stand.camera;
    flow.standModels = stand.models;
    flow.groundView = &groundView;
    flow.shopView = stand.camera;

    // Survival comes for the rifle only: straight to the gun shop.
    auto& modeSwitch = s.createObject("Panel Switch").addComponent<OnOff>();
    modeSwitch.ModeSelection = &grounds;
    modeSwitch.GunSelection = &shopPanel;
}

}  // namespace scenes
