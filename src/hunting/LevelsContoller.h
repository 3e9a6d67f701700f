#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The hunting level controller: turns the chosen environment's level index into the
/// level's time limit and number of spawn calls, and places copies of the level's animal
/// templates (children of `TargetsObject`) at random free spots (children of
/// `Targets_Root`). Spawning happens once, when it first becomes active.
class LevelsContoller : public ws::Component {
    WS_COMPONENT(LevelsContoller)
    WS_OPERATIONS
  public:
    /// One entry per spot: 0 free, 1 taken (built when first active).
    std::vector<int> isallocated;
    ws::Ref<ws::GameObject> Targets_Root;
    ws::Ref<ws::GameObject> Player_Root;
    /// Spawn calls of this level.
    int Total_TargetCount = 0;
    ws::Ref<ws::GameObject> MainPlayer;
    /// Time limit (seconds) and spawn calls per level index (at least 45 entries each).
    std::vector<float> TimeCount;
    std::vector<int> TargetCount;
    std::vector<ws::Ref<ws::GameObject>> Targets_Position_Holder;
    std::vector<ws::Ref<ws::GameObject>> Player_PositionHolder;
    /// Parent of the 15 animal templates, by child number.
    ws::Ref<ws::GameObject> TargetsObject;
    std::vector<ws::Ref<ws::GameObject>> RandomPostions;
    std::vector<ws::Ref<ws::GameObject>> PlayerPostions;
    int EnvironmentNo = 0;
    /// The player start spot ActiveMainPlayer uses.
    int PlayerPosNo = 0;
    /// Level index of Forest, Snow and Desert.
    int currenlevel = 0, currenlevel1 = 0, currenlevel2 = 0;
    static inline bool Played_once = false;
    static inline bool isReached = false;
    bool isExist = false;

    static inline ws::Ref<LevelsContoller> _instance;
    static LevelsContoller* instance();

    /// The template child numbers one spawn call copies at level `level`, in copy order
    /// (the same in every environment); empty outside 0 … 44.
    static std::vector<int> composition(int level);

    /// One spawn call: a free spot, and the level's templates copied there.
    void EnemyGenerator();
    /// Total_TargetCount spawn calls.
    void Target_Instantiater();
    void AssignedTarget_RandomPostion(int TempIndex);
    void AssignedPlayer_RandomPostion(int TempIndex);
    /// Places `player` at start spot PlayerPosNo and shows it.
    void ActiveMainPlayer(ws::GameObject& player);

    void awake() override;
    void start() override;

  private:
    /// The level index of the chosen environment; -1 without one.
    int level() const;
    /// A free spot, taken; -1 when every spot is taken.
    int takeFreeSpot();
};
