#pragma once

#include "content/weapons/gun_models.h"

namespace bw {

/// How a gun performs in the player's hands. A soldier has 100 health.
struct GunFigures {
    int magazine;
    int carried;
    float shotSeconds;
    float damage;
    bool automatic;
};

const GunFigures& FiguresOf(Gun gun);

}  // namespace bw
