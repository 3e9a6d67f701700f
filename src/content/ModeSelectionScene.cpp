#include "content/ModeSelectionScene.h"

#include "content/BuildList.h"
#include "content/UiKit.h"
#include "frontend/LevelsSelection.h"
#include "frontend/MissionSelection.h"
#include "frontend/ModeSelectionSomeNewFunction.h"
#include "frontend/loadinSound.h"
#include "frontend/loadingads.h"
#include "frontend/setloadingonLevels.h"
#include "frontend/setloadingonMissions.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/ui/UiAnimation.h"

namespace scenes {

namespace {

ws::AudioSource& sound(ws::GameObject& holder, const char* clip, bool playAtOnce) {
    auto& s = holder.addComponent<ws::AudioSource>();
    s.clip = clip;
    s.loop = true;
    s.playOnAwake = playAtOnce;
    s.ignoreTimeScale = true;  // menu sounds go on whatever the clock does
    s.volume = 0.7f;
    return s;
}

/// Each panel fades in as it shows (the panels' animation switches turn the fade on; it
/// is off until they do). A fade and not a slide: its buttons are where they will stay
/// from the first frame, so a quick press lands where the player sees it.
void entrance(ws::GameObject& panel) {
    auto& fade = panel.addComponent<ws::UiAnimation>();
    ws::UiKey clear{0.f};
    clear.alpha = 0.f;
    fade.keys = {clear, ws::UiKey{0.25f}};
    fade.wrap = ws::UiAnimationWrap::Once;
    fade.setEnabled(false);
}

}  // namespace

void buildModeSelection(ws::Scene& scene) {
    ws::GameObject& music = scene.createObject("Music");
    ws::AudioSource& menuMusic = sound(music, "menu_music", true);

    ws::GameObject& ui = uikit::canvas(scene);
    uikit::backdrop(scene, ui);
    const mode_screen::Cards cards = mode_screen::buildCards(scene, ui);
    const mode_screen::LevelList list = mode_screen::buildLevelList(scene, ui, *cards.panel);
    const mode_screen::LoadingStrip strip = mode_screen::buildLoadingStrip(scene, ui);
    const mode_screen::LoadingPanel loading = mode_screen::buildLoadingPanel(scene, ui);

    auto& choice = cards.panel->addComponent<MissionSelection>();
    for (ws::GameObject* s : cards.selectors) choice.Selector.emplace_back(s);
    for (int mode = 0; mode < mode_screen::kModes; ++mode) choice.storyT.emplace_back(mode_screen::look(mode).story);
    choice.LevelText = cards.storyText;
    choice.launchmission = cards.launch;
    choice.BackMain = cards.back;
    choice.levelselectionpanel = list.panel;
    choice.LoadingPanel = loading.panel;
    entrance(*cards.panel);
    cards.panel->addComponent<setloadingonMissions>();

    auto& levels = list.panel->addComponent<LevelsSelection>();
    std::vector<ws::Ref<ws::GameObject>>* arrays[] = {&levels.Levels, &levels.Levels1, &levels.Levels2};
    for (int mode = 0; mode < mode_screen::kModes; ++mode) {
        levels.LevelsScrolls.emplace_back(list.lists[size_t(mode)]);
        for (ws::GameObject* b : list.levels[size_t(mode)]) arrays[mode]->emplace_back(b);
    }
    levels.launchmission = list.launch;
    levels.BackMain = list.back;
    levels.LoadingPanel = loading.panel;
    entrance(*list.panel);
    list.panel->addComponent<setloadingonLevels>();

    // The strip fills while the screen settles. It has no advertising role: a full-screen
    // advertisement seconds after the player arrived would hold up the very choice the
    // strip must not get in the way of.
    auto& settle = strip.panel->addComponent<loadingads>();
    settle.LoadingBar = strip.bar->getComponent<ws::Slider>();
    settle.Loadingpercent = strip.percent->getComponent<ws::Text>();

    // Before the next scene: the music gives way to the loading sound.
    auto& bar = loading.panel->addComponent<loadingads>();
    bar.LoadingBar = loading.bar->getComponent<ws::Slider>();
    bar.Loadingpercent = loading.percent->getComponent<ws::Text>();
    bar.LvlSelection = true;
    auto& swap = loading.panel->addComponent<loadinSound>();
    swap.GameMusic = &menuMusic;
    swap.LoadingSound = &sound(*loading.panel, "loading", false);

    auto& extras = scene.createObject("Mode Extras").addComponent<ModeSelectionSomeNewFunction>();
    extras.LoadingModes = strip.panel;
    extras.button = cards.survivalLock;
    extras.button1 = cards.rampageLock;
}

}  // namespace scenes
