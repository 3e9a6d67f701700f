#pragma once
#include <vector>

#include "content/SniperRig.h"

namespace hunting_scene {

/// One rifle of the shop: how it looks and how it shoots.
struct RifleSpec {
    sniperrig::RifleLook look;
    float fireRate, cooldown, kick;
    std::vector<float> zoom;
    int clipSize, damage;
    bool semiAuto;
    int spread;
};

/// The six rifles by number, as the hunting ground arms them and the gun shop shows them.
const std::vector<RifleSpec>& rifles();

}  // namespace hunting_scene
