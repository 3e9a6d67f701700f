// The mission's part of the rampage display: the score pill at the top middle, the mission
// statement card at the start and the complete dialog.
#include "content/RampageMissionHud.h"

#include <string>

#include "content/TestRangeScene.h"
#include "content/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAnimation.h"
#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/Missions.h"
#include "state/GlobalScripts.h"

namespace {
using ws::Vec2;
using ws::Vec4;

const Vec4 kDim{0.f, 0.f, 0.f, 0.45f};

/// The card grows in from a little small; real time, so it plays whatever the clock.
void entrance(ws::GameObject& card) {
    auto& a = card.addComponent<ws::UiAnimation>();
    a.keys = {{0.f, Vec2(0.f), Vec2(0.9f), 0.f, 0.55f},
              {0.18f, Vec2(0.f), Vec2(1.03f), 0.f, 1.f},
              {0.3f, Vec2(0.f), Vec2(1.f), 0.f, 1.f}};
    a.wrap = ws::UiAnimationWrap::Once;
    a.realTime = true;
}

ws::GameObject& solidCard(ws::Scene& s, ws::GameObject& parent, const Vec2& anchor, const Vec2& at, const Vec2& size) {
    ws::GameObject& card = uikit::card(s, parent, "Card", anchor, at, size);
    testrange::part(card, "Card Body").getComponent<ws::Image>()->color.w = 0.97f;
    entrance(card);
    return card;
}

/// A dimmed backing over the whole screen that takes every press, with a card on it.
ws::GameObject& dimmedCard(ws::Scene& s, ws::GameObject& ui, const char* name, const Vec2& size,
                           ws::GameObject*& card) {
    ws::Image& backing = uikit::image(s, ui, name, kDim);
    backing.stretch();
    backing.raycastTarget = true;
    card = &solidCard(s, backing.gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, size);
    return backing.gameObject();
}

std::string missionLine(int index) {
    return "MISSION " + std::to_string(index + 1) + " OF " + std::to_string(mission_table::kMissions);
}
}  // namespace

void MissionResultText::onEnable() {
    if (ws::Text* t = score.get()) t->text = "SCORE  " + std::to_string(Manager::currentscore);
    // The index has moved on by now: the mission won is the one the level was entered with.
    if (ws::Text* t = mission.get())
        if (Manager* m = Manager::instance()) t->text = missionLine(m->playedIndex()) + " WON";
}

namespace rampage_scene {

void addMissionHud(ws::Scene& s, Manager& manager) {
    ws::GameObject& game = manager.gameObject();
    ws::GameObject* bar = manager.ScoreBar.get();
    ws::GameObject& ui = bar->transform().parent()->gameObject();

    // The score pill, top middle: the mission number on the left, the score against its
    // target on the right.
    ws::Image& pill = uikit::image(s, *bar, "ScorePill", {0.03f, 0.05f, 0.04f, 0.55f}, 30.f);
    pill.place({0.5f, 0.f}, {0.f, 60.f}, {400.f, 60.f});
    ws::GameObject& pillObject = pill.gameObject();
    uikit::label(s, pillObject, "MissionCaption", "MISSION", {0.f, 0.5f}, {70.f, -10.f}, {120.f, 20.f}, 16.f,
                 uikit::kMuted);
    ws::Text& level =
        uikit::label(s, pillObject, "LevelText", "1", {0.f, 0.5f}, {70.f, 12.f}, {120.f, 30.f}, 28.f, uikit::kAccent);
    level.bold = true;
    uikit::label(s, pillObject, "ScoreCaption", "SCORE", {1.f, 0.5f}, {-130.f, -10.f}, {240.f, 20.f}, 16.f,
                 uikit::kMuted);
    ws::Text& score =
        uikit::label(s, pillObject, "ScoreText", "0/30", {1.f, 0.5f}, {-130.f, 12.f}, {240.f, 32.f}, 30.f);
    score.bold = true;
    manager.SText = ws::Ref<ws::Text>(&score);
    manager.Level = ws::Ref<ws::Text>(&level);
    manager.totalscoretoAchieve.assign(mission_table::kTargets.begin(), mission_table::kTargets.end());

    // The statement: typed on a card while the thumb controls wait.
    // No backing: the pause button stays at hand while it shows.
    ws::GameObject& statement = s.createObject("MissionPanel", &ui);
    statement.addComponent<ws::Widget>().stretch();
    ws::GameObject* card = &solidCard(s, statement, {0.5f, 0.f}, {0.f, 300.f}, {820.f, 330.f});
    ws::Text& title =
        uikit::label(s, *card, "Title", missionLine(mission_table::clampIndex(GlobalScripts::CurrLevelIndex)),
                     {0.5f, 0.f}, {0.f, 52.f}, {760.f, 50.f}, 40.f, uikit::kAccent);
    title.bold = true;
    ws::Text& typed =
        uikit::label(s, *card, "MissionText", "", {0.5f, 0.f}, {0.f, 140.f}, {740.f, 90.f}, 32.f, uikit::kWhite);
    uikit::button(s, *card, "StartMission", "SMASH IT", {0.5f, 1.f}, {0.f, -64.f}, {300.f, 84.f}, statement,
                  "startMission", uikit::kPrimary);
    auto& missions = statement.addComponent<Missions>();
    missions.missionTextMesh = ws::Ref<ws::Text>(&typed);
    missions.statementPanel = ws::Ref<ws::GameObject>(&statement);
    missions.controls = manager.Controls;

    // The complete dialog over the running city.
    ws::GameObject* done = nullptr;
    ws::GameObject& complete = dimmedCard(s, ui, "CompletePanel", {700.f, 440.f}, done);
    ws::Text& won = uikit::label(s, *done, "Title", "MISSION COMPLETE", {0.5f, 0.f}, {0.f, 58.f}, {640.f, 70.f}, 50.f,
                                 uikit::kAccent);
    won.bold = true;
    ws::Text& which =
        uikit::label(s, *done, "Mission", "", {0.5f, 0.f}, {0.f, 128.f}, {640.f, 36.f}, 26.f, uikit::kMuted);
    ws::Text& paid = uikit::label(s, *done, "Score", "", {0.5f, 0.f}, {0.f, 190.f}, {640.f, 60.f}, 44.f);
    paid.bold = true;
    uikit::button(s, *done, "HOME", "HOME", {0.5f, 1.f}, {-220.f, -70.f}, {190.f, 80.f}, game, "Btn_Main",
                  uikit::kDanger);
    uikit::button(s, *done, "RESTART", "RESTART", {0.5f, 1.f}, {0.f, -70.f}, {190.f, 80.f}, game, "Restart");
    uikit::button(s, *done, "NEXT", "NEXT", {0.5f, 1.f}, {220.f, -70.f}, {190.f, 80.f}, game, "Btn_Next",
                  uikit::kPrimary);
    auto& lines = complete.addComponent<MissionResultText>();
    lines.score = ws::Ref<ws::Text>(&paid);
    lines.mission = ws::Ref<ws::Text>(&which);
    complete.setActive(false);
    manager.CompletePanel = ws::Ref<ws::GameObject>(&complete);
}

}  // namespace rampage_scene
