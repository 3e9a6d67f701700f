#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "state/EnemyKillCounter.h"

/// Kinds of objective a level can set.
enum class ObjectiveTypes { Secure = 0, Kill = 1, Rescue = 2 };

/// The scene's kill counter for objective levels: counts the enemies killed against the
/// enemies the objective names and shows "killed/total".
class ObjectiveHandler : public EnemyKillCounter {
    WS_COMPONENT(ObjectiveHandler)
    WS_OPERATIONS
  public:
    /// The current objective's kind.
    ObjectiveTypes objectiveType = ObjectiveTypes::Kill;
    /// Enemies still to kill.
    int Enemies = 0;
    /// Enemies killed so far.
    int KilledEnem = 0;
    int TotalEnemies = 0;
    /// Shows "killed/total".
    ws::Ref<ws::Text> counterText;

    static inline ws::Ref<ObjectiveHandler> _instance;
    static ObjectiveHandler* instance();

    /// An enemy target died.
    void EnemyKilled() override;
};
