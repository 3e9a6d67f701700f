#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ModeDisplay.h"

/// The hunting display and result controller: the objective screen, the coin and kill
/// counters, the head-shot and body-shot rewards, the win test with its delayed result,
/// the failure, pause and resume, the ways out of a level (next, restart with its 10 s bar,
/// restart at once, home), the chosen rifle's model and the zoom reset after a kill. One
/// per hunting scene; reached through its shared instance.
class GamePlay_UI_Handler : public ModeDisplay {
    WS_COMPONENT(GamePlay_UI_Handler)
    WS_OPERATIONS
  public:
    /// Coin counter.
    ws::Ref<ws::Text> coin;
    ws::Ref<ws::GameObject> successPanel;
    ws::Ref<ws::GameObject> failedPanel;
    ws::Ref<ws::GameObject> pausedPanel;
    /// The panel with the restart bar.
    ws::Ref<ws::GameObject> loadingPanel;
    /// Damage overlay flashed by contact hurters.
    ws::Ref<ws::GameObject> BloodImage;
    ws::Ref<ws::GameObject> ObjectivePanel;
    /// The rifle models in play and their second set, one per rifle number 0 … 5; only the
    /// chosen rifle's are shown.
    std::vector<ws::Ref<ws::GameObject>> GunsModel;
    std::vector<ws::Ref<ws::GameObject>> DummyGuns;
    /// Set once the objective is acknowledged; until then target outlines stay off.
    bool highlighterScriptErrorRemover = false;
    /// "HEAD SHOT" / "BODY SHOT" and "$200" / "$100".
    ws::Ref<ws::Text> hitText;
    ws::Ref<ws::Text> ScoreText;
    /// Kill counter: kills so far, a slash, the kill target.
    ws::Ref<ws::Text> HuntedAnimal;
    /// The restart bar is filling.
    bool loading = false;
    /// The restart bar (0 … 1) and its percentage.
    ws::Ref<ws::Slider> loadingimage;
    ws::Ref<ws::Text> Percent;
    /// Kill target per level index (45 entries).
    std::vector<int> kills;
    ws::Ref<ws::Text> ObjectiveText;
    /// Result figures.
    ws::Ref<ws::Text> HeadShots, BodyShots, LevelBonusText, TotalBonus;
    int HeadCash = 0;
    int BodyCash = 0;
    int LevelBonusCash = 200;
    /// Level index of Forest, Snow and Desert.
    int currenlevel = 0, currenlevel1 = 0, currenlevel2 = 0;

    static inline ws::Ref<GamePlay_UI_Handler> _instance;
    static GamePlay_UI_Handler* instance();

    /// Buttons of the scene.
    void OnObjectiveOk();
    void OnTapPause();
    void OnTapResume();
    void OnTapNext();
    void OnTapRestart();
    void OnTapRestart_Success();
    void OnTapHome();

    /// The objective text of level `level` (0 … 44): the prefix of the level and the
    /// environment (1 Forest, 2 Snow, 3 Desert), the kill target, the animals' names and the
    /// time limit. Empty for a level or environment outside the tables.
    static std::string objectiveText(int environment, int level, int killTarget, const std::vector<std::string>& names,
                                     float timeLimit);

    void HeadShotScore() override;
    void BodyShotScore() override;
    /// A hunted animal died: test the win.
    void Complete_level();
    /// Starts the zoom reset after a kill.
    void Sliderrofff();
    void Level_Failed() override;
    void Wait();
    void Level_Completed();
    void text_offHead();
    void text_offBody();

    /// The overlay is BloodImage.
    ws::Ref<ws::GameObject> bloodOverlay() const override { return BloodImage; }

    /// The level index of the chosen environment (-1 without one).
    int levelIndex() const;

    void awake() override;
    void start() override;
    void update() override;

  private:
    /// The first result of a level is final: it completes and pays at most once, and a level
    /// failed or left is never paid afterwards.
    enum class Result { None, Completed, Failed };
    /// Shot rewards announced and not yet paid.
    int unpaidShotCoins_ = 0;

    void announce(const char* what, const char* reward);
    /// Pays up to `coins` of the shot rewards not yet paid.
    void payShotCoins(int coins);
    int killTarget() const;
    /// A result is in, or the player is on the way out: nothing may end the level again
    /// or stop the clock the way out runs on.
    bool settled() const { return result_ != Result::None || leaving_; }
    /// What every way out does first: the game at normal speed and sound.
    void leave();
    void showChosenRifle();
    void writeObjective();
    void fillRestartBar();
    ws::Task SliderOff();
    ws::Task Loading_off();

    Result result_ = Result::None;
    bool leaving_ = false;
    /// The restart bar's own value, so it fills to the end whatever the slider's range.
    float bar_ = 0.f;
};
