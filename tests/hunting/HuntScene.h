#pragma once
// A small hunting scene in the build list at the hunting level's position: the clock, the
// level controller with the 15 kinds as named templates, and the display wired to panels,
// texts, the restart bar and six rifle models. Kills are made by real hunted animals.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hunting/DamageManager.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/LevelsContoller.h"
#include "hunting/Timer.h"
#include "platform/audio/scene/AudioListener.h"
#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/HeadlessWorld.h"

namespace hunt {

/// Runs a call once, inside the next frame's updates, where a tapped button runs it.
class Press : public ws::Component {
    WS_COMPONENT(Press)
  public:
    std::function<void()> what;
    void update() override {
        if (!what) return;
        std::function<void()> f = std::move(what);
        what = nullptr;
        f();
    }
};

inline const char* const kKinds[] = {"Deer",     "Moose", "Boar",    "Fox",   "Elk",  "Bison",   "Goat", "Lion",
                                     "Elephant", "Wolf",  "Leopard", "Rhino", "Bear", "Gorilla", "Hyena"};
inline const char* const kBuildList[] = {
    "StartScreen",          "MainMenu",         "ModeSelection",   "AnimalSelection",
    "EnvironmentSelection", "GamePlay_Rampage", "GamePlay_Hunting"};
constexpr int kHuntingPosition = 6;

struct Scene {
    /// Per level index: kill target and time limit.
    std::vector<int> kills = std::vector<int>(45, 3);
    std::vector<float> times = std::vector<float>(45, 120.f);
    HeadlessWorld w{false};
    ws::SceneManager* scenes = nullptr;
    int builds = 0;

    /// Hunting in `environment` (1 Forest, 2 Snow, 3 Desert; 0 none) at level `level`, with
    /// `configure` adjusting the tables before the scene opens.
    template <class Configure>
    Scene(int environment, int level, Configure configure) {
        GlobalScripts::resetToInitialValues();
        DamageManager::KilledAnimal = 0;
        GlobalScripts::CurrLevelIndexHunting = GlobalScripts::CurrLevelIndexHunting1 =
            GlobalScripts::CurrLevelIndexHunting2 = level;
        ws::Settings::setInt(keys::ModeSelection, environment);
        ws::Settings::setInt(keys::Mode, ModeHunting);
        configure(*this);
        w.world.addSystem(std::make_unique<ws::AudioSystem>(ws::AudioSystemOptions{false}));
        scenes = &w.world.addSystem(std::make_unique<ws::SceneManager>(w.world));
        for (int i = 0; i < kHuntingPosition; ++i) scenes->addToBuildList(kBuildList[i], [](ws::Scene&) {});
        scenes->addToBuildList(kBuildList[kHuntingPosition], [this](ws::Scene& s) { build(s); });
        scenes->load(kHuntingPosition);
        w.frames(1);
    }
    Scene(int environment, int level) : Scene(environment, level, [](Scene&) {}) {}
    ~Scene() { ws::Time::setTimeScale(1.f); }

    GamePlay_UI_Handler& display() { return *GamePlay_UI_Handler::instance(); }
    /// The object of that name in the open scene, shown or not.
    ws::GameObject& object(const std::string& name) {
        for (const auto& o : w.world.scene()->objects())
            if (o->name() == name && !o->isTemplate()) return *o;
        throw std::runtime_error("no object " + name);
    }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    const std::string& text(const std::string& name) { return object(name).getComponent<ws::Text>()->text; }
    /// Game seconds at 50 frames a second (real time, so frozen game time stays frozen).
    void seconds(double s) { w.frames(int(s * 50.0 + 0.5)); }

    /// A hunted animal killed now by a shot of `hitKind` from `distance` metres.
    DamageManager& kill(int hitKind = 0, float distance = 60.f) {
        ws::GameObject& animal = w.world.scene()->createObject("Hunted");
        animal.setTag("Huntable");
        auto& health = animal.addComponent<DamageManager>();
        health.deadbody = {ws::Ref<ws::GameObject>(w.world.scene()->findTemplate("DeadBody")),
                           ws::Ref<ws::GameObject>(w.world.scene()->findTemplate("DeadBody")),
                           ws::Ref<ws::GameObject>(w.world.scene()->findTemplate("DeadBody"))};
        health.ApplyDamage(health.hp, {}, distance, hitKind);
        return health;
    }
    int coins() const { return ws::Settings::getInt(keys::Coins); }
    /// `what` done in one frame, as a button does it; a scene move it asks for happens at
    /// the end of that frame.
    void press(std::function<void()> what) {
        w.world.scene()->createObject("Press").addComponent<Press>().what = std::move(what);
        w.frames(1);
    }

  private:
    ws::Text& text(ws::Scene& s, const char* name, ws::GameObject* parent = nullptr, const char* initial = "") {
        auto& t = s.createObject(name, parent).addComponent<ws::Text>();
        t.text = initial;
        return t;
    }
    ws::GameObject& panel(ws::Scene& s, const char* name, bool on) {
        ws::GameObject& p = s.createObject(name);
        p.setActive(on);
        return p;
    }
    void build(ws::Scene& s) {
        ++builds;
        ws::GameObject& clock = s.createObject("Timer");
        auto& timer = clock.addComponent<Timer>();
        timer.timerText = &clock.addComponent<ws::Text>();
        timer.Timeup = &panel(s, "Timeup", false);

        ws::GameObject& kinds = s.createObject("Targets");
        for (const char* kind : kKinds) s.createObject(kind, &kinds);
        kinds.setActive(false);
        ws::GameObject& levelsObject = s.createObject("LevelsController");
        auto& levels = levelsObject.addComponent<LevelsContoller>();
        levels.TargetsObject = &kinds;
        levels.TimeCount = times;
        levels.TargetCount = std::vector<int>(45, 0);
        s.createTemplate("DeadBody");

        ws::GameObject& controller = s.createObject("GameController");
        controller.setTag("GameController");
        auto& d = controller.addComponent<GamePlay_UI_Handler>();
        d.kills = kills;
        d.ObjectivePanel = &panel(s, "ObjectivePanel", true);
        d.successPanel = &panel(s, "SuccessPanel", false);
        d.failedPanel = &panel(s, "FailedPanel", false);
        d.pausedPanel = &panel(s, "PausedPanel", false);
        d.loadingPanel = &panel(s, "LoadingPanel", false);
        d.coin = &text(s, "CoinText");
        d.HuntedAnimal = &text(s, "KillText", nullptr, "KILLS");
        d.ObjectiveText = &text(s, "ObjectiveText", nullptr, "OBJECTIVE");
        d.hitText = &text(s, "HitText");
        d.ScoreText = &text(s, "ScoreText");
        d.Percent = &text(s, "Percent");
        d.HeadShots = &text(s, "HeadShots");
        d.BodyShots = &text(s, "BodyShots");
        d.LevelBonusText = &text(s, "LevelBonus");
        d.TotalBonus = &text(s, "TotalBonus");
        d.loadingimage = &s.createObject("LoadingBar").addComponent<ws::Slider>();
        for (int i = 0; i < 6; ++i) {
            d.GunsModel.push_back(ws::Ref<ws::GameObject>(&s.createObject("Rifle" + std::to_string(i))));
            d.DummyGuns.push_back(ws::Ref<ws::GameObject>(&s.createObject("Dummy" + std::to_string(i))));
        }
    }
};

}  // namespace hunt
