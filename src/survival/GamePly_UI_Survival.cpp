/*
 * Announces survival shots, pays for them and shows the failure panel. A shot arrives through the
 * ModeDisplay offer below; the texts and the hit count change at once, while the coins join the
 * saved total only when the delayed operation hides the texts. update() reads that total back each
 * frame, so the paying methods need not touch the counter.
 */
#include "survival/GamePly_UI_Survival.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "state/SharedInstance.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/ScopeSliderOff.h"

// invoke() refers to text_offHead and text_offBody by these strings, so an entry renamed here must
// be renamed in the shot methods too.
WS_DEFINE_OPERATIONS(GamePly_UI_Survival, t.add("HeadShotScore", &GamePly_UI_Survival::HeadShotScore);
                     t.add("BodyShotScore", &GamePly_UI_Survival::BodyShotScore);
                     t.add("text_offHead", &GamePly_UI_Survival::text_offHead);
                     t.add("text_offBody", &GamePly_UI_Survival::text_offBody);
                     t.add("Level_Failed", &GamePly_UI_Survival::Level_Failed);
                     t.add("SliderOffCall", &GamePly_UI_Survival::SliderOffCall);)

GamePly_UI_Survival* GamePly_UI_Survival::instance() {
    return sharedInstance(_instance);
}

namespace {
// The shot and the player's health reach the survival display through ModeDisplay.
[[maybe_unused]] const bool offered =
    ModeDisplay::offer(ModeSurvival, []() -> ModeDisplay* { return GamePly_UI_Survival::instance(); });
}  // namespace

void GamePly_UI_Survival::start() {
    GlobalScripts::HeadShots = GlobalScripts::BodyShots = 0;
    HeadCash = BodyCash = 0;
    LevelBonusCash = 200;
    currenlevel = GlobalScripts::CurrentLevelsIndexSurvival;
}

void GamePly_UI_Survival::update() {
    if (ws::Text* t = coin.get()) t->text = std::to_string(ws::Settings::getInt(keys::Coins));
}

void GamePly_UI_Survival::announce(const char* what, const char* reward) {
    for (ws::Text* t : {hitText.get(), ScoreText.get()})
        if (t) t->gameObject().setActive(true);
    if (ws::Text* t = hitText.get()) t->text = what;
    if (ws::Text* t = ScoreText.get()) t->text = reward;
}

void GamePly_UI_Survival::hideAnnouncement() {
    for (ws::Text* t : {hitText.get(), ScoreText.get()})
        if (t) t->gameObject().setActive(false);
}

void GamePly_UI_Survival::HeadShotScore() {
    ws::log("Head");
    announce("HEAD SHOT", "$200");
    ++HeadCash;
    ws::log("HeadCash ", HeadCash);
    // The $200 on screen is not yet saved: text_offHead() pays it when it hides the texts, 2.5
    // seconds later.
    invoke("text_offHead", 2.5);
}

void GamePly_UI_Survival::BodyShotScore() {
    ws::log("Body");
    announce("BODY SHOT", "$100");
    ++BodyCash;
    ws::log("body cash ", BodyCash);
    invoke("text_offBody", 2.5);
}

void GamePly_UI_Survival::text_offHead() {
    hideAnnouncement();
    // The total is read at the moment of payment, so coins saved by other code during the delay
    // are kept: 500 becomes 700.
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + 200);
}

void GamePly_UI_Survival::text_offBody() {
    hideAnnouncement();
    ws::Settings::setInt(keys::Coins, ws::Settings::getInt(keys::Coins) + 100);
}

void GamePly_UI_Survival::Level_Failed() {
    // A scale of 0 halts game time behind the panel; nothing in this class raises it again.
    ws::Time::setTimeScale(0.f);
    if (ws::GameObject* p = failedPanel.get()) p->setActive(true);
}

void GamePly_UI_Survival::SliderOffCall() {
    startCoroutine(SliderOff());
}

ws::Task GamePly_UI_Survival::SliderOff() {
    return scopeSliderOffAfterKill();
}
