#include "hunting/GamePlay_UI_Handler.h"

#include <string>

#include "hunting/DamageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/HuntingLevel.h"
#include "state/SettingsKeys.h"
#include "state/SharedInstance.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/ScopeSliderOff.h"

WS_DEFINE_OPERATIONS(GamePlay_UI_Handler, t.add("HeadShotScore", &GamePlay_UI_Handler::HeadShotScore);
                     t.add("BodyShotScore", &GamePlay_UI_Handler::BodyShotScore);
                     t.add("Complete_level", &GamePlay_UI_Handler::Complete_level);
                     t.add("Sliderrofff", &GamePlay_UI_Handler::Sliderrofff);
                     t.add("Level_Failed", &GamePlay_UI_Handler::Level_Failed);
                     t.add("Wait", &GamePlay_UI_Handler::Wait);
                     t.add("text_offHead", &GamePlay_UI_Handler::text_offHead);
                     t.add("text_offBody", &GamePlay_UI_Handler::text_offBody);)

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
    return level >= 0 && level < int(kills.size()) ? kills[size_t(level)] : -1;
}

void GamePlay_UI_Handler::awake() {
    GlobalScripts::HeadShots = GlobalScripts::BodyShots = 0;
    HeadCash = BodyCash = 0;
    LevelBonusCash = 200;
    show(ObjectivePanel, true);
}

void GamePlay_UI_Handler::start() {
    hunting_level::take(currenlevel, currenlevel1, currenlevel2);
}

void GamePlay_UI_Handler::update() {
    write(coin, std::to_string(ws::Settings::getInt(keys::Coins)));
    if (const int target = killTarget(); target >= 0)
        write(HuntedAnimal, std::to_string(DamageManager::KilledAnimal) + "/" + std::to_string(target));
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
    invoke("text_offHead", 2.5);
}

void GamePlay_UI_Handler::BodyShotScore() {
    ws::log("Body");
    announce("BODY SHOT", "$100");
    ++BodyCash;
    ws::log("body cash ", BodyCash);
    invoke("text_offBody", 2.5);
}

void GamePlay_UI_Handler::text_offHead() {
    showText(hitText, false);
    showText(ScoreText, false);
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + 200);
}

void GamePlay_UI_Handler::text_offBody() {
    showText(hitText, false);
    showText(ScoreText, false);
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + 100);
}

void GamePlay_UI_Handler::Complete_level() {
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
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + LevelBonusCash);
}

void GamePlay_UI_Handler::Level_Failed() {
    ws::Time::setTimeScale(0.f);
    show(failedPanel, true);
}

void GamePlay_UI_Handler::Sliderrofff() {
    startCoroutine(SliderOff());
}

ws::Task GamePlay_UI_Handler::SliderOff() {
    return scopeSliderOffAfterKill();
}
