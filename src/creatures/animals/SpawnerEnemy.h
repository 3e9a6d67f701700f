#pragma once
#include "platform/core/Component.h"

/// Keeps the scene's "Enemy"-tagged population topped up: while there are fewer than
/// `ObjectCount`, one copy of `ObjectSpawn` drops in every `TimeSpawn` seconds of game
/// time, somewhere in the square of half-side `Radiun` around the (invisible) spawner,
/// 20 m up and at a random size.
class SpawnerEnemy : public ws::Component {
    WS_COMPONENT(SpawnerEnemy)
  public:
    ws::Ref<ws::GameObject> ObjectSpawn;  ///< template of the creature
    float timeSpawnTemp = 0;              ///< game time of the last spawn
    float TimeSpawn = 20;                 ///< seconds between spawns
    float ObjectCount = 0;                ///< population target
    int Radiun = 0;                       ///< half-size of the spawn square, metres

    void start() override;
    void update() override;
};
