/*
 * Types a mission statement into a text widget, one character per interval of game time. awake()
 * shows the statement panel and hides the controls, start() picks the statement in rampage mode,
 * and update() types from the state StartMissionMessage() leaves in typing_, interval_ and
 * waited_. startMission() can end the typing early and brings the controls back.
 */
#include "rampage/Missions.h"

#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "rampage/MissionTable.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

WS_DEFINE_OPERATIONS(Missions, t.add("startMission", &Missions::startMission);
                     t.add("StartMissionMessage_2", &Missions::StartMissionMessage_2);)

namespace {
void show(const ws::Ref<ws::GameObject>& o, bool on) {
    if (ws::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void Missions::awake() {
    show(statementPanel, true);
    show(controls, false);
}

void Missions::start() {
    // In another mode typing_ stays null, so update() returns at once.
    if (ws::Settings::getInt(keys::Mode) != ModeRampage) return;
    mission1 = std::string(mission_table::statement(GlobalScripts::CurrLevelIndex));
    StartMissionMessage(kInterval, mission1);
}

void Missions::StartMissionMessage(float interval, const std::string& text) {
    stopTyping();
    if (ws::Text* widget = missionTextMesh.get()) widget->gameObject().setActive(true);
    isMissionTyping = false;
    // Keeps the address and not a copy, so the string must outlive the typing; a temporary would
    // be gone before update() reads it.
    typing_ = &text;
    interval_ = interval;
    waited_ = 0.f;
}

void Missions::StartMissionMessage_2() {
    StartMissionMessage(kInterval, mission2);
}

void Missions::startMission() {
    stopTyping();
    show(statementPanel, false);
    isMissionTyping = false;
    show(controls, true);
}

void Missions::stopTyping() {
    typing_ = nullptr;
    waited_ = 0.f;
}

void Missions::update() {
    if (typing_ == nullptr || isMissionTyping) return;
    // Each step waits the interval, then types one character (or ends the statement); a
    // long frame can cover several steps.
    waited_ += ws::Time::deltaTime();
    // The remainder carries over: at an interval of 0.1 s, a frame of 0.25 s types two characters
    // and leaves 0.05 s for the next.
    while (typing_ != nullptr && waited_ >= interval_) {
        waited_ -= interval_;
        if (l >= static_cast<int>(typing_->size())) {
            // Complete: the statement stays until the player starts the mission.
            isMissionTyping = true;
            typing_ = nullptr;
            break;
        }
        if (ws::Text* widget = missionTextMesh.get()) widget->text += (*typing_)[static_cast<size_t>(l)];
        ++l;
    }
}
