// A script's `autoplay until-aimed` on the real hunting scene: the built-in hunter plays by
// injected input until the scope is on a living animal in the range asked for, and the
// script goes on from there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/FrameDriver.h"
#include "app/HuntingReport.h"
#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptSteps.h"
#include "hunting/DamageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "platform/ui/Text.h"
#include "state/GlobalScripts.h"
#include "state/Globalscript.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/rifle/camRAy.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The game headless, as `--script --headless` runs it, with its saves in a folder of its own.
struct ScriptedGame {
    std::string dir;
    std::unique_ptr<FrameDriver> driver;

    explicit ScriptedGame(const char* name) {
        ws::Log::setEcho(false);
        dir = (std::filesystem::temp_directory_path() / ("wildshot-aim-" + std::string(name))).string();
        std::filesystem::remove_all(dir);
        GlobalScripts::resetToInitialValues();
        Globalscript::resetToInitialValues();
        DamageManager::KilledAnimal = 0;
        Options o;
        o.headless = true;
        o.saveDir = dir;
        driver = FrameDriver::create(o);
    }
    ~ScriptedGame() {
        driver.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ws::Scene& scene() { return *driver->game().world().scene(); }
    int play(const std::string& script) {
        std::string error;
        const auto steps = parseScript(script, error);
        EXPECT_TRUE(steps) << error;
        return steps ? playScript(*driver, *steps, "test") : 2;
    }
};

}  // namespace

TEST(ScriptAim, UntilAimedEndsOnTheScopeWithALivingAnimalUnderTheAim) {
    ScriptedGame g("forest");
    HuntingChoice{1, 8, 0}.apply();  // Forest, the button "Level 9"
    ASSERT_TRUE(g.driver->game().openFirst("GamePlay_Hunting"));
    g.driver->frame(kFrame);
    ASSERT_EQ(g.play("autoplay until-aimed 60 80\n"), 0);

    ws::GameObject* player = g.scene().findWithTag("Player");
    ASSERT_NE(player, nullptr);
    const Gun& gun = *player->getComponent<GunHanddle>()->CurrentGun;
    EXPECT_TRUE(gun.Zooming) << "the view is through the scope";
    EXPECT_EQ(DamageManager::KilledAnimal, 0) << "the hunter held its fire";
    EXPECT_FALSE(gun.bullet) << "no bullet in flight";

    // What lies under the crosshair, seen as the bullet would: a zone of a living animal.
    const ws::Camera& eye = *gun.NormalCamera;
    ws::RayHit hit;
    ASSERT_TRUE(ws::Physics::raycast(eye.transform().position(), eye.transform().forward(), hit, 2000.f,
                                     uint32_t(camRAy::ignoreWalkThru)));
    ws::GameObject& zone = hit.collider->gameObject();
    EXPECT_TRUE(zone.compareTag("Head") || zone.compareTag("Body")) << zone.name();
    ws::GameObject& animal = zone.transform().root().gameObject();
    EXPECT_TRUE(animal.compareTag("Huntable") || animal.compareTag("Predator")) << animal.name();
    const DamageManager* health = animal.getComponent<DamageManager>();
    ASSERT_NE(health, nullptr);
    EXPECT_FALSE(health->isDead);

    // The HUD gives the range of the animal under the crosshair (to its middle, not the zone's).
    const camRAy* aim = camRAy::instance();
    ASSERT_TRUE(aim != nullptr && aim->showDistance);
    const ws::Text& range = *aim->showDistance;
    EXPECT_TRUE(range.gameObject().activeInHierarchy());
    const int metres = std::atoi(range.text.c_str());
    EXPECT_TRUE(metres >= 57 && metres <= 83 && range.text.back() == 'M') << range.text;

    // The script goes on from the aimed view: the level plays on to its result.
    EXPECT_EQ(g.play("autoplay\nexpect-text LEVEL COMPLETE\n"), 0);
}

TEST(ScriptAim, UntilAimedFailsWhereNoHuntingLevelIsOpen) {
    ScriptedGame g("menu");
    ASSERT_TRUE(g.driver->game().openFirst("MainMenu"));
    g.driver->frame(kFrame);
    EXPECT_EQ(g.play("autoplay until-aimed\n"), 1);
}
