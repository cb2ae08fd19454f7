#pragma once

#include "pilot/skill.h"
#include "pilot/wayfinder.h"

namespace bw {

/// Fights in the player's tank: swings the view onto the nearest enemy tank, fires once the barrel points at
/// it, and keeps beyond the range at which the enemy fights back, driving up or backing off as needed.
class TankCommander final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    void Drive(Hands& hands, Vec3 goal, bool backOff);

    Wayfinder wayfinder_;
};

}  // namespace bw
