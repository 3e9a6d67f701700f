#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The mission statement at the start of a rampage level: typed a character at a time on
/// its panel while the play controls wait hidden, until the player starts the mission.
class Missions : public ws::Component {
    WS_COMPONENT(Missions)
    WS_OPERATIONS
  public:
    /// The statement of the current mission.
    std::string mission1;
    /// A second statement, typed by StartMissionMessage_2.
    std::string mission2 = "Criminal is Breaking Out his Gang Members";
    /// Characters typed so far (shared by both statements).
    int l = 0;
    ws::Ref<ws::Text> missionTextMesh;
    ws::Ref<ws::GameObject> statementPanel;
    /// The statement is complete: the typing stops.
    bool isMissionTyping = false;
    /// The play controls, hidden while the statement shows.
    ws::Ref<ws::GameObject> controls;

    /// Game seconds between two typed characters.
    static constexpr float kInterval = 0.1f;

    /// Button: ends the statement and hands the level to the player.
    void startMission();
    /// Button: types mission2.
    void StartMissionMessage_2();
    /// Starts typing `text` (kept in mission1 or mission2) one character per `interval`.
    void StartMissionMessage(float interval, const std::string& text);

    void awake() override;
    void start() override;
    void update() override;

  private:
    void stopTyping();
    /// The statement being typed; null when no typing runs.
    const std::string* typing_ = nullptr;
    float interval_ = kInterval;
    float waited_ = 0.f;
};
