/*
 * Runs a rampage level from its start to its win. start() clears the score and the tally, brings
 * the shared level index into the mission table and opens the level. update() then turns
 * Globalscript::Score into currentscore, refreshes the display and, at the target, schedules
 * success() for 3 s later. successDue_ and scheduledFor_ carry the state that keeps a win from
 * being scheduled again while it is pending or the score stands still.
 */
#include "rampage/Manager.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "rampage/MissionTable.h"
#include "rampage/RampageTally.h"
#include "rampage/SmoothFollow.h"
#include "state/GlobalScripts.h"
#include "state/Globalscript.h"
#include "state/SharedInstance.h"

// Delayed calls find their method by these names, so "success" and "ss" must match the strings
// passed to invoke() below.
WS_DEFINE_OPERATIONS(Manager, t.add("touchOn", &Manager::touchOn); t.add("touchOff", &Manager::touchOff);
                     t.add("CamRotate", &Manager::CamRotate); t.add("Pause_btn", &Manager::Pause_btn);
                     t.add("DailoguePause", &Manager::DailoguePause); t.add("Resume_btn", &Manager::Resume_btn);
                     t.add("Restart", &Manager::Restart); t.add("Btn_Main", &Manager::Btn_Main);
                     t.add("Btn_Next", &Manager::Btn_Next); t.add("fireon", &Manager::fireon);
                     t.add("fireoff", &Manager::fireoff); t.add("soundonanimal", &Manager::soundonanimal);
                     t.add("success", &Manager::success); t.add("ss", &Manager::ss);)

Manager* Manager::instance() {
    return sharedInstance(Instance);
}

void Manager::awake() {
    Instance = ws::Ref<Manager>(this);
}

void Manager::start() {
    Globalscript::Score = 0.f;
    RampageTally::reset();
    currentscore = 0;
    // A level entered past the last mission (or before the first) plays the nearest one.
    GlobalScripts::CurrLevelIndex = mission_table::clampIndex(GlobalScripts::CurrLevelIndex);
    beginLevel(GlobalScripts::CurrLevelIndex);
    // The index counts from 0 and the display from 1: index 4 reads "5".
    if (ws::Text* level = Level.get()) level->text = std::to_string(GlobalScripts::CurrLevelIndex + 1);
    ws::log("Level :", GlobalScripts::CurrLevelIndex);
    if (ws::GameObject* fire = gameObject().scene()->findWithTag("fire"))
        if (fire->transform().childCount() > 0)
            FireParticles = ws::Ref<ws::GameObject>(&fire->transform().child(0).gameObject());
}

void Manager::update() {
    // Rounding down means a score of 29.9 counts as 29 and does not yet reach a target of 30.
    currentscore = static_cast<int>(std::floor(Globalscript::Score));
    const int index = GlobalScripts::CurrLevelIndex;
    if (currentscore != shown_) {
        shown_ = currentscore;
        if (ws::Text* text = SText.get()) {
            // This list is separate from the mission table and may be shorter; an index outside it
            // shows "37/" with nothing after the slash.
            const bool listed = index >= 0 && index < static_cast<int>(totalscoretoAchieve.size());
            text->text = std::to_string(currentscore) + "/" +
                         (listed ? std::to_string(totalscoretoAchieve[static_cast<size_t>(index)]) : std::string());
        }
    }
    // One success per score reached: a held score does not schedule (and pay) again every frame.
    const auto target = mission_table::target(index);
    // With target 30, a score of 30 passes once. After success() clears successDue_, scheduledFor_
    // still holds 30 and blocks a repeat, while a higher score passes again.
    if (!target || currentscore < *target || successDue_ || currentscore == scheduledFor_) return;
    ClearUI();
    successDue_ = true;
    scheduledFor_ = currentscore;
    invoke("success", 3.0);
}

void Manager::success() {
    successDue_ = false;
    Complete();
}

void Manager::fireon() {
    if (ws::GameObject* f = FireParticles.get()) f->setActive(true);
}

void Manager::fireoff() {
    if (ws::GameObject* f = FireParticles.get()) f->setActive(false);
}

void Manager::soundonanimal() {
    if (ws::GameObject* s = sound.get()) s->setActive(false);
    invoke("ss", 1.3);
}

void Manager::ss() {
    if (ws::GameObject* s = sound.get()) s->setActive(true);
}

void Manager::touchOn() {
    touched = true;
}

void Manager::touchOff() {
    touched = false;
}

void Manager::CamRotate() {
    // The old value picks the offset: starting from 0, four presses give 90, 180, 270 and 360, and
    // the fourth sets the counter back to 0. The counter advances even without a chase camera.
    const int previous = Camswitcher++;
    SmoothFollow* chase = SmoothFollow::instance();
    const float offsets[] = {90.f, 180.f, 270.f, 360.f};
    if (previous >= 0 && previous < 4 && chase != nullptr) chase->X = offsets[previous];
    if (previous == 3) Camswitcher = 0;
}
