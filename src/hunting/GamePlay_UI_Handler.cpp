#include "hunting/GamePlay_UI_Handler.h"

#include <algorithm>
#include <array>
#include <string>

#include "hunting/DamageManager.h"
#include "hunting/LevelsContoller.h"
#include "platform/audio/scene/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/scene/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/HuntingLevel.h"
#include "state/NumberText.h"
#include "state/SettingsKeys.h"
#include "state/SharedInstance.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/Guns_Selection.h"
#include "weapon/rifle/ScopeSliderOff.h"

WS_DEFINE_OPERATIONS(
    GamePlay_UI_Handler, t.add("HeadShotScore", &GamePlay_UI_Handler::HeadShotScore);
    t.add("BodyShotScore", &GamePlay_UI_Handler::BodyShotScore);
    t.add("Complete_level", &GamePlay_UI_Handler::Complete_level);
    t.add("Sliderrofff", &GamePlay_UI_Handler::Sliderrofff); t.add("Level_Failed", &GamePlay_UI_Handler::Level_Failed);
    t.add("Wait", &GamePlay_UI_Handler::Wait); t.add("text_offHead", &GamePlay_UI_Handler::text_offHead);
    t.add("text_offBody", &GamePlay_UI_Handler::text_offBody);
    t.add("OnObjectiveOk", &GamePlay_UI_Handler::OnObjectiveOk); t.add("OnTapPause", &GamePlay_UI_Handler::OnTapPause);
    t.add("OnTapResume", &GamePlay_UI_Handler::OnTapResume); t.add("OnTapNext", &GamePlay_UI_Handler::OnTapNext);
    t.add("OnTapRestart", &GamePlay_UI_Handler::OnTapRestart);
    t.add("OnTapRestart_Success", &GamePlay_UI_Handler::OnTapRestart_Success);
    t.add("OnTapHome", &GamePlay_UI_Handler::OnTapHome);)

namespace {
void show(const ws::Ref<ws::GameObject>& o, bool on) {
    if (ws::GameObject* g = o.get()) g->setActive(on);
}
void write(const ws::Ref<ws::Text>& t, const std::string& s) {
    if (ws::Text* text = t.get()) text->text = s;
}
void showText(const ws::Ref<ws::Text>& t, bool on) {
    if (ws::Text* text = t.get()) text->gameObject().setActive(on);
}
bool showing(const ws::Ref<ws::GameObject>& o) {
    const ws::GameObject* g = o.get();
    return g != nullptr && g->activeSelf();
}
/// Shows entry `chosen` of `models` and hides the others.
void showOnly(const std::vector<ws::Ref<ws::GameObject>>& models, int chosen) {
    for (const auto& m : models) show(m, false);
    if (chosen >= 0 && chosen < int(models.size())) show(models[size_t(chosen)], true);
}
void load(const std::string& name) {
    if (ws::SceneManager* scenes = ws::SceneManager::get()) scenes->load(name);
}
void load(int buildPosition) {
    if (ws::SceneManager* scenes = ws::SceneManager::get()) scenes->load(buildPosition);
}
/// The open scene again, from scratch, found by its name.
void reloadOpenScene() {
    if (ws::SceneManager* scenes = ws::SceneManager::get()) scenes->load(scenes->activeName());
}
constexpr int kHuntingBuildPosition = 6;  // "GamePlay_Hunting"

// The objective's opening words. Several end in one or two spaces: the text goes straight
// on with the kill target, so those spaces are all that parts the words from the number.
constexpr int kLevels = 45;
constexpr int kSingleKindLevels = 15;  // one kind each; 15 … 39 hunt two, 40 … 44 three
constexpr int kThreeKindLevels = 40;
enum Prefix { H0, H1, H2, K0, K1, K2, C2 };
constexpr std::array<const char*, 7> kPrefixText = {
    "Find Animals In the Forest with help of Map & Hunt The",
    "Find Animals In the Forest with help of Map & Hunt The ",
    "Find Animals In the Forest with help of Map & Hunt The  ",
    "Find Animals In the Forest with help of Map & kill The",
    "Find Animals In the Forest with help of Map & kill The ",
    "Find Animals In the Forest with help of Map & kill The  ",
    "Carefully Find And Kill  ",
};
// Levels 0 … 14 by environment (Forest, Snow, Desert); later levels share one table.
constexpr std::array<std::array<Prefix, kSingleKindLevels>, 3> kEarlyPrefix = {{
    {H1, K2, H2, K1, H0, K2, H0, K2, H0, K1, H0, K2, C2, K2, H0},
    {H0, K0, H0, K0, H0, K0, H0, K0, H0, K0, H0, K0, H0, K0, H0},
    {H0, K0, H2, K0, H2, K0, H2, K0, H2, K0, H2, K0, H2, K0, H2},
}};
constexpr std::array<Prefix, kLevels - kSingleKindLevels> kLatePrefix = {
    K1, H0, K2, H0, K0, H0, K2, H0, K2, H0, K2, H0, K2, H0, K0,  // 15 … 29
    H0, K2, H0, K0, H0, K0, H0, K0, H0, K0, H0, K0, H0, K0, K0,  // 30 … 44
};
}  // namespace

GamePlay_UI_Handler* GamePlay_UI_Handler::instance() {
    return sharedInstance(_instance);
}

namespace {
// The shot and the player's health reach the hunting display through ModeDisplay.
[[maybe_unused]] const bool offered =
    ModeDisplay::offer(ModeHunting, []() -> ModeDisplay* { return GamePlay_UI_Handler::instance(); });
}  // namespace

int GamePlay_UI_Handler::levelIndex() const {
    return hunting_level::of(currenlevel, currenlevel1, currenlevel2);
}

int GamePlay_UI_Handler::killTarget() const {
    const int level = levelIndex();
    // A level index outside the table has no target: no counter, no win.
    return level >= 0 && level < kLevels && level < int(kills.size()) ? kills[size_t(level)] : -1;
}

void GamePlay_UI_Handler::awake() {
    GlobalScripts::HeadShots = GlobalScripts::BodyShots = 0;
    HeadCash = BodyCash = 0;
    LevelBonusCash = 200;
    show(ObjectivePanel, true);
}

void GamePlay_UI_Handler::start() {
    showChosenRifle();
    hunting_level::take(currenlevel, currenlevel1, currenlevel2);
    writeObjective();
}

void GamePlay_UI_Handler::showChosenRifle() {
    showOnly(GunsModel, Guns_Selection::g_no);
    showOnly(DummyGuns, Guns_Selection::g_no);
}

std::string GamePlay_UI_Handler::objectiveText(int environment, int level, int killTarget,
                                               const std::vector<std::string>& names, float timeLimit) {
    if (environment < 1 || environment > 3 || level < 0 || level >= kLevels) return "";
    const size_t kinds = level < kSingleKindLevels ? 1 : level < kThreeKindLevels ? 2 : 3;
    if (names.size() < kinds) return "";
    const Prefix prefix = level < kSingleKindLevels ? kEarlyPrefix[size_t(environment - 1)][size_t(level)]
                                                    : kLatePrefix[size_t(level - kSingleKindLevels)];
    std::string text = kPrefixText[prefix] + std::to_string(killTarget);
    // One kind is set off from the number by a space; two or three kinds follow it directly.
    if (kinds == 1) text += " " + names[0];
    if (kinds == 2) text += names[0] + " and " + names[1];
    if (kinds == 3) text += names[0] + " , " + names[1] + " and " + names[2];
    return text + " With In " + number_text::plain(timeLimit) + " Seconds";
}

void GamePlay_UI_Handler::writeObjective() {
    const int environment = ws::Settings::getInt(keys::ModeSelection);
    const int level = levelIndex();
    const int target = killTarget();
    LevelsContoller* levels = LevelsContoller::instance();
    if (target < 0 || levels == nullptr) return;  // the scene's text stands
    const ws::GameObject* templates = levels->TargetsObject.get();
    if (templates == nullptr || level >= int(levels->TimeCount.size())) return;
    std::vector<std::string> names;
    for (int child : LevelsContoller::composition(level))
        if (child < int(templates->transform().childCount()))
            names.push_back(templates->transform().child(size_t(child)).gameObject().name());
    const std::string text = objectiveText(environment, level, target, names, levels->TimeCount[size_t(level)]);
    if (!text.empty()) write(ObjectiveText, text);
}

void GamePlay_UI_Handler::update() {
    write(coin, std::to_string(ws::Settings::getInt(keys::Coins)));
    if (const int target = killTarget(); target >= 0)
        write(HuntedAnimal, std::to_string(DamageManager::KilledAnimal) + "/" + std::to_string(target));
    if (loading) fillRestartBar();
    // Escape (or a phone's back key) pauses the level in play and resumes it from the pause.
    if (ws::Input::backPressed()) {
        if (showing(pausedPanel))
            OnTapResume();
        else if (!showing(ObjectivePanel))
            OnTapPause();
    }
}

void GamePlay_UI_Handler::fillRestartBar() {
    bar_ += ws::Time::deltaTime() / 10.f;
    if (ws::Slider* bar = loadingimage.get()) bar->setValue(bar_);
    write(Percent, number_text::p0(double(std::min(bar_, 1.f))));
    if (bar_ < 1.f) return;
    loading = false;
    startCoroutine(Loading_off());
}

ws::Task GamePlay_UI_Handler::Loading_off() {
    co_await ws::Seconds{0.5};
    bar_ = 0.f;
    if (ws::Slider* bar = loadingimage.get()) bar->setValue(0.f);
    loading = false;
    show(loadingPanel, false);
    reloadOpenScene();
}

void GamePlay_UI_Handler::OnObjectiveOk() {
    GlobalScripts::GameStarted = true;
    GlobalScripts::timeOver = false;
    show(ObjectivePanel, false);
    ws::AudioListener::setVolume(1.f);
    ws::Time::setTimeScale(1.f);
    highlighterScriptErrorRemover = true;
}

void GamePlay_UI_Handler::OnTapPause() {
    // Behind a result or on the way out the game is not paused: the result has stopped it
    // already, and the restart bar must run to its end.
    if (settled()) return;
    ws::Time::setTimeScale(0.f);
    show(pausedPanel, true);
}

void GamePlay_UI_Handler::OnTapResume() {
    if (settled()) return;
    ws::Time::setTimeScale(1.f);
    show(pausedPanel, false);
    ws::AudioListener::setVolume(1.f);
}

void GamePlay_UI_Handler::leave() {
    ws::Time::setTimeScale(1.f);
    ws::AudioListener::setVolume(1.f);
    leaving_ = true;
}

void GamePlay_UI_Handler::OnTapNext() {
    leave();
    // Past the last level there is no next one: back to the menu, the index left as it is.
    if (levelIndex() >= kLevels - 1) {
        DamageManager::KilledAnimal = 0;
        load("MainMenu");
    } else {
        hunting_level::advance();
        DamageManager::KilledAnimal = 0;
        load(kHuntingBuildPosition);
    }
    ws::log("Unlock Levevels NO Main End", ws::Settings::getInt(keys::Unlocked));
}

void GamePlay_UI_Handler::OnTapRestart() {
    if (leaving_) return;  // a second tap must not start the bar over
    leave();
    if (showing(successPanel) || showing(failedPanel) || showing(pausedPanel)) {
        show(successPanel, false);
        show(failedPanel, false);
        show(pausedPanel, false);
        show(loadingPanel, true);
    }
    loading = true;
    DamageManager::KilledAnimal = 0;
    // The level is being left: its clock must not run out behind the bar and show the
    // time-up notice over it (the reloaded level starts its own clock).
    GlobalScripts::GameStarted = false;
}

void GamePlay_UI_Handler::OnTapRestart_Success() {
    leave();
    DamageManager::KilledAnimal = 0;
    reloadOpenScene();
}

void GamePlay_UI_Handler::OnTapHome() {
    leave();
    DamageManager::KilledAnimal = 0;
    load("MainMenu");
}

void GamePlay_UI_Handler::announce(const char* what, const char* reward) {
    showText(hitText, true);
    showText(ScoreText, true);
    write(hitText, what);
    write(ScoreText, reward);
}

void GamePlay_UI_Handler::HeadShotScore() {
    ws::log("Head");
    announce("HEAD SHOT", "$200");
    ++HeadCash;
    ws::log("HeadCash ", HeadCash);
    unpaidShotCoins_ += 200;
    invoke("text_offHead", 2.5);
}

void GamePlay_UI_Handler::BodyShotScore() {
    ws::log("Body");
    announce("BODY SHOT", "$100");
    ++BodyCash;
    ws::log("body cash ", BodyCash);
    unpaidShotCoins_ += 100;
    invoke("text_offBody", 2.5);
}

void GamePlay_UI_Handler::text_offHead() {
    showText(hitText, false);
    showText(ScoreText, false);
    payShotCoins(200);
}

void GamePlay_UI_Handler::text_offBody() {
    showText(hitText, false);
    showText(ScoreText, false);
    payShotCoins(100);
}

void GamePlay_UI_Handler::payShotCoins(int coins) {
    // Nothing left to pay when the result already paid this shot.
    coins = std::min(coins, unpaidShotCoins_);
    if (coins <= 0) return;
    unpaidShotCoins_ -= coins;
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + coins);
}

void GamePlay_UI_Handler::Complete_level() {
    if (settled()) return;
    const int environment = ws::Settings::getInt(keys::ModeSelection);
    const int target = killTarget();
    if (environment < 1 || environment > 3 || target < 0 || DamageManager::KilledAnimal < target) return;
    GlobalScripts::GameStarted = false;
    GlobalScripts::timeOver = true;
    invoke("Wait", 3.0);
}

void GamePlay_UI_Handler::Wait() {
    Level_Completed();
}

void GamePlay_UI_Handler::Level_Completed() {
    // A second kill inside the winning phase starts a second Wait, and a failed or left
    // level may still have one pending; only the first result counts.
    if (settled()) return;
    result_ = Result::Completed;
    ws::Time::setTimeScale(0.f);
    static const char* const unlockKeys[] = {keys::Unlocked, keys::Unlocked2, keys::Unlocked3};
    const int environment = ws::Settings::getInt(keys::ModeSelection);
    if (environment >= 1 && environment <= 3) {
        const char* key = unlockKeys[environment - 1];
        const int stored = ws::Settings::getInt(key);
        if (levelIndex() >= stored) ws::Settings::setInt(key, stored + 1);
    }
    show(successPanel, true);
    BodyCash = GlobalScripts::BodyShots * 100;
    HeadCash = GlobalScripts::HeadShots * 200;
    const int total = BodyCash + HeadCash + LevelBonusCash;
    write(BodyShots, std::to_string(GlobalScripts::BodyShots));
    write(HeadShots, std::to_string(GlobalScripts::HeadShots));
    write(LevelBonusText, std::to_string(LevelBonusCash));
    write(TotalBonus, std::to_string(total));
    // A shot in the last moments before the result (a kill more inside the winning phase)
    // would be paid after the game stopped, that is never; the total shown includes it, so
    // it is paid with the bonus.
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + LevelBonusCash + unpaidShotCoins_);
    unpaidShotCoins_ = 0;
}

void GamePlay_UI_Handler::Level_Failed() {
    if (settled()) return;
    result_ = Result::Failed;
    ws::Time::setTimeScale(0.f);
    show(failedPanel, true);
}

void GamePlay_UI_Handler::Sliderrofff() {
    startCoroutine(SliderOff());
}

ws::Task GamePlay_UI_Handler::SliderOff() {
    return scopeSliderOffAfterKill();
}
